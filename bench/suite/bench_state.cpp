// The stream's state: saving, restoring, swapping, seeding and deriving.
// The front-ends swap a stream of their own in and out around every call,
// so variates_swap_state is timed alone and in pairs around one uniform.
#include <array>

#include "harness.h"
#include "peers.h"
#include "variates.h"

namespace suite {

namespace {

using State = std::array<unsigned char, VARIATES_STATE_SIZE>;

// Builds a state from a seed and returns it by value, so that each closure below owns its copy.
// The restore and swap rows need a properly seeded state, because the library's stream takes over
// whatever they pass in.
State seeded(int seed)
{
    State s;
    variates_seed_state(s.data(), VARIATES_STATE_SIZE, seed);
    return s;
}

const char *const kNoPeer = "the peers' engines are objects: a copy of one is its state";

}  // namespace

// Registers one row per state operation, none with a peer. Each closure holds its own state buffer
// of VARIATES_STATE_SIZE bytes, and the mutable ones carry it from call to call.
void define()
{
    {
        Row row("variates_save_state", "");
        lacks_all(row, kNoPeer);
        row.run(kOurs, [] {
            return [s = State{}]() mutable {
                return variates_save_state(s.data(), VARIATES_STATE_SIZE);
            };
        });
    }
    {
        Row row("variates_restore_state", "");
        lacks_all(row, kNoPeer);
        row.run(kOurs, [] {
            // This closure is not mutable: each call restores the same saved state.
            return
                [s = seeded(1)] { return variates_restore_state(s.data(), VARIATES_STATE_SIZE); };
        });
    }
    {
        Row row("variates_swap_state", "");
        lacks_all(row, kNoPeer);
        row.run(kOurs, [] {
            // The buffer and the stream trade places on every call, so after an odd number of
            // calls the buffer holds what was the library's stream.
            return [s = seeded(2)]() mutable {
                return variates_swap_state(s.data(), VARIATES_STATE_SIZE);
            };
        });
    }
    {
        Row row("variates_swap_state", "twice, around one uniformrng()");
        lacks_all(row, kNoPeer);
        row.run(kOurs, [] {
            return [s = seeded(3)]() mutable {
                // The first swap brings in the closure's stream, the uniform advances it, and the
                // second swap puts the library's stream back untouched. The buffer then holds the
                // advanced state for the next call.
                variates_swap_state(s.data(), VARIATES_STATE_SIZE);
                const double u = uniformrng();
                variates_swap_state(s.data(), VARIATES_STATE_SIZE);
                return u;
            };
        });
    }
    {
        Row row("variates_seed_state", "seed");
        lacks_all(row, kNoPeer);
        row.run(kOurs, [] {
            return [s = State{}, seed = 1]() mutable {
                return variates_seed_state(s.data(), VARIATES_STATE_SIZE, seed++);
            };
        });
    }
    {
        Row row("variates_derive_state", "1 word of entropy, a key of 2");
        lacks_all(row, kNoPeer);
        row.run(kOurs, [] {
            return [s = State{}, key = std::array<unsigned int, 2>{0, 0}]() mutable {
                // Changing the second key word makes each call derive from a new key: {0, 1}, then
                // {0, 2}, and so on.
                ++key[1];
                const unsigned int entropy = 20261221;
                return variates_derive_state(s.data(), VARIATES_STATE_SIZE, &entropy, 1, key.data(),
                                             2);
            };
        });
    }
}

}  // namespace suite
