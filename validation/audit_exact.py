"""The audit's exact sections, by enumeration and from the extremes of the
uniform source, and the two seeding and Wishart facts shown on the C
library itself: the granularity of the discrete uniform, the largest
values, seeds 0 and 1, and the Wishart degrees of freedom."""

import ctypes
import math
import zlib
from fractions import Fraction

import numpy as np
from scipy import stats

import variates

U_MIN = 2.0 ** -31  # the smallest number of the uniform source
U_MAX = 1.0 - 2.0 ** -31  # the largest


def seed_for(name):
    return zlib.crc32(f"audit {name}".encode()) & 0x7FFFFFFF


# ---- Granularity of the discrete uniform ----

def discrete_uniform_counts(width):
    """How many of the 2^31 - 1 numbers k * 2^-31 of the uniform source give
    each offset floor(width * u) of the discrete uniform: ({count: offsets}
    over the offsets 1..width - 1, the count of offset 0, the value a).
    Exact where width * k needs at most 53 bits, as it does here (the odd
    part of width below 2^22). The counts repeat with the period
    width / gcd(width, 2^31), over which they are enumerated."""
    odd = width // (width & -width)
    assert odd < 2 ** 22, "width * k would be rounded"
    period = width // math.gcd(width, 2 ** 31)
    first_k = np.array([-(-(j * 2 ** 31) // width) for j in range(period + 1)], dtype=np.int64)
    per_offset = np.diff(first_k)  # ceil((j + 1) 2^31 / w) - ceil(j 2^31 / w)
    tally = {}
    for count, offsets in zip(*np.unique(per_offset, return_counts=True)):
        tally[int(count)] = int(offsets) * (width // period)
    tally[int(per_offset[0])] -= 1  # offset 0 apart: it loses k = 0, which the source never gives
    return {count: n for count, n in sorted(tally.items()) if n}, int(per_offset[0]) - 1


def print_granularity():
    print("## Granularity of the discrete uniform (exact)\n")
    print("A value's probability is (the number of k giving it) / (2^31 - 1), the ideal 1 / w; "
          "the bias is the relative difference.\n")
    print("| width w | k per value (values), a apart | largest bias, a apart | bias of a "
          "| values never drawn |")
    print("|---|---|---:|---:|---:|")
    total = 2 ** 31 - 1
    for label, width in (("6", 6), ("10^6", 10 ** 6), ("10^7", 10 ** 7), ("2^30", 2 ** 30),
                         ("3 * 2^29", 3 * 2 ** 29), ("2^31", 2 ** 31),
                         ("2^32 (INT_MIN..INT_MAX)", 2 ** 32)):
        counts, first = discrete_uniform_counts(width)
        bias = max(abs(Fraction(c * width, total) - 1) for c in counts)
        shown = ", ".join(f"{c} ({n:,})" for c, n in counts.items())
        never = counts.get(0, 0) + (first == 0)
        print(f"| {label} | {shown} | {float(bias):.3g} | {float(Fraction(first * width, total) - 1):+.3g} "
              f"| {never:,} |")
    pattern = [int(np.floor(3 * 2 ** 29 * (k * 2.0 ** -31))) for k in range(1, 9)]
    print(f"\nWidth 3 * 2^29, k = 1..8 give offsets {pattern}: offsets 3, 6, 9, ... take two k "
          "each, all others one (offset 0 too, as k = 0 never comes).")
    pattern = [int(np.floor(2.0 ** 32 * (k * 2.0 ** -31))) for k in range(1, 5)]
    print(f"Width 2^32, k = 1..4 give offsets {pattern}: INT_MIN + 2k only, never INT_MIN itself.\n")


# ---- Largest values ----

def polar_largest():
    """The largest |z| of the polar method: the smallest s = x^2 + y^2 on
    the grid of 2u - 1 (multiples of 2^-30) is 2^-60, at x = 0, y = 2^-30,
    and |z| <= sqrt(-2 log s), which falls with s."""
    x = 2 * 0.5 - 1.0  # u1 = 1/2 exactly
    y = (2 ** 30 + 1) * 2.0 ** -31 * 2 - 1.0
    s = x * x + y * y
    return y * math.sqrt((math.log(s) * -2.0) / s)


def poisson_inversion_largest(mean):
    probability = math.exp(-mean)
    running_sum, k = probability, 0
    while U_MAX > running_sum:
        k += 1
        probability = probability * mean / k
        running_sum += probability
    return k


def print_largest():
    print("## Largest values\n")
    print("| variate | largest value | from | mass of the exact law beyond it |")
    print("|---|---:|---|---:|")
    largest_exp = -math.log(U_MIN)
    print(f"| exponential (rate 1), gamma(1) | {largest_exp:.6f} = 31 ln 2 | u = 2^-31 | "
          f"{stats.expon.sf(largest_exp):.3g} |")
    for a in (0.05, 0.3, 0.999):
        b = (2.718282 + a) / 2.718282
        x = -math.log((b - U_MAX * b) / a)
        print(f"| gamma({a}) (GS) | {x:.4f} = 31 ln 2 - ln(b / a), b = (e + a) / e | u1 = 1 - 2^-31 | "
              f"{stats.gamma(a).sf(x):.3g} |")
    z = polar_largest()
    print(f"| standard normal (polar) | {z:.6f} = sqrt(120 ln 2) | s = 2^-60 | {2 * stats.norm.sf(z):.3g} |")
    print(f"| chi_squared(1) | {z * z:.4f} = 120 ln 2 | the same | {stats.chi2(1).sf(z * z):.3g} |")
    cauchy = math.tan((U_MAX - 0.5) * 3.14159265358979)
    print(f"| standard Cauchy | {cauchy:.5g} | u = 1 - 2^-31 | {2 * stats.cauchy.sf(cauchy):.3g} |")
    for mean in (1.0, 4.99):
        k = poisson_inversion_largest(mean)
        print(f"| poisson({mean}) (inversion) | {k} | u = 1 - 2^-31 | {stats.poisson(mean).sf(k):.3g} |")
    print()


# ---- Seeds ----

def print_seeds():
    libc = ctypes.CDLL("libc.so.6")
    streams = {}
    for seed in (0, 1, 2):
        libc.srand(seed)
        streams[seed] = [libc.rand() for _ in range(1000)]
    print("## Seeds\n")
    print(f"glibc: srand(0) and srand(1) give the same stream: {streams[0] == streams[1]}; "
          f"srand(2) another: {streams[0] != streams[2]}.\n")


# ---- Wishart degrees of freedom ----

def c_wishart(scale_factor, nu, count):
    """count calls of simul_wishart itself (lower triangles): the package
    refuses the degrees of freedom this section is about."""
    library = ctypes.CDLL("libvariates.so.0")
    library.simul_wishart.restype = None
    library.simul_wishart.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int,
                                      ctypes.c_int, ctypes.c_double]
    n = scale_factor.shape[0]
    scale_factor = np.ascontiguousarray(scale_factor, dtype=float)
    out, factor = np.empty((count, n, n)), np.empty((n, n))
    for k in range(count):
        library.simul_wishart(out[k].ctypes.data, factor.ctypes.data, scale_factor.ctypes.data, n, 122, nu)
    return out


def print_wishart():
    print("## Wishart degrees of freedom\n")
    scale = np.array([[1.5, 0.0], [-0.6, 0.8]])
    same = True
    for nu, whole in ((2.5, 2.0), (6.5, 6.0), (30.999, 30.0), (3.0e9 + 0.5, 3.0e9)):
        variates.seed(7)
        fractional = c_wishart(scale, nu, 100)
        variates.seed(7)
        same &= np.array_equal(fractional, c_wishart(scale, whole, 100))
    print(f"nu = 2.5, 6.5, 30.999, 3e9 + 0.5 give, bit for bit, the matrices of their whole parts: {same}.\n")
    n = 400_000
    variates.seed(seed_for("wishart 2.5"))
    W = c_wishart(scale, 2.5, n)
    sigma = scale @ scale.T
    for i, j in ((0, 0), (1, 0), (1, 1)):
        w = W[:, i, j]
        z = (w.mean() - 2.5 * sigma[i, j]) / (w.std() / math.sqrt(n))
        print(f"n = 2, nu = 2.5, {n:,} draws: mean W{i + 1}{j + 1} = {w.mean():.4f}, "
              f"2.5 Sigma = {2.5 * sigma[i, j]:.4f}, 2 Sigma = {2 * sigma[i, j]:.4f}; "
              f"z against 2.5 Sigma = {z:.0f}")
    variates.seed(seed_for("wishart singular"))
    W = c_wishart(np.eye(3), 1.0, n)
    w = W[:, 2, 2]
    print(f"\nn = 3, nu = 1, Sigma = I, {n:,} draws: mean W33 = {w.mean():.3f} "
          f"(the singular Wishart(1) law: 1; the construction: 2), z against 1 = "
          f"{(w.mean() - 1) / (w.std() / math.sqrt(n)):.0f}")
    W = c_wishart(np.eye(3), 2.0, n)
    w = W[:, 2, 2]
    print(f"n = 3, nu = 2 (= n - 1), the same: mean W33 = {w.mean():.3f} (the singular Wishart(2) law: 2)\n")

