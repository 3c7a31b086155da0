// variates.hpp and variates/discrete_batch.hpp compile as C++17, without
// std::span.
#include "variates.hpp"
#include "variates/discrete_batch.hpp"

#if defined(VARIATES_HAVE_SPAN) || defined(VARIATES_DISCRETE_BATCH_HAVE_SPAN)
#error "compiled as C++17, where std::span is not offered"
#endif

#include <gtest/gtest.h>

TEST(CppHeaderCxx17, PointerAndSizeOverloadsServe)
{
    // All the mass is on the second category and categories count from 1, so the answer is 2
    // whatever uniform is drawn; the test needs no seed.
    const double probs[] = {0.0, 1.0};
    EXPECT_EQ(variates::discrete(probs, 2), 2);
    const variates::Matrix identity = variates::Matrix::identity(2);
    // The lower Cholesky factor of the identity is the identity, exactly.
    EXPECT_EQ(variates::cholesky_lower(identity), identity);
}

TEST(CppHeaderCxx17, DiscreteTableFromPointerAndSize)
{
    const double probs[] = {0.0, 1.0};
    const variates::discrete_table table(probs, 2);
    EXPECT_EQ(table.draw(), 2);
}
