/*
 * Checks the mixture draw by scripting rand() values whose uniforms and normals are known in
 * advance, so results can be compared exactly. The fixture empties the pair cache before each
 * test, since a held normal would shift which draw each scripted value serves. The last test
 * compares the two call forms on a seeded stream instead.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "scripted_rand.h"
#include "variates.h"

using scripted::RandScript;
using scripted::rand_for;

namespace {

// rand() values giving x = 0.5 and y = 0.25 in the polar method.
const int kRandX = rand_for(0.75);
const int kRandY = rand_for(0.625);
const double kS = 0.5 * 0.5 + 0.25 * 0.25;
const double kF = std::sqrt((std::log(kS) * -2.0) / kS);

// The first two sum to exactly 1, so a uniform below 1 settles on one of them and the NaN must not
// show.
const double kProbs[] = {0.25, 0.75, NAN};
const double kMeans[] = {10.0, -10.0, 0.0};
const double kSds[] = {1.0, 2.0, 1.0};

}  // namespace

class MixtureNormal : public testing::Test {
protected:
    void SetUp() override { scripted::empty_pair_cache(); }
};

TEST_F(MixtureNormal, ComponentUniformComesBeforeTheNormal)
{
    double x;
    {
        // Empty cache: the component's uniform (0.5: component 2), then the
        // polar pair.
        RandScript script{rand_for(0.5), kRandX, kRandY};
        simul_mixture_normal(&x, 2, kProbs, kMeans, kSds);
        EXPECT_EQ(x, 2.0 * (0.25 * kF) + -10.0);
    }
    // Full cache: the component's uniform (0.125: component 1) is the only
    // draw, and the held normal is scaled.
    RandScript script{rand_for(0.125)};
    EXPECT_EQ(mixnormalrng(2, kProbs, kMeans, kSds), 1.0 * (0.5 * kF) + 10.0);
}

TEST_F(MixtureNormal, SingleComponentStillDrawsItsUniform)
{
    // The uniform 0.96875 lies well past the first probability, 0.25, yet component 1 is used.
    for (int K : {1, 0, -3}) {
        scripted::empty_pair_cache();
        RandScript script{rand_for(0.96875), kRandX, kRandY};
        EXPECT_EQ(mixnormalrng(K, kProbs, kMeans, kSds), 1.0 * (0.25 * kF) + 10.0) << "K = " << K;
    }
}

TEST_F(MixtureNormal, OnlyTheChosenComponentMatters)
{
    const double probs[] = {0.0, 1.0};
    const double means[] = {NAN, 4.0};
    // With sd 0 the normal drops out and leaves exactly 4.0; a NaN from component 1 would spread
    // into the result.
    const double sds[] = {NAN, 0.0};
    RandScript script{rand_for(0.5), kRandX, kRandY};
    EXPECT_EQ(mixnormalrng(2, probs, means, sds), 4.0);
}

TEST_F(MixtureNormal, NegativeSdMirrorsAboutTheMean)
{
    const double probs[] = {1.0};
    const double means[] = {1.0};
    const double sds[] = {-2.0};
    RandScript script{rand_for(0.5), kRandX, kRandY};
    EXPECT_EQ(mixnormalrng(1, probs, means, sds), -2.0 * (0.25 * kF) + 1.0);
}

TEST_F(MixtureNormal, ValueFormMatchesSimulForm)
{
    setseedrng(17);
    double x[5];
    for (double &v : x)
        simul_mixture_normal(&v, 3, kProbs, kMeans, kSds);
    const double next = uniformrng();

    // Five normals take three polar pairs and leave one half held, which seeding does not clear.
    scripted::empty_pair_cache();
    setseedrng(17);
    for (double v : x)
        EXPECT_EQ(mixnormalrng(3, kProbs, kMeans, kSds), v);
    EXPECT_EQ(uniformrng(), next);
}
