"""Streams of their own: Generators and the module's default generator, each
swapped in around every call, so that other users of rand() neither shift
them nor are shifted by them; seeds (an int as setseedrng, SeedSequences as
NumPy's derived words), the state, pickling and copies, spawning and forks."""

import copy
import ctypes
import os
import pickle
import subprocess
import sys
import textwrap

import numpy as np
import pytest

import variates
from conftest import C, LIBC, empty_pair_cache

SeedSequence = np.random.SeedSequence


def c_normals(seed, count):
    """What a fresh C program draws after setseedrng(seed): count normals."""
    empty_pair_cache()
    C.setseedrng(seed)
    return np.array([C.normalrng() for _ in range(count)])


def draws(generator):
    """A few draws through the families' main paths, as bytes."""
    return (generator.standard_normal(5).tobytes() + generator.gamma(2.5, size=3).tobytes() +
            generator.integers(0, 100, size=4).tobytes() + np.float64(generator.normal()).tobytes())


def test_seed_starts_the_stream_again_with_the_pair_cache_empty():
    variates.seed(1)
    first = variates.standard_normal(3)
    variates.seed(1)
    assert variates.standard_normal(3).tobytes() == first.tobytes()
    assert first.tobytes() == c_normals(1, 3).tobytes()


@pytest.mark.parametrize("seed", [1, 2024, 2**31 - 1, 2**32 - 1, -5])
def test_an_integer_seed_is_what_a_c_program_draws_after_setseedrng(seed):
    expected = c_normals(seed, 7)
    assert variates.default_rng(seed).standard_normal(7).tobytes() == expected.tobytes()
    variates.seed(seed)
    assert variates.standard_normal(7).tobytes() == expected.tobytes()


def test_other_users_of_rand_neither_shift_the_streams_nor_are_shifted():
    variates.seed(7)
    alone = variates.standard_normal(20)
    generator_alone = variates.default_rng(8).standard_normal(20)
    LIBC.srand(99)
    rand_alone = [LIBC.rand() for _ in range(20)]

    variates.seed(7)
    generator = variates.default_rng(8)
    LIBC.srand(99)
    got, from_generator, rand_got = [], [], []
    for _ in range(20):
        rand_got.append(LIBC.rand())
        got.append(variates.standard_normal())
        from_generator.append(generator.standard_normal())
    assert rand_got == rand_alone
    assert np.array(got).tobytes() == alone.tobytes()
    assert np.array(from_generator).tobytes() == generator_alone.tobytes()

    variates.seed(7)
    reseeded = []
    for i in range(20):
        LIBC.srand(i)  # another library seeding rand() between the calls
        reseeded.append(variates.standard_normal())
    assert np.array(reseeded).tobytes() == alone.tobytes()


def test_generators_drawn_in_turn_give_what_each_gives_alone():
    seeds = (1, 2, 3)
    alone = np.array([variates.default_rng(seed).standard_normal(15) for seed in seeds])
    generators = [variates.default_rng(seed) for seed in seeds]
    in_turn = np.array([[g.standard_normal() for g in generators] for _ in range(15)])
    assert in_turn.T.tobytes() == alone.tobytes()


def test_seed_none_seeds_from_entropy_and_the_seed_sequence_recovers_it():
    variates.seed()
    root = variates.get_seed_seq()
    assert isinstance(root, SeedSequence)
    first = variates.normal(size=6)
    variates.seed(None)
    assert variates.get_seed_seq().entropy != root.entropy
    assert variates.normal(size=6).tobytes() != first.tobytes()
    variates.seed(SeedSequence(root.entropy))
    assert variates.normal(size=6).tobytes() == first.tobytes()

    rng = variates.default_rng()
    again = variates.default_rng(SeedSequence(rng.seed_seq.entropy))
    assert draws(rng) == draws(again)


def c_derived_state(entropy_words, key_words):
    state = ctypes.create_string_buffer(512)
    entropy = (ctypes.c_uint * len(entropy_words))(*entropy_words)
    key = (ctypes.c_uint * max(len(key_words), 1))(*key_words)
    assert C.variates_derive_state(state, 512, entropy, len(entropy_words), key, len(key_words)) == 0
    return state.raw


def generator_words(state):
    """The generator's words in a state (docs/reference.md, the bytes)."""
    n = int.from_bytes(state[24:28], "little")
    return np.frombuffer(state[40:40 + 4 * n], "<u4"), int.from_bytes(state[12:16], "little")


SEED_SEQUENCES = [
    (0, ()), (5, ()), (2**40 + 3, ()), (2**128 - 1, ()), ([1, 2**33, 7], ()),
    (20261221, (3,)), (5, (1, 2**35)), ([9, 8], (0, 0)),
]


@pytest.mark.parametrize("entropy, key", SEED_SEQUENCES, ids=[f"{e}-{k}" for e, k in SEED_SEQUENCES])
def test_a_seed_sequence_gives_the_stream_of_its_words(entropy, key):
    seed_seq = SeedSequence(entropy, spawn_key=key)
    state = variates.default_rng(seed_seq).get_state()
    # The words as NumPy reads them, and the generator's words as NumPy makes them.
    coerce = np.random.bit_generator._coerce_to_uint32_array
    assert state == c_derived_state(list(coerce(entropy)), list(coerce(key)))
    words, kind = generator_words(state)
    expected = seed_seq.generate_state(len(words))
    if kind == 2:  # the PCG32 shim's increment is made odd
        expected[2] |= 1
    assert words.tolist() == expected.tolist()


def test_anything_with_entropy_and_spawn_key_is_a_seed_sequence():
    class Words:
        entropy, spawn_key = 77, (4,)

    assert variates.default_rng(Words()).get_state() == variates.default_rng(SeedSequence(77, spawn_key=(4,))).get_state()
    assert variates.default_rng([1, 2, 3]).get_state() == variates.default_rng(SeedSequence([1, 2, 3])).get_state()


