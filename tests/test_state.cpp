// The stream's state: saved, restored, swapped, seeded and derived, on
// glibc's rand() (test_state) or on the PCG32 shim linked into the host
// (test_state_shim, VARIATES_TEST_UNDER_SHIM).
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "variates.h"

// Exercises the library through a byte array holding one state, which small helpers save, read,
// edit and compare. A fixed mixed sequence of draws, recorded bit for bit, tells whether two
// streams are the same: a test records it, disturbs or exchanges the state, and replays it.
// Damaged states are built by editing a good one and computing its checksum again with a separate
// implementation, so that a chosen check is the one that refuses. The tests share the process's
// one live stream, so each seeds it first or saves it for comparison, and those that move glibc to
// another buffer move it back.
extern char **environ;

namespace {

using State = std::array<unsigned char, VARIATES_STATE_SIZE>;

// The fields as docs/reference.md lays them out.
constexpr std::size_t kVersionAt = 8, kKindAt = 12, kTypeAt = 16, kPositionAt = 20, kCountAt = 24,
                      kHeldAt = 28, kNormalAt = 32, kWordsAt = 40, kChecksumAt = 504;
constexpr std::uint32_t kAdditiveKind = 1, kPcg32Kind = 2;

#ifdef VARIATES_TEST_UNDER_SHIM
constexpr bool kUnderShim = true;
constexpr std::uint32_t kLiveKind = kPcg32Kind;
#else
constexpr bool kUnderShim = false;
constexpr std::uint32_t kLiveKind = kAdditiveKind;
#endif

template <class Field>
Field load(const State &s, std::size_t at)
{
    // Copied with memcpy because the bytes are not objects of type Field; a cast pointer would
    // break the aliasing rules. The caller keeps at + sizeof(Field) inside the state.
    Field value;
    std::memcpy(&value, s.data() + at, sizeof value);
    return value;
}

template <class Field>
void store(State &s, std::size_t at, Field value)
{
    std::memcpy(s.data() + at, &value, sizeof value);
}

std::uint32_t field(const State &s, std::size_t at)
{
    return load<std::uint32_t>(s, at);
}

std::uint64_t field64(const State &s, std::size_t at)
{
    return load<std::uint64_t>(s, at);
}

void set_field(State &s, std::size_t at, std::uint32_t value)
{
    store(s, at, value);
}

void set_field64(State &s, std::size_t at, std::uint64_t value)
{
    store(s, at, value);
}

std::vector<std::uint32_t> words_of(const State &s)
{
    // The length comes from the state itself and is not checked, so this is for states whose count
    // is good. Between offsets 40 and 504 there is room for 116 words.
    std::vector<std::uint32_t> words(field(s, kCountAt));
    std::memcpy(words.data(), s.data() + kWordsAt, 4 * words.size());
    return words;
}

// The checksum as the documentation describes it, written anew: four lanes
// over the 8-byte words up to the end of the generator's words, combined in
// pairs.
std::uint64_t documented_checksum(const State &s)
{
    const std::uint64_t odd = 0x9e3779b97f4a7c15u;
    // Rounds up to whole 8-byte words. With 31 generator words the data ends at 40 + 124 = 164,
    // and (164 + 7) / 8 = 21 words cover bytes 0 to 167; with 4 it ends at 56, exactly 7 words.
    // Bytes from there to the checksum do not enter the sum, so damage in them has to be noticed
    // in another way.
    const std::size_t words = (kWordsAt + 4 * field(s, kCountAt) + 7) / 8;
    // Different starting values make a lane's result depend on which lane it is, even when two
    // lanes take in equal words.
    std::uint64_t lane[4] = {1, 2, 3, 4};
    for (std::size_t i = 0; i < words; ++i)
        lane[i % 4] = (lane[i % 4] ^ field64(s, 8 * i)) * odd;
    const std::uint64_t low = (lane[0] * odd ^ lane[1]) * odd;
    const std::uint64_t high = (lane[2] * odd ^ lane[3]) * odd;
    const std::uint64_t sum = (low * odd ^ high) * odd;
    // Multiplication carries differences only towards higher bits; the shift brings the upper half
    // back into the lower one.
    return sum ^ (sum >> 32);
}

// A state edited field by field gets the checksum it would have been saved with.
void restamp(State &s)
{
    // Has to come after the last edit: the count read from the edited state decides how many bytes
    // are summed.
    set_field64(s, kChecksumAt, documented_checksum(s));
}

State save()
{
    // Left uninitialized, so comparing two saves in full also requires the library to have written
    // every byte.
    State s;
    EXPECT_EQ(variates_save_state(s.data(), VARIATES_STATE_SIZE), VARIATES_STATE_OK);
    return s;
}

void restore(const State &s)
{
    // A failed ASSERT returns from this helper alone; the calling test is marked as failed but
    // goes on.
    ASSERT_EQ(variates_restore_state(s.data(), VARIATES_STATE_SIZE), VARIATES_STATE_OK);
}

State seeded(int seed)
{
    State s;
    EXPECT_EQ(variates_seed_state(s.data(), VARIATES_STATE_SIZE, seed), VARIATES_STATE_OK);
    return s;
}

State derived(const std::vector<unsigned int> &entropy, const std::vector<unsigned int> &key)
{
    State s;
    // An empty vector may hand over a null pointer with length 0, which is accepted for the key; a
    // null key with length 1 is an argument error, as a later test checks.
    EXPECT_EQ(variates_derive_state(s.data(), VARIATES_STATE_SIZE, entropy.data(),
                                    static_cast<int>(entropy.size()), key.data(),
                                    static_cast<int>(key.size())),
              VARIATES_STATE_OK);
    return s;
}

bool holds_a_normal(const State &s)
{
    return field(s, kHeldAt) == 1;
}

// Takes the held normal, if any: that draws nothing from rand().
void empty_pair_cache()
{
    // Called after setseedrng(), this drops a normal still held from before the seeding without
    // moving the newly seeded generator.
    if (holds_a_normal(save()))
        normalrng();
}

// Draws a pair and takes its first normal, leaving the other held.
void hold_a_normal()
{
    // Without this, a normal already held would be the one taken by the next call, and nothing
    // would be held afterwards.
    empty_pair_cache();
    normalrng();
}

// ---- A stream of every kind of draw ----

using Bits = std::vector<std::uint64_t>;

void add(Bits &bits, double x)
{
    // Compares doubles by their bits: 0.0 and -0.0 count as different, and a NaN would equal
    // itself, unlike with ==.
    bits.push_back(std::bit_cast<std::uint64_t>(x));
}

void add(Bits &bits, int k)
{
    // Goes through unsigned int so that a negative count is not sign-extended: -1 is recorded as
    // 4294967295.
    bits.push_back(static_cast<std::uint64_t>(static_cast<unsigned int>(k)));
}

const double kMean[3] = {1.0, -2.0, 0.5};
const double kFactor[9] = {1.0, 0.0, 0.0, 0.4, 0.9, 0.0, -0.3, 0.2, 1.5};

// Each entry appends what it drew, one value or, for the multivariate normal, three, so the length
// of a recording is not its number of steps.
const std::function<void(Bits &)> kSteps[] = {
    [](Bits &b) { add(b, uniformrng()); },
    [](Bits &b) { add(b, normalrng()); },  // an odd count leaves a normal held
    [](Bits &b) { add(b, gammarng(2.5, 1.0)); },
    [](Bits &b) { add(b, gammarng(0.3, 2.0)); },
    [](Bits &b) { add(b, binomialrng(40, 0.3)); },
    [](Bits &b) { add(b, binomialrng(1000, 0.5)); },
    [](Bits &b) { add(b, poissonrng(7.0)); },
    [](Bits &b) {
        double out[3], work[3];
        simul_mult_normal(out, kMean, kFactor, 3, work);
        for (double x : out)
            add(b, x);
    },
    [](Bits &b) { add(b, integerrng(1, 6)); },
    [](Bits &b) { add(b, betarng(0.7, 3.0)); },
    [](Bits &b) { add(b, std::rand()); },
};
constexpr int kStepKinds = sizeof kSteps / sizeof kSteps[0];

// Step i of the mixed stream: every kind, in an order that puts each after
// each other one.
void step(int i, Bits &bits)
{
    // There are 11 kinds, and 7 shares no factor with 11, so steps 0 to 10 run each kind once: 0,
    // 7, 3, 10 and so on. The term i / 11 shifts the next block by one: step 11 gives (77 + 1) %
    // 11 = 1. The choice depends on i alone, so a replay must begin at the same i as the
    // recording.
    kSteps[(i * 7 + i / kStepKinds) % kStepKinds](bits);
}

Bits steps(int first, int count)
{
    Bits bits;
    for (int i = first; i < first + count; ++i)
        step(i, bits);
    return bits;
}

std::vector<int> rand_values(int count)
{
    std::vector<int> values;
    for (int i = 0; i < count; ++i)
        values.push_back(std::rand());
    return values;
}

// ---- Checkpoints ----

TEST(StateCheckpoint, EveryCheckpointOfAMixedStreamRestoresToTheSameBits)
{
    setseedrng(20261221);
    // The recording runs 25 steps past the checkpoints that are replayed: the last one, 237, needs
    // results up to 261, and 265 are there.
    constexpr int kLength = 240, kReplayed = 25;
    std::vector<State> checkpoints;
    std::vector<Bits> results;
    for (int i = 0; i < kLength + kReplayed; ++i) {
        // Saved before the step, so that checkpoints[i] is the state from which results[i] was
        // drawn.
        checkpoints.push_back(save());
        Bits bits;
        step(i, bits);
        results.push_back(bits);
    }
    int with_a_normal_held = 0;
    for (int i = 0; i < kLength; i += 3) {
        with_a_normal_held += holds_a_normal(checkpoints[i]);
        restore(checkpoints[i]);
        for (int j = i; j < i + kReplayed; ++j) {
            Bits bits;
            step(j, bits);
            ASSERT_EQ(bits, results[j]) << "checkpoint " << i << ", step " << j;
        }
    }
    // Guards the test itself: of the 80 checkpoints replayed, enough must hold a normal for the
    // restoring of the pair cache to be tried.
    EXPECT_GT(with_a_normal_held, 10);
}

TEST(StateCheckpoint, OthersDrawingAndSeedingInBetweenChangeNothing)
{
    setseedrng(5);
    hold_a_normal();
    const State checkpoint = save();
    ASSERT_TRUE(holds_a_normal(checkpoint));
    const Bits expected = steps(0, 60);

    // Other code of the process, between the save and the restore.
    rand_values(100);
    std::srand(77);
    normalrng();
    srandom(3);
    random();
    // Static because the C library goes on using the buffer after initstate() returns. At 128
    // bytes glibc chooses type 3, its default, so the kind of generator stays the same while the
    // table moves elsewhere.
    alignas(8) static char theirs[128];
    char *before_theirs = initstate(9, theirs, sizeof theirs);
    ASSERT_NE(before_theirs, nullptr);
    rand_values(7);

    restore(checkpoint);
    EXPECT_EQ(steps(0, 60), expected);
    // Only after the comparison: this takes the C library back to the table it used before, so
    // that later tests do not run on this buffer.
    setstate(before_theirs);
}

TEST(StateCheckpoint, SavingTouchesNothing)
{
    setseedrng(6);
    const State first = save();
    EXPECT_EQ(save(), first);
    const Bits after_saves = steps(0, 40);
    restore(first);
    EXPECT_EQ(steps(0, 40), after_saves);
}

// The saved bytes are the documented fields, and the words are the state the
// next rand() comes from.
TEST(StateLayout, IsTheDocumentedFieldsAndTheNextDrawComesFromTheWords)
{
    setseedrng(31);
    rand_values(5);
    const State s = save();
    // The length is given because the eight characters are followed directly by the version, not
    // by a terminating zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(s.data()), 8), "variates");
    EXPECT_EQ(field(s, kVersionAt), 1u);
    EXPECT_EQ(field(s, kKindAt), kLiveKind);
    EXPECT_EQ(field64(s, kChecksumAt), documented_checksum(s));
    const std::uint32_t count = field(s, kCountAt);
    for (std::size_t i = kWordsAt + 4 * count; i < kChecksumAt; ++i)
        EXPECT_EQ(s[i], 0) << "byte " << i;
    const std::vector<std::uint32_t> w = words_of(s);
    std::uint32_t next;
    if (kUnderShim) {
        ASSERT_EQ(count, 4u);
        EXPECT_EQ(field(s, kTypeAt), 0u);
        // PCG32 computes its output from the state before advancing it, so the first two words are
        // enough here; the increment in the other two matters only for later draws.
        const std::uint64_t state = w[0] | static_cast<std::uint64_t>(w[1]) << 32;
        const std::uint32_t shifted = static_cast<std::uint32_t>(((state >> 18) ^ state) >> 27);
        // The top five bits of the state give a rotation of 0 to 31, and the final shift leaves
        // the 31 bits of a rand() value.
        next = std::rotr(shifted, static_cast<int>(state >> 59)) >> 1;
    } else {
        // The additive generator: r[rear] is added into r[(rear + 3) % 31].
        ASSERT_EQ(count, 31u);
        EXPECT_EQ(field(s, kTypeAt), 3u);
        const std::uint32_t rear = field(s, kPositionAt);
        // The sum wraps modulo 2^32 and its lowest bit is dropped. With the position at 29, the
        // word added into is (29 + 3) % 31 = 1.
        next = (w[(rear + 3) % 31] + w[rear]) >> 1;
    }
    EXPECT_EQ(static_cast<std::uint32_t>(std::rand()), next);
}

// ---- Swaps ----

TEST(StateSwap, TwiceIsTheIdentity)
{
    setseedrng(12);
    normalrng();
    const State live = save();
    State other = seeded(13);
    // Kept because the swap overwrites the buffer with the live state, and the second swap must
    // bring back these bytes.
    const State other_before = other;
    ASSERT_EQ(variates_swap_state(other.data(), VARIATES_STATE_SIZE), VARIATES_STATE_OK);
    EXPECT_EQ(other, live);
    EXPECT_EQ(save(), other_before);
    ASSERT_EQ(variates_swap_state(other.data(), VARIATES_STATE_SIZE), VARIATES_STATE_OK);
    EXPECT_EQ(other, other_before);
    EXPECT_EQ(save(), live);
}

Bits stream_of_seed(int seed, int chunks, int chunk)
{
    // Reseeds the live stream, so the expected streams have to be recorded before the interleaving
    // begins.
    setseedrng(seed);
    empty_pair_cache();
    return steps(0, chunks * chunk);
}

TEST(StateSwap, InterleavedStreamsEachFollowTheirOwnCStream)
{
    constexpr int kChunks = 30, kChunk = 7;
    const Bits expected_a = stream_of_seed(3, kChunks, kChunk);
    const Bits expected_b = stream_of_seed(4, kChunks, kChunk);
    const Bits expected_live = stream_of_seed(5, kChunks, kChunk);

    State a = seeded(3), b = seeded(4);
    setseedrng(5);
    empty_pair_cache();
    Bits got_a, got_b, got_live;
    // The first swap makes a live and parks the live stream in a's buffer; the second puts both
    // back, and b follows in the same way. Chunk 1 covers steps 7 to 13 in each of the three
    // streams. As 7 does not divide the 11 kinds, the chunks end at varying kinds of draw,
    // sometimes with a normal held.
    for (int c = 0; c < kChunks; ++c) {
        const int first = c * kChunk;
        ASSERT_EQ(variates_swap_state(a.data(), VARIATES_STATE_SIZE), VARIATES_STATE_OK);
        for (int i = first; i < first + kChunk; ++i)
            step(i, got_a);
        ASSERT_EQ(variates_swap_state(a.data(), VARIATES_STATE_SIZE), VARIATES_STATE_OK);
        for (int i = first; i < first + kChunk; ++i)
            step(i, got_live);
        ASSERT_EQ(variates_swap_state(b.data(), VARIATES_STATE_SIZE), VARIATES_STATE_OK);
        for (int i = first; i < first + kChunk; ++i)
            step(i, got_b);
        ASSERT_EQ(variates_swap_state(b.data(), VARIATES_STATE_SIZE), VARIATES_STATE_OK);
    }
    EXPECT_EQ(got_a, expected_a);
    EXPECT_EQ(got_b, expected_b);
    EXPECT_EQ(got_live, expected_live);
}

// ---- Seeded states ----

TEST(StateSeed, IsWhatSetseedrngGivesWithAnEmptyCacheAndTouchesNothing)
{
    // Includes 0 and 1, which glibc's srand() treats as the same seed, and the extremes of int.
    for (int seed : {0, 1, 2, 42, -1, INT_MIN, INT_MAX}) {
        setseedrng(1000);
        // Draws from the live stream first, so that it is not simply a freshly seeded state when
        // seeded() must leave it alone.
        normalrng();
        const State live = save();
        const State s = seeded(seed);
        EXPECT_EQ(save(), live) << "seed " << seed;
        EXPECT_FALSE(holds_a_normal(s));
        setseedrng(seed);
        empty_pair_cache();
        EXPECT_EQ(save(), s) << "seed " << seed;
    }
}

#ifndef VARIATES_TEST_UNDER_SHIM
TEST(StateSeed, SeedOneIsTheStreamOfAFreshProcess)
{
    // The C standard has rand() without an earlier srand() behave as after srand(1).
    restore(seeded(1));
    // glibc's first rand() values in a process that never seeds.
    EXPECT_EQ(rand_values(3), (std::vector<int>{1804289383, 846930886, 1681692777}));
}
#endif

// ---- Refusals ----

State a_state_holding_a_normal()
{
    setseedrng(8);
    // With a normal held, its flag is 1 and its bits are in use, so edits to either field start
    // from a meaningful value.
    hold_a_normal();
    const State s = save();
    EXPECT_TRUE(holds_a_normal(s));
    return s;
}

// Refused with `expected`, by restore and by swap, with the live stream and
// the caller's bytes as they were.
void expect_refused(const State &bad, int expected, const std::string &what)
{
    const State live = save();
    EXPECT_EQ(variates_restore_state(bad.data(), VARIATES_STATE_SIZE), expected) << what;
    // Swapping needs a writable buffer, so it works on a copy, and the original serves to show
    // that a refusal wrote nothing.
    State swapped = bad;
    EXPECT_EQ(variates_swap_state(swapped.data(), VARIATES_STATE_SIZE), expected) << what;
    EXPECT_EQ(swapped, bad) << what;
    EXPECT_EQ(save(), live) << what;
}

TEST(StateRefusal, EverySingleFlippedByteIsRefused)
{
    // The flips reach the bytes beyond the checksummed words too, which must be zero. A flip in
    // the count can claim far more words than fit: 0x80 in its top byte turns 31 into 2147483679.
    const State good = a_state_holding_a_normal();
    for (std::size_t i = 0; i < good.size(); ++i)
        for (unsigned char mask : {0x01, 0x80, 0xff}) {
            State bad = good;
            bad[i] ^= mask;
            // The version has its own answer, ahead of the checksum's: bytes 8 to 11 report a
            // version, although the checksum no longer matches either.
            const int expected = i >= kVersionAt && i < kVersionAt + 4 ? VARIATES_STATE_VERSION
                                                                       : VARIATES_STATE_CORRUPT;
            expect_refused(bad, expected,
                           "byte " + std::to_string(i) + " ^ " + std::to_string(mask));
        }
}

struct Impossible {
    const char *what;
    std::function<void(State &)> edit;
};

TEST(StateRefusal, ImpossibleFieldsAreCorruptUnderAGoodChecksum)
{
    const std::uint32_t count = kUnderShim ? 4 : 31;
    // Values just outside what is allowed: glibc has types 0 to 4 and the shim uses 0, positions
    // run from 0 to count - 1, and the largest glibc table has 63 words. The two held values have
    // all exponent bits set, which makes them not finite.
    const Impossible cases[] = {
        {"held flag 2", [](State &s) { set_field(s, kHeldAt, 2); }},
        {"normal bits with no normal held",
         [](State &s) {
             set_field(s, kHeldAt, 0);
             set_field64(s, kNormalAt, 1);
         }},
        {"a NaN held", [](State &s) { set_field64(s, kNormalAt, 0x7ff8000000000000u); }},
        {"an infinity held", [](State &s) { set_field64(s, kNormalAt, 0x7ff0000000000000u); }},
        {"no such type", [](State &s) { set_field(s, kTypeAt, kUnderShim ? 1 : 5); }},
        {"a position past the table", [=](State &s) { set_field(s, kPositionAt, count); }},
        {"a word short", [=](State &s) { set_field(s, kCountAt, count - 1); }},
        {"more words than any generator has", [](State &s) { set_field(s, kCountAt, 64); }},
        {"a byte after the words", [=](State &s) { s[kWordsAt + 4 * count + 9] = 1; }},
        {"a kind of generator that does not exist", [](State &s) { set_field(s, kKindAt, 3); }},
    };
    const State good = a_state_holding_a_normal();
    for (const Impossible &c : cases) {
        State bad = good;
        c.edit(bad);
        // Otherwise the stale checksum could explain the refusal and the field would go untested.
        // For the byte after the words it changes nothing: with 31 words that byte is at 173, past
        // the last summed byte, 167.
        restamp(bad);
        expect_refused(bad, VARIATES_STATE_CORRUPT, c.what);
    }
    if (kUnderShim) {
        State even_increment = good;
        // The third word is the low half of the PCG32 increment, which must be odd for the
        // generator to have its full period.
        set_field(even_increment, kWordsAt + 8, field(good, kWordsAt + 8) & ~1u);
        restamp(even_increment);
        expect_refused(even_increment, VARIATES_STATE_CORRUPT, "an even increment");
    }
}

TEST(StateRefusal, AnotherFormatVersionIsRefused)
{
    State other = a_state_holding_a_normal();
    set_field(other, kVersionAt, 2);
    restamp(other);
    expect_refused(other, VARIATES_STATE_VERSION, "version 2");
}

// A well-formed state of the kind of generator that is not behind rand().
State foreign_state()
{
    State s = a_state_holding_a_normal();
    // Keeps the signature and version, and clears the rest after the kind: words of a longer table
    // or a held normal left behind would make the state corrupt instead of foreign.
    std::memset(s.data() + kTypeAt, 0, s.size() - kTypeAt);
    const std::uint32_t count = kUnderShim ? 31 : 4;
    set_field(s, kKindAt, kUnderShim ? kAdditiveKind : kPcg32Kind);
    set_field(s, kTypeAt, kUnderShim ? 3 : 0);
    set_field(s, kCountAt, count);
    // The words 1, 3, 5 and so on are all odd, so neither a table with only even words nor an even
    // increment can be the reason for refusal.
    for (std::uint32_t i = 0; i < count; ++i)
        set_field(s, kWordsAt + 4 * i, 2 * i + 1);
    restamp(s);
    return s;
}

TEST(StateRefusal, AStateOfTheOtherKindOfGeneratorIsForeign)
{
    expect_refused(foreign_state(), VARIATES_STATE_FOREIGN, "foreign");
}

TEST(StateRefusal, ShortBuffersAndBadArgumentsAreRefused)
{
    const State live = a_state_holding_a_normal();
    State s = live;
    const unsigned int entropy[] = {1}, key[] = {2};
    // One byte short of enough, with good pointers in the calls that use it, so that the size is
    // the reason for refusal.
    const int small = VARIATES_STATE_SIZE - 1;
    EXPECT_EQ(variates_save_state(s.data(), small), VARIATES_STATE_TOO_SMALL);
    EXPECT_EQ(variates_restore_state(s.data(), small), VARIATES_STATE_TOO_SMALL);
    EXPECT_EQ(variates_swap_state(s.data(), small), VARIATES_STATE_TOO_SMALL);
    EXPECT_EQ(variates_seed_state(s.data(), small, 1), VARIATES_STATE_TOO_SMALL);
    EXPECT_EQ(variates_derive_state(s.data(), small, entropy, 1, key, 1), VARIATES_STATE_TOO_SMALL);
    EXPECT_EQ(variates_save_state(nullptr, VARIATES_STATE_SIZE), VARIATES_STATE_ARGUMENT);
    EXPECT_EQ(variates_restore_state(nullptr, VARIATES_STATE_SIZE), VARIATES_STATE_ARGUMENT);
    EXPECT_EQ(variates_swap_state(nullptr, VARIATES_STATE_SIZE), VARIATES_STATE_ARGUMENT);
    EXPECT_EQ(variates_seed_state(nullptr, VARIATES_STATE_SIZE, 1), VARIATES_STATE_ARGUMENT);
    const int size = VARIATES_STATE_SIZE;
    EXPECT_EQ(variates_derive_state(nullptr, size, entropy, 1, key, 1), VARIATES_STATE_ARGUMENT);
    EXPECT_EQ(variates_derive_state(s.data(), size, nullptr, 1, key, 1), VARIATES_STATE_ARGUMENT);
    // Entropy needs at least one word, whereas a key may be empty, as several of the derivation
    // cases have it.
    EXPECT_EQ(variates_derive_state(s.data(), size, entropy, 0, key, 1), VARIATES_STATE_ARGUMENT);
    EXPECT_EQ(variates_derive_state(s.data(), size, entropy, 1, key, -1), VARIATES_STATE_ARGUMENT);
    EXPECT_EQ(variates_derive_state(s.data(), size, entropy, 1, nullptr, 1),
              VARIATES_STATE_ARGUMENT);
    EXPECT_EQ(s, live);
    EXPECT_EQ(save(), live);
    // A larger buffer is served; only its first VARIATES_STATE_SIZE bytes are used.
    std::vector<unsigned char> large(2 * VARIATES_STATE_SIZE, 0xa5);
    EXPECT_EQ(variates_save_state(large.data(), static_cast<int>(large.size())), VARIATES_STATE_OK);
    EXPECT_TRUE(std::equal(live.begin(), live.end(), large.begin()));
    EXPECT_EQ(large.back(), 0xa5);
}

// ---- Derived states ----

struct DerivationCase {
    std::vector<unsigned int> entropy, key;
};

// Six entropy words are more than the four of SeedSequence's pool. The cases sharing 20261221
// differ only in the key or in trailing zeros, where a mistake in padding or in joining entropy
// and key would show.
const DerivationCase kDerivations[] = {
    {{1}, {}},
    {{0}, {}},
    {{12345, 678}, {3}},
    {{1, 2, 3, 4, 5, 6}, {0, 7}},
    {{4294967295u}, {1, 2, 3}},
    {{20261221}, {0}},
    {{20261221}, {1}},
    {{20261221}, {0, 0}},
    {{20261221, 0, 0, 0}, {}},
};

std::string joined(const std::vector<unsigned int> &words)
{
    std::string text;
    for (unsigned int w : words)
        text += (text.empty() ? "" : ",") + std::to_string(w);
    return text;
}

// NumPy's SeedSequence(entropy, spawn_key=key).generate_state(n_words) for
// each case, from Debian's interpreter.
std::vector<std::vector<std::uint32_t>> numpy_words(int n_words,
                                                    const std::vector<DerivationCase> &cases)
{
    std::vector<std::string> arguments = {VARIATES_PYTHON, VARIATES_SEED_SEQUENCE_WORDS,
                                          std::to_string(n_words)};
    for (const DerivationCase &c : cases)
        arguments.push_back(joined(c.entropy) + "/" + joined(c.key));
    std::vector<char *> argv;
    for (std::string &a : arguments)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipe_ends[2];
    EXPECT_EQ(pipe(pipe_ends), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe_ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe_ends[0]);
    pid_t child;
    const int spawned =
        posix_spawn(&child, VARIATES_PYTHON, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the writing end must be closed, or the read loop below would never see
    // the end of the output.
    close(pipe_ends[1]);
    std::string output;
    char chunk[4096];
    // Read to the end before waiting: a child blocked on a full pipe could not exit.
    for (ssize_t n; (n = read(pipe_ends[0], chunk, sizeof chunk)) > 0;)
        output.append(chunk, static_cast<std::size_t>(n));
    close(pipe_ends[0]);
    EXPECT_EQ(spawned, 0);
    int status = 0;
    // If the start failed, child was never set and there is nothing to wait for; the check above
    // has already reported it.
    if (spawned == 0)
        waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the NumPy reference failed";

    std::vector<std::vector<std::uint32_t>> lines;
    std::istringstream text(output);
    // One line for each case, in the order of the arguments, so that line i answers case i.
    for (std::string line; std::getline(text, line);) {
        std::istringstream values(line);
        std::vector<std::uint32_t> words;
        for (std::uint32_t w; values >> w;)
            words.push_back(w);
        lines.push_back(words);
    }
    return lines;
}

// The generator's words from NumPy's: the table as it is (no table of these
// cases is all even); the shim's increment made odd.
std::vector<std::uint32_t> expected_words(std::vector<std::uint32_t> numpy)
{
    if (kUnderShim)
        numpy[2] |= 1u;
    return numpy;
}

TEST(StateDerive, TheWordsAreNumpysSeedSequence)
{
    const std::vector<DerivationCase> cases(std::begin(kDerivations), std::end(kDerivations));
    // A derived state has the type of the generator in use, so 31 words presume glibc's default
    // type 3. Tests that call initstate() therefore have to switch back.
    const int n_words = kUnderShim ? 4 : 31;
    const auto reference = numpy_words(n_words, cases);
    // Fatal, because the loop indexes the reference by case.
    ASSERT_EQ(reference.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const State s = derived(cases[i].entropy, cases[i].key);
        EXPECT_EQ(words_of(s), expected_words(reference[i])) << "case " << i;
        EXPECT_EQ(field(s, kKindAt), kLiveKind);
        EXPECT_EQ(field(s, kPositionAt), 0u);
        EXPECT_FALSE(holds_a_normal(s));
    }
}

TEST(StateDerive, DistinctKeysGiveDistinctStreamsAndTheLiveOneIsUntouched)
{
    setseedrng(44);
    normalrng();
    const State live = save();
    std::vector<std::vector<unsigned int>> keys = {{}};
    for (unsigned int i = 0; i < 64; ++i) {
        keys.push_back({i});
        keys.push_back({i, 0});
        keys.push_back({0, i});
        keys.push_back({i, i, i});
    }
    std::set<std::vector<std::uint32_t>> tables;
    std::set<std::vector<int>> first_draws;
    for (const auto &key : keys) {
        const State s = derived({2026}, key);
        // Holds in every round only because the live state is restored at the end of the one
        // before.
        EXPECT_EQ(save(), live);
        EXPECT_EQ(derived({2026}, key), s);
        tables.insert(words_of(s));
        restore(s);
        first_draws.insert(rand_values(8));
        restore(live);
    }
    // Compared with the distinct keys, since {i, 0} and {0, i} are the same key at i = 0: 257 keys
    // are listed, 256 of them different. Keys such as {}, {0} and {0, 0} differ only in length and
    // must still give different words.
    EXPECT_EQ(tables.size(), std::set<std::vector<unsigned int>>(keys.begin(), keys.end()).size());
    EXPECT_EQ(first_draws.size(), tables.size());
}

#ifdef VARIATES_TEST_UNDER_SHIM
TEST(StateDerive, UnderTheShimSrandIsTheStateDerivedFromTheSeed)
{
    for (unsigned int seed : {0u, 1u, 2u, 4294967295u})
        EXPECT_EQ(seeded(static_cast<int>(seed)), derived({seed}, {})) << "seed " << seed;
}
#endif

// ---- glibc's other generator types ----

#ifndef VARIATES_TEST_UNDER_SHIM

struct GlibcType {
    std::size_t buffer_bytes;
    std::uint32_t type, words;
};

// initstate() chooses the type by the buffer's size.
const GlibcType kGlibcTypes[] = {{8, 0, 1}, {32, 1, 7}, {64, 2, 15}, {256, 4, 63}};

TEST(StateGlibcTypes, EveryTypeSavesRestoresSeedsAndDerives)
{
    setseedrng(1);
    const State type_3 = save();
    const Bits after_type_3 = steps(0, 30);
    for (const GlibcType &t : kGlibcTypes) {
        // The buffer, of the type's size, and a guard after it.
        alignas(8) static char buffer[2 * 256];
        // Filled again for each type, as the buffer is shared; even the largest type leaves 256
        // guard bytes after its own part.
        std::memset(buffer, 0xa5, sizeof buffer);
        char *previous = initstate(17, buffer, t.buffer_bytes);
        ASSERT_NE(previous, nullptr);
        rand_values(3);
        const State s = save();
        EXPECT_EQ(field(s, kTypeAt), t.type);
        EXPECT_EQ(field(s, kCountAt), t.words);
        const Bits expected = steps(0, 30);
        restore(s);
        EXPECT_EQ(steps(0, 30), expected) << "type " << t.type;

        // A state of another type continues in the library's own buffer.
        restore(type_3);
        EXPECT_EQ(steps(0, 30), after_type_3) << "type 3 after type " << t.type;
        restore(s);
        EXPECT_EQ(steps(0, 30), expected) << "type " << t.type << " after type 3";

        // Seeding, like deriving, follows the type now live, which the restore just above has set
        // back to t; the full comparison below includes the type field.
        const State seeded_here = seeded(42);
        setseedrng(42);
        empty_pair_cache();
        EXPECT_EQ(save(), seeded_here) << "type " << t.type;
        EXPECT_EQ(words_of(derived({5}, {1})).size(), t.words);
        setstate(previous);
        EXPECT_TRUE(std::all_of(buffer + t.buffer_bytes, std::end(buffer),
                                [](char c) { return c == '\xa5'; }))
            << "written past the buffer of type " << t.type;
    }
}

TEST(StateGlibcTypes, AnAllEvenTableHasItsFirstWordMadeOdd)
{
    // SeedSequence(115)'s first 7 words are all even; 116's are not.
    const auto reference = numpy_words(7, {{{115}, {}}, {{116}, {}}});
    ASSERT_EQ(reference.size(), 2u);
    // Checks the premise first: if a word were odd, the test would say nothing about the
    // correction.
    for (std::uint32_t w : reference[0])
        ASSERT_EQ(w & 1u, 0u);
    std::vector<std::uint32_t> made_odd = reference[0];
    // The additive generator only adds table words, and sums of even words stay even, so without
    // an odd word the lowest bit would be 0 for good. Seed 116 shows that a table with an odd word
    // is left as it is.
    made_odd[0] |= 1u;

    alignas(8) static char buffer[32];
    char *previous = initstate(1, buffer, sizeof buffer);  // type 1, a table of 7
    ASSERT_NE(previous, nullptr);
    EXPECT_EQ(words_of(derived({115}, {})), made_odd);
    EXPECT_EQ(words_of(derived({116}, {})), reference[1]);
    setstate(previous);
}

#endif

}  // namespace
