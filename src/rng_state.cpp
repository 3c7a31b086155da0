// The stream's state as plain bytes: the generator behind rand(), reached
// through initstate() and setstate(), and the normal pair cache. Saved,
// restored, exchanged, seeded and derived.
#include "variates.h"

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "pair_cache.h"
#include "pcg_rand_state.h"
#include "seed_sequence.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the saved fields are little-endian and copied as they lie in memory");

namespace {

// The saved layout, every field little-endian (docs/reference.md):
//   0..7    the magic "variates"
//   8..11   the format version
//   12..15  the generator's kind, 16..19 its type, 20..23 its position
//   24..27  n, the number of the generator's words
//   28..31  1 while a normal is held, else 0; 32..39 its bits, else 0
//   40..    the generator's n words
//   then zeros up to the checksum, bytes 504..511, of bytes 0 to the end
//   of the words (rounded up to whole 8-byte words).
constexpr char kMagic[8] = {'v', 'a', 'r', 'i', 'a', 't', 'e', 's'};
constexpr std::uint32_t kFormatVersion = 1;
constexpr std::size_t kVersionAt = 8, kKindAt = 12, kTypeAt = 16, kPositionAt = 20, kCountAt = 24,
                      kHeldAt = 28, kNormalAt = 32, kWordsAt = 40,
                      kChecksumAt = VARIATES_STATE_SIZE - 8;

enum Kind : std::uint32_t {
    kAdditive = 1,  // glibc's random(), which is its rand()
    kPcg32 = 2,     // the PCG32 shim
};

// glibc's random() has types 0..4. Its buffer is a header word,
// kTypes * position + type, then the table of the type's degree; type 0, a
// linear congruential generator, has one word and no position.
constexpr std::uint32_t kTypes = 5;
constexpr std::uint32_t kDegrees[kTypes] = {0, 7, 15, 31, 63};
constexpr std::uint32_t kMaxWords = 63;

static_assert(kWordsAt + 4 * kMaxWords <= kChecksumAt);

constexpr double kNoneHeld = std::numeric_limits<double>::quiet_NaN();

// A stream: the generator's identity and words, and the held normal (NaN
// while none is held).
struct Stream {
    std::uint32_t kind, type, position, count;
    std::uint32_t words[kMaxWords];
    double held;
};

std::uint32_t additive_words(std::uint32_t type)
{
    return type == 0 ? 1 : kDegrees[type];
}

bool same_kind(const Stream &a, const Stream &b)
{
    return a.kind == b.kind;
}

// Whether the fields describe a state the generator can be in.
bool is_possible(const Stream &s)
{
    if (s.kind == kPcg32)
        return s.type == 0 && s.position == 0 && s.count == PCG_RAND_STATE_WORDS &&
               (s.words[2] & 1u) == 1u;
    return s.kind == kAdditive && s.type < kTypes && s.count == additive_words(s.type) &&
           s.position < s.count;
}

std::uint32_t load32(const unsigned char *at)
{
    std::uint32_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

std::uint64_t load64(const unsigned char *at)
{
    std::uint64_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
}

void store64(unsigned char *at, std::uint64_t value)
{
    std::memcpy(at, &value, sizeof value);
}

// The bytes the checksum covers: the fields and the words, in whole 8-byte
// words (the zeros after the words fill the last one).
std::size_t checked_length(std::uint32_t count)
{
    return (kWordsAt + 4 * count + 7) / 8 * 8;
}

constexpr std::uint64_t kOdd = 0x9e3779b97f4a7c15u;

std::uint64_t mixed_in(std::uint64_t lane, const unsigned char *word)
{
    return (lane ^ load64(word)) * kOdd;
}

// 8-byte word i goes into lane i % 4; the four lanes are independent, so
// their multiplications overlap, and they are combined in pairs. Each step
// (lane ^ w) * odd is a bijection of the lane and of w, and each step of the
// combination a bijection of each lane, so a change in any one word (a
// flipped byte among them) always changes the checksum.
std::uint64_t checksum(const unsigned char *bytes, std::size_t length)
{
    const unsigned char *end = bytes + length;
    std::uint64_t a = 1, b = 2, c = 3, d = 4;
    for (; end - bytes >= 32; bytes += 32) {
        a = mixed_in(a, bytes);
        b = mixed_in(b, bytes + 8);
        c = mixed_in(c, bytes + 16);
        d = mixed_in(d, bytes + 24);
    }
    if (end - bytes >= 8)
        a = mixed_in(a, bytes);
    if (end - bytes >= 16)
        b = mixed_in(b, bytes + 8);
    if (end - bytes >= 24)
        c = mixed_in(c, bytes + 16);
    const std::uint64_t low = (a * kOdd ^ b) * kOdd;
    const std::uint64_t high = (c * kOdd ^ d) * kOdd;
    const std::uint64_t sum = (low * kOdd ^ high) * kOdd;
    return sum ^ (sum >> 32);
}

// Whether bytes [from, kChecksumAt) are zero, a word at a time.
bool zero_up_to_checksum(const unsigned char *state, std::size_t from)
{
    std::uint64_t any = from % 8 == 0 ? 0 : load32(state + from);
    for (std::size_t at = (from + 7) / 8 * 8; at < kChecksumAt; at += 8)
        any |= load64(state + at);
    return any == 0;
}

// Two fields of 4 bytes side by side, the first at the lower address: the
// fields are written 8 bytes at a time, so that the checksum's 8-byte
// loads that follow are served from the stores (a load over two smaller
// stores waits for them to reach the cache).
std::uint64_t paired(std::uint32_t first, std::uint32_t second)
{
    return first | static_cast<std::uint64_t>(second) << 32;
}

// Writes s into out. The bytes between the words and the checksum must be
// zero; those from `zero_from` on are known to be and are not written again.
// (Every length here is bounded, and GCC copies or clears a bounded length
// of unknown size with rep movs or rep stos, which take longer to start
// than the whole of a fixed length: so the fixed lengths.)
void encode(const Stream &s, unsigned char *out, std::size_t zero_from = kChecksumAt)
{
    const bool held = !std::isnan(s.held);
    std::memcpy(out, kMagic, sizeof kMagic);
    store64(out + kVersionAt, paired(kFormatVersion, s.kind));
    store64(out + kTypeAt, paired(s.type, s.position));
    store64(out + kCountAt, paired(s.count, held ? 1 : 0));
    store64(out + kNormalAt, held ? std::bit_cast<std::uint64_t>(s.held) : 0);
    const std::size_t end = kWordsAt + 4 * s.count;
    if (zero_from == kChecksumAt)
        std::memset(out + kWordsAt, 0, kChecksumAt - kWordsAt);
    else if (zero_from > end)
        std::memset(out + end, 0, zero_from - end);
    std::memcpy(out + kWordsAt, s.words, 4 * s.count);
    store64(out + kChecksumAt, checksum(out, checked_length(s.count)));
}

// The held normal of a saved state, or false where the fields are
// impossible: a flag other than 0 or 1, bits without the flag, or a value
// the polar method never gives.
bool decode_held(const unsigned char *in, double &held)
{
    const std::uint32_t flag = load32(in + kHeldAt);
    const std::uint64_t bits = load64(in + kNormalAt);
    if (flag == 0) {
        held = kNoneHeld;
        return bits == 0;
    }
    held = std::bit_cast<double>(bits);
    return flag == 1 && std::isfinite(held);
}

int decode(const unsigned char *in, Stream &s)
{
    if (std::memcmp(in, kMagic, sizeof kMagic) != 0)
        return VARIATES_STATE_CORRUPT;
    if (load32(in + kVersionAt) != kFormatVersion)
        return VARIATES_STATE_VERSION;
    s.count = load32(in + kCountAt);
    if (s.count > kMaxWords)
        return VARIATES_STATE_CORRUPT;
    if (load64(in + kChecksumAt) != checksum(in, checked_length(s.count)) ||
        !zero_up_to_checksum(in, kWordsAt + 4 * s.count))
        return VARIATES_STATE_CORRUPT;
    s.kind = load32(in + kKindAt);
    s.type = load32(in + kTypeAt);
    s.position = load32(in + kPositionAt);
    // All of them: those past the count are the zeros just checked.
    std::memcpy(s.words, in + kWordsAt, sizeof s.words);
    if (!is_possible(s) || !decode_held(in, s.held))
        return VARIATES_STATE_CORRUPT;
    return VARIATES_STATE_OK;
}

// ---- The generator's own buffer ----

// The identity and position of the generator whose buffer this is, from
// its header word; false for a buffer of neither generator.
bool identify(const char *buffer, Stream &s)
{
    std::uint32_t header;
    std::memcpy(&header, buffer, sizeof header);
    if (header == PCG_RAND_STATE_MAGIC) {
        s.kind = kPcg32;
        s.type = 0;
        s.position = 0;
        s.count = PCG_RAND_STATE_WORDS;
        return true;
    }
    s.kind = kAdditive;
    s.type = header % kTypes;
    s.position = header / kTypes;
    s.count = additive_words(s.type);
    return s.position < s.count;
}

void read_words(const char *buffer, Stream &s)
{
    std::memcpy(s.words, buffer + 4, 4 * s.count);
}

void write_generator(char *buffer, const Stream &s)
{
    const std::uint32_t header = s.kind == kPcg32 ? PCG_RAND_STATE_MAGIC
                                                  : kTypes * s.position + s.type;
    std::memcpy(buffer, &header, sizeof header);
    std::memcpy(buffer + 4, s.words, 4 * s.count);
}

// The library's own buffer, formatted once by initstate() as the
// generator's (glibc's or the shim's). Making it current for a moment
// returns the buffer rand() draws from, with its position stored in its
// header word; making that current again leaves the stream as it was.
alignas(8) std::int32_t probe[32];
bool probe_formatted = false;

char *as_buffer(std::int32_t *words)
{
    return reinterpret_cast<char *>(words);
}

// The live buffer, with the probe current until give_back(); null where the
// generator cannot be reached this way.
char *borrow_live()
{
    if (!probe_formatted) {
        // initstate seeds the probe, not the live buffer, and returns that.
        char *live = initstate(1, as_buffer(probe), sizeof probe);
        if (live == nullptr)
            return nullptr;
        setstate(live);
        probe_formatted = true;
    }
    return setstate(as_buffer(probe));
}

void give_back(char *live)
{
    setstate(live);
}

// The live buffer, borrowed, with `s` its generator's identity; null (with
// nothing borrowed) where the generator is none the library knows.
char *borrow_identified(Stream &s)
{
    char *live = borrow_live();
    if (live != nullptr && !identify(live, s)) {
        give_back(live);
        return nullptr;
    }
    return live;
}

// A buffer for a restored generator of another glibc type than the live
// one, whose buffer may be too short for it: it holds any type.
alignas(8) std::int32_t spare[1 + kMaxWords];

// Writes `incoming` where the live generator is to continue from it, and
// returns that buffer: the live one when the type is the same (or the live
// buffer is the spare), else the spare. Give back the buffer returned.
char *install(char *live, const Stream &live_stream, const Stream &incoming)
{
    char *target = incoming.type == live_stream.type || live == as_buffer(spare) ? live
                                                                                 : as_buffer(spare);
    write_generator(target, incoming);
    return target;
}

unsigned char *bytes_of(void *state)
{
    return static_cast<unsigned char *>(state);
}

int check_buffer(const void *state, int size)
{
    if (state == nullptr)
        return VARIATES_STATE_ARGUMENT;
    return size < VARIATES_STATE_SIZE ? VARIATES_STATE_TOO_SMALL : VARIATES_STATE_OK;
}

// The checks of a buffer to be written: the live buffer borrowed, with
// `live_stream` its identity. Any other code is to be returned, with nothing
// borrowed.
int borrow_live_to_write(void *state, int size, Stream &live_stream, char *&live)
{
    if (const int code = check_buffer(state, size))
        return code;
    live = borrow_identified(live_stream);
    return live == nullptr ? VARIATES_STATE_UNSUPPORTED : VARIATES_STATE_OK;
}

// The checks of a state to be taken in: `incoming` decoded from it, and the
// live buffer borrowed (with `live_stream` its identity) when the generator
// is of its kind. Any other code is to be returned, with nothing borrowed.
int borrow_live_for(const void *state, int size, Stream &incoming, Stream &live_stream, char *&live)
{
    if (const int code = check_buffer(state, size))
        return code;
    if (const int code = decode(static_cast<const unsigned char *>(state), incoming))
        return code;
    live = borrow_identified(live_stream);
    if (live == nullptr)
        return VARIATES_STATE_UNSUPPORTED;
    if (!same_kind(live_stream, incoming)) {
        give_back(live);
        return VARIATES_STATE_FOREIGN;
    }
    return VARIATES_STATE_OK;
}

// An additive table whose words are all even (all zero among them) never
// reaches the generator's full period: the first word is then made odd.
void make_a_word_odd(Stream &s)
{
    for (std::uint32_t i = 0; i < s.count; ++i)
        if (s.words[i] & 1u)
            return;
    s.words[0] |= 1u;
}

void fill_from_seed_sequence(Stream &s, const seed_sequence &sequence)
{
    s.position = 0;
    s.held = kNoneHeld;
    if (s.kind == kPcg32) {
        std::uint32_t seed_words[PCG_RAND_STATE_WORDS];
        seed_sequence_generate(&sequence, seed_words, PCG_RAND_STATE_WORDS);
        pcg_rand_state_from_seed_words(seed_words, s.words);
        return;
    }
    seed_sequence_generate(&sequence, s.words, static_cast<int>(s.count));
    if (s.type != 0)
        make_a_word_odd(s);
}

}  // namespace

int variates_save_state(void *state, int size)
{
    Stream live_stream;
    char *live;
    if (const int code = borrow_live_to_write(state, size, live_stream, live))
        return code;
    read_words(live, live_stream);
    give_back(live);
    live_stream.held = variates_internal::held_normal();
    encode(live_stream, bytes_of(state));
    return VARIATES_STATE_OK;
}

int variates_restore_state(const void *state, int size)
{
    Stream saved, live_stream;
    char *live;
    if (const int code = borrow_live_for(state, size, saved, live_stream, live))
        return code;
    give_back(install(live, live_stream, saved));
    variates_internal::hold_normal(saved.held);
    return VARIATES_STATE_OK;
}

int variates_swap_state(void *state, int size)
{
    Stream incoming, outgoing;
    char *live;
    if (const int code = borrow_live_for(state, size, incoming, outgoing, live))
        return code;
    read_words(live, outgoing);
    give_back(install(live, outgoing, incoming));
    outgoing.held = variates_internal::held_normal();
    variates_internal::hold_normal(incoming.held);
    // The bytes after the incoming words were checked to be zero.
    encode(outgoing, bytes_of(state), kWordsAt + 4 * incoming.count);
    return VARIATES_STATE_OK;
}

int variates_seed_state(void *state, int size, int seed)
{
    Stream seeded;
    char *live;
    if (const int code = borrow_live_to_write(state, size, seeded, live))
        return code;
    // A copy of the live buffer, made current and seeded by setseedrng as
    // the live one would be; leaving it stores the seeded position.
    alignas(8) static std::int32_t seeding[1 + kMaxWords];
    std::memcpy(seeding, live, 4 * (1 + seeded.count));
    setstate(as_buffer(seeding));
    setseedrng(seed);
    give_back(live);
    identify(as_buffer(seeding), seeded);
    read_words(as_buffer(seeding), seeded);
    seeded.held = kNoneHeld;
    encode(seeded, bytes_of(state));
    return VARIATES_STATE_OK;
}

int variates_derive_state(void *state, int size, const unsigned int *entropy, int entropy_words,
                          const unsigned int *spawn_key, int key_words)
{
    if (entropy == nullptr || entropy_words < 1 || key_words < 0 ||
        (key_words > 0 && spawn_key == nullptr))
        return VARIATES_STATE_ARGUMENT;
    Stream derived;
    char *live;
    if (const int code = borrow_live_to_write(state, size, derived, live))
        return code;
    give_back(live);
    seed_sequence sequence;
    seed_sequence_init(&sequence, entropy, entropy_words, spawn_key, key_words);
    fill_from_seed_sequence(derived, sequence);
    encode(derived, bytes_of(state));
    return VARIATES_STATE_OK;
}