@pytest.mark.parametrize("seed, error", [(2**32, ValueError), (-2**31 - 1, ValueError), (2.5, TypeError),
                                         (SeedSequence(1, pool_size=8), ValueError)])
def test_seeds_that_cannot_be_taken_are_refused(seed, error):
    with pytest.raises(error):
        variates.default_rng(seed)


def test_spawned_children_follow_numpy_seed_sequence_tree():
    root = 20261221
    children = variates.default_rng(SeedSequence(root)).spawn(4)
    assert [c.get_state() for c in children] == [
        variates.default_rng(SeedSequence(root).spawn(4)[i]).get_state() for i in range(4)]
    assert children[2].get_state() == variates.default_rng(SeedSequence(root, spawn_key=(2,))).get_state()
    assert children[2].seed_seq.spawn_key == (2,)
    grandchild = children[2].spawn(1)[0]
    assert grandchild.get_state() == variates.default_rng(SeedSequence(root, spawn_key=(2, 0))).get_state()


def test_spawning_again_gives_new_children_and_an_integer_seed_spawns_from_its_seed_sequence():
    rng = variates.default_rng(42)
    first, second = rng.spawn(2), rng.spawn(1)
    assert second[0].get_state() == variates.default_rng(SeedSequence(42, spawn_key=(2,))).get_state()
    assert len({g.get_state() for g in first + second}) == 3
    variates.seed(SeedSequence(8))
    assert variates.spawn(1)[0].get_state() == variates.default_rng(SeedSequence(8, spawn_key=(0,))).get_state()


def held_normal(generator):
    """Leaves a normal held in the generator's pair cache."""
    generator.standard_normal()
    assert generator.get_state()[28] == 1


def test_the_state_restores_the_stream_a_held_normal_included():
    rng = variates.default_rng(3)
    held_normal(rng)
    saved = rng.get_state()
    assert isinstance(saved, bytes) and len(saved) == 512
    first = draws(rng)
    rng.set_state(saved)
    assert draws(rng) == first
    variates.set_state(bytearray(saved))
    assert draws(variates) == first


def corrupt(state):
    damaged = bytearray(state)
    damaged[45] ^= 1
    return bytes(damaged)


@pytest.mark.parametrize("bad, error", [(b"variates", ValueError), (b"\0" * 512, ValueError), ("corrupt", ValueError),
                                        ("text", TypeError), (None, TypeError)])
def test_a_refused_state_leaves_the_stream_as_it_was(bad, error):
    rng = variates.default_rng(11)
    before = rng.get_state()
    if bad == "corrupt":
        bad = corrupt(before)
    with pytest.raises(error):
        rng.set_state(bad)
    assert rng.get_state() == before


@pytest.mark.parametrize("duplicate", [lambda g: pickle.loads(pickle.dumps(g)), copy.copy, copy.deepcopy],
                         ids=["pickle", "copy", "deepcopy"])
def test_pickles_and_copies_continue_bit_for_bit(duplicate):
    rng = variates.default_rng(SeedSequence(5))
    held_normal(rng)
    twin = duplicate(rng)
    assert twin is not rng and isinstance(twin, variates.Generator)
    assert draws(twin) == draws(rng)
    assert twin.seed_seq.entropy == rng.seed_seq.entropy


def test_a_pickled_generator_spawns_the_children_the_original_would():
    rng = variates.default_rng(SeedSequence(6))
    rng.spawn(2)
    twin = pickle.loads(pickle.dumps(rng))
    assert twin.spawn(1)[0].get_state() == rng.spawn(1)[0].get_state()


def test_default_rng_returns_a_generator_it_is_given():
    rng = variates.default_rng(1)
    assert variates.default_rng(rng) is rng
    assert isinstance(variates.Generator(), variates.Generator)


def child_output(code):
    result = subprocess.run([sys.executable, "-c", textwrap.dedent(code)], capture_output=True, text=True,
                            timeout=60, env=os.environ)
    assert result.returncode == 0, result.stderr
    return result.stdout


def test_unseeded_processes_draw_streams_of_their_own():
    code = "import variates; print(variates.random(4).tobytes().hex())"
    assert child_output(code) != child_output(code)


@pytest.mark.skipif(not hasattr(os, "fork"), reason="needs os.fork")
def test_forked_children_draw_streams_of_their_own():
    variates.seed(5)
    expected = variates.random(4).tobytes()
    variates.seed(5)
    readers = []
    for _ in range(3):
        read_end, write_end = os.pipe()
        pid = os.fork()
        if pid == 0:  # the child: its default stream, and the state it was given
            os.close(read_end)
            os.write(write_end, variates.random(4).tobytes() + variates.get_seed_seq().entropy.to_bytes(16, "little"))
            os._exit(0)
        os.close(write_end)
        readers.append((pid, read_end))
    outputs = []
    for pid, read_end in readers:
        with os.fdopen(read_end, "rb") as pipe:
            outputs.append(pipe.read())
        os.waitpid(pid, 0)
    assert len({output[:32] for output in outputs} | {expected}) == 4
    assert variates.random(4).tobytes() == expected, "a fork shifted the parent's stream"


def test_a_signal_handler_may_draw_while_a_long_fill_runs():
    child_output("""
        import signal
        import variates
        drawn = []
        signal.signal(signal.SIGALRM, lambda *_: drawn.append(variates.normal()))
        signal.setitimer(signal.ITIMER_REAL, 0.001, 0.001)
        variates.seed(4)
        variates.standard_normal(size=30_000_000)
        signal.setitimer(signal.ITIMER_REAL, 0)
        assert drawn, "no signal came during the fill"
        """)
