// variates::stream: a state of its own, swapped in around each call, so that
// every stream gives what a C program gets from the same start whatever else
// draws from rand() in between.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "variates.hpp"

namespace {

// A mix of draws that passes through the pair cache: an odd number of
// normals leaves one held.
std::vector<double> mixed_draws(int count)
{
    std::vector<double> x;
    for (int i = 0; i < count; ++i) {
        x.push_back(normalrng());
        x.push_back(gammarng(2.5, 1.0));
        x.push_back(binomialrng(50, 0.3));
    }
    return x;
}

// What a fresh C program draws after setseedrng(seed).
std::vector<double> c_stream(int seed, int calls, int count)
{
    variates::stream(seed).make_live();
    std::vector<double> all;
    for (int c = 0; c < calls; ++c) {
        const std::vector<double> x = mixed_draws(count);
        all.insert(all.end(), x.begin(), x.end());
    }
    return all;
}

TEST(Stream, InterleavedStreamsEachGiveTheirOwnCStream)
{
    const std::vector<double> expected_a = c_stream(7, 5, 3), expected_b = c_stream(8, 5, 3);
    variates::stream a(7), b(8);
    std::vector<double> got_a, got_b;
    for (int c = 0; c < 5; ++c) {
        const std::vector<double> x = a([] { return mixed_draws(3); });
        std::srand(99);  // a third party between the calls
        (void)std::rand();
        const std::vector<double> y = b([] { return mixed_draws(3); });
        got_a.insert(got_a.end(), x.begin(), x.end());
        got_b.insert(got_b.end(), y.begin(), y.end());
    }
    EXPECT_EQ(got_a, expected_a);
    EXPECT_EQ(got_b, expected_b);
}

TEST(Stream, LeavesTheLiveStreamWhereItWas)
{
    setseedrng(3);
    const std::vector<double> expected = mixed_draws(4);
    setseedrng(3);
    const std::vector<double> first = mixed_draws(2);
    variates::stream s(11);
    s([] { return mixed_draws(5); });
    const std::vector<double> second = mixed_draws(2);
    std::vector<double> got = first;
    got.insert(got.end(), second.begin(), second.end());
    EXPECT_EQ(got, expected);
}

TEST(Stream, BytesAndCopiesContinueExactly)
{
    variates::stream s(5);
    s([] { return mixed_draws(1); });  // a normal is held now
    const variates::stream::bytes_type saved = s.bytes();
    variates::stream copy = s;
    const std::vector<double> next = s([] { return mixed_draws(3); });
    EXPECT_EQ(copy([] { return mixed_draws(3); }), next);
    variates::stream restored = variates::stream::from_bytes(saved);
    EXPECT_EQ(restored([] { return mixed_draws(3); }), next);
}

TEST(Stream, RefusesDamagedBytes)
{
    variates::stream::bytes_type bytes = variates::stream(5).bytes();
    bytes[44] ^= 1;
    try {
        variates::stream::from_bytes(bytes);
        FAIL() << "accepted";
    } catch (const variates::state_error &e) {
        EXPECT_EQ(e.code(), VARIATES_STATE_CORRUPT);
    }
    EXPECT_THROW(variates::stream::from_bytes(bytes.data(), 10), variates::state_error);
}

TEST(Stream, AnExceptionPutsTheLiveStreamBack)
{
    setseedrng(4);
    const double expected = uniformrng();
    setseedrng(4);
    variates::stream s(1);
    EXPECT_THROW(s([]() -> double {
                     uniformrng();
                     throw std::runtime_error("inside");
                 }),
                 std::runtime_error);
    EXPECT_EQ(uniformrng(), expected);
    // The stream kept the uniform it drew.
    variates::stream fresh(1);
    fresh([] { return uniformrng(); });
    EXPECT_EQ(s.bytes(), fresh.bytes());
}

TEST(Stream, ALiveStreamCannotBeEnteredOrCopiedAgain)
{
    variates::stream s(2);
    s([&] {
        EXPECT_THROW(variates::stream::scope again(s), std::logic_error);
        EXPECT_THROW(variates::stream copy(s), std::logic_error);
        return 0;
    });
}

TEST(Stream, DerivedStreamsFollowTheirKey)
{
    const std::vector<unsigned int> root = {20261221};
    variates::stream a = variates::stream::derived(root, {0}),
                     b = variates::stream::derived(root, {1});
    variates::stream a_again = variates::stream::derived(root, {0});
    EXPECT_EQ(a.bytes(), a_again.bytes());
    EXPECT_NE(a([] { return mixed_draws(2); }), b([] { return mixed_draws(2); }));
    EXPECT_EQ(variates::stream::fresh_entropy().size(), 4u);
}

}  // namespace
