// The documented uniform counts of the discrete generators, for checks of
// the draws a call made.
#ifndef VARIATES_TESTS_DRAW_KINDS_H
#define VARIATES_TESTS_DRAW_KINDS_H

#include <gtest/gtest.h>

enum class Draws { kOne, kCountPlusOne, kTwoPerTrial };

// Whether `drawn` uniforms are what `kind` consumes for a call giving `count`.
inline testing::AssertionResult drew_as_documented(Draws kind, long drawn, int count)
{
    bool ok = false;
    switch (kind) {
    case Draws::kOne:
        ok = drawn == 1;
        break;
    case Draws::kCountPlusOne:
        ok = drawn == count + 1L;
        break;
    case Draws::kTwoPerTrial:
        ok = drawn >= 2 && drawn % 2 == 0;
        break;
    }
    if (ok)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << drawn << " uniforms for the count " << count;
}

#endif
