// Names each instance of a parameterised test after its case's `name`, so a
// failure says which case it was.
#ifndef VARIATES_TESTS_CASE_NAME_H
#define VARIATES_TESTS_CASE_NAME_H

#include <gtest/gtest.h>

#include <string>

struct CaseName {
    template <typename Case>
    std::string operator()(const testing::TestParamInfo<Case> &info) const
    {
        return info.param.name;
    }
};

#endif
