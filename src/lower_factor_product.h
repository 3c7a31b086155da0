// The product start + T z of a lower factor T (row-major, d x d) and a
// vector z: out[i] = start[i] + T(i, 0) z[0] + ... + T(i, i) z[i], each row's
// terms added one by one in ascending j, each product rounded before it is
// added. Every element is the plain row-by-row sum to the last bit; the
// strict upper triangle of T is never read.
//
// Only the order within a row is fixed, so the speed comes from many rows in
// flight at once: their chains of additions do not wait on one another. With
// AVX2 or AVX-512, chosen at run time, a vector lane carries one row: a block
// of 4 columns of 4 (or 8) rows is loaded row by row, transposed in
// registers, and each column's products are added to all the lanes at once,
// in column order. The short first rows, the last few rows and each group's
// end past its diagonal are summed in scalar code in the same order.
#ifndef VARIATES_LOWER_FACTOR_PRODUCT_H
#define VARIATES_LOWER_FACTOR_PRODUCT_H

#include <immintrin.h>

#include <cstdint>

namespace variates_internal {

namespace lower_factor_product {

inline double row_start(const double *start, int i)
{
    return start != nullptr ? start[i] : 0.0;
}

inline const double *row_of(const double *factor, int d, int i)
{
    return factor + static_cast<std::int64_t>(i) * d;
}

inline void one_row(double *out, const double *start, const double *factor, int d, const double *z,
                    int i)
{
    const double *row = row_of(factor, d, i);
    double sum = row_start(start, i);
    for (int j = 0; j <= i; ++j)
        sum += row[j] * z[j];
    out[i] = sum;
}

// Rows i to i + 3, their four chains of additions interleaved.
inline void four_rows(double *out, const double *start, const double *factor, int d,
                      const double *z, int i)
{
    const double *row0 = row_of(factor, d, i);
    const double *row1 = row0 + d, *row2 = row1 + d, *row3 = row2 + d;
    double sum0 = row_start(start, i);
    double sum1 = row_start(start, i + 1);
    double sum2 = row_start(start, i + 2);
    double sum3 = row_start(start, i + 3);
    for (int j = 0; j <= i; ++j) {
        sum0 += row0[j] * z[j];
        sum1 += row1[j] * z[j];
        sum2 += row2[j] * z[j];
        sum3 += row3[j] * z[j];
    }
    // The ends of rows i + 1 to i + 3, past column i.
    sum1 += row1[i + 1] * z[i + 1];
    for (int j = i + 1; j <= i + 2; ++j)
        sum2 += row2[j] * z[j];
    for (int j = i + 1; j <= i + 3; ++j)
        sum3 += row3[j] * z[j];
    out[i] = sum0;
    out[i + 1] = sum1;
    out[i + 2] = sum2;
    out[i + 3] = sum3;
}

// Rows first to last - 1, four at a time, then one by one. Kept out of the
// vector paths: compiled there, its sums would be vectorised in order,
// products first and then each sum added lane by lane, which is slower
// than the four interleaved chains.
[[gnu::noinline]] inline void rows_by_four(double *out, const double *start, const double *factor,
                                           int d, const double *z, int first, int last)
{
    int i = first;
    // last - i >= 4, not i + 4 <= last, which overflows for last near INT_MAX.
    for (; last - i >= 4; i += 4)
        four_rows(out, start, factor, d, z, i);
    for (; i < last; ++i)
        one_row(out, start, factor, d, z, i);
}

// The rest of rows i to i + R - 1, whose sums over the columns before `from`
// are in sums: the columns from `from` to i, which every row has, across the
// rows, then each row's end past column i.
template <int R>
inline void finish_rows(double *out, const double *const *rows, const double *z, int i, int from,
                        double *sums)
{
    for (int j = from; j <= i; ++j) {
        const double zj = z[j];
#pragma GCC unroll 16
        for (int r = 0; r < R; ++r)
            sums[r] += rows[r][j] * zj;
    }
#pragma GCC unroll 16
    for (int r = 1; r < R; ++r)
        for (int j = i + 1; j <= i + r; ++j)
            sums[r] += rows[r][j] * z[j];
#pragma GCC unroll 16
    for (int r = 0; r < R; ++r)
        out[i + r] = sums[r];
}

// The row pointers and the starting sums of rows i to i + R - 1.
template <int R>
inline void start_rows(const double **rows, double *sums, const double *start, const double *factor,
                       int d, int i)
{
#pragma GCC unroll 16
    for (int r = 0; r < R; ++r) {
        rows[r] = row_of(factor, d, i + r);
        sums[r] = row_start(start, i + r);
    }
}

// Below this row the rows are too short for the vector blocks to pay.
constexpr int kFirstVectorRow = 16;

// ---- AVX2: four rows a register ----

// Rows i to i + 4 * kRegisters - 1.
template <int kRegisters>
__attribute__((target("avx2"))) inline void rows_avx2(double *out, const double *start,
                                                      const double *factor, int d, const double *z,
                                                      int i)
{
    constexpr int kRows = 4 * kRegisters;
    const double *rows[kRows];
    double sums[kRows];
    start_rows<kRows>(rows, sums, start, factor, d, i);
    __m256d lanes[kRegisters];
#pragma GCC unroll 16
    for (int a = 0; a < kRegisters; ++a)
        lanes[a] = _mm256_loadu_pd(sums + 4 * a);
    int j = 0;
    // i + 1 - j >= 4: the block's columns j to j + 3 lie in every row.
    for (; i + 1 - j >= 4; j += 4) {
        const __m256d z0 = _mm256_broadcast_sd(z + j);
        const __m256d z1 = _mm256_broadcast_sd(z + j + 1);
        const __m256d z2 = _mm256_broadcast_sd(z + j + 2);
        const __m256d z3 = _mm256_broadcast_sd(z + j + 3);
#pragma GCC unroll 16
        for (int a = 0; a < kRegisters; ++a) {
            const double *const *four = rows + 4 * a;
            const __m256d r0 = _mm256_loadu_pd(four[0] + j);
            const __m256d r1 = _mm256_loadu_pd(four[1] + j);
            const __m256d r2 = _mm256_loadu_pd(four[2] + j);
            const __m256d r3 = _mm256_loadu_pd(four[3] + j);
            // Columns j and j + 2 of rows 0 and 1, of rows 2 and 3; then the
            // odd columns likewise; then each column of the four rows.
            const __m256d even01 = _mm256_unpacklo_pd(r0, r1);
            const __m256d odd01 = _mm256_unpackhi_pd(r0, r1);
            const __m256d even23 = _mm256_unpacklo_pd(r2, r3);
            const __m256d odd23 = _mm256_unpackhi_pd(r2, r3);
            const __m256d column0 = _mm256_permute2f128_pd(even01, even23, 0x20);
            const __m256d column1 = _mm256_permute2f128_pd(odd01, odd23, 0x20);
            const __m256d column2 = _mm256_permute2f128_pd(even01, even23, 0x31);
            const __m256d column3 = _mm256_permute2f128_pd(odd01, odd23, 0x31);
            lanes[a] = _mm256_add_pd(lanes[a], _mm256_mul_pd(column0, z0));
            lanes[a] = _mm256_add_pd(lanes[a], _mm256_mul_pd(column1, z1));
            lanes[a] = _mm256_add_pd(lanes[a], _mm256_mul_pd(column2, z2));
            lanes[a] = _mm256_add_pd(lanes[a], _mm256_mul_pd(column3, z3));
        }
    }
#pragma GCC unroll 16
    for (int a = 0; a < kRegisters; ++a)
        _mm256_storeu_pd(sums + 4 * a, lanes[a]);
    finish_rows<kRows>(out, rows, z, i, j, sums);
}

// Rows first on, eight at a time, as far as eight are left; returns the
// first row not formed.
__attribute__((target("avx2"))) inline int vector_rows_avx2(double *out, const double *start,
                                                            const double *factor, int d,
                                                            const double *z, int first)
{
    int i = first;
    for (; d - i >= 8; i += 8)
        rows_avx2<2>(out, start, factor, d, z, i);
    return i;
}

// ---- AVX-512: eight rows a register ----

// GCC 12's AVX-512 intrinsics start from a deliberately undefined register,
// which its -Wmaybe-uninitialized takes for a fault once they are inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

// Columns j to j + 3 of two rows, the first in the low half.
__attribute__((target("avx512f"))) inline __m512d two_rows_avx512(const double *low,
                                                                  const double *high, int j)
{
    return _mm512_insertf64x4(_mm512_castpd256_pd512(_mm256_loadu_pd(low + j)),
                              _mm256_loadu_pd(high + j), 1);
}

// Rows i to i + 8 * kRegisters - 1.
template <int kRegisters>
__attribute__((target("avx512f"))) inline void rows_avx512(double *out, const double *start,
                                                           const double *factor, int d,
                                                           const double *z, int i)
{
    constexpr int kRows = 8 * kRegisters;
    const double *rows[kRows];
    double sums[kRows];
    start_rows<kRows>(rows, sums, start, factor, d, i);
    __m512d lanes[kRegisters];
#pragma GCC unroll 16
    for (int a = 0; a < kRegisters; ++a)
        lanes[a] = _mm512_loadu_pd(sums + 8 * a);
    int j = 0;
    for (; i + 1 - j >= 4; j += 4) {
        const __m512d z0 = _mm512_set1_pd(z[j]);
        const __m512d z1 = _mm512_set1_pd(z[j + 1]);
        const __m512d z2 = _mm512_set1_pd(z[j + 2]);
        const __m512d z3 = _mm512_set1_pd(z[j + 3]);
#pragma GCC unroll 16
        for (int a = 0; a < kRegisters; ++a) {
            const double *const *eight = rows + 8 * a;
            // Two rows in each register: 0 and 2, 1 and 3, 4 and 6, 5 and 7.
            const __m512d rows02 = two_rows_avx512(eight[0], eight[2], j);
            const __m512d rows13 = two_rows_avx512(eight[1], eight[3], j);
            const __m512d rows46 = two_rows_avx512(eight[4], eight[6], j);
            const __m512d rows57 = two_rows_avx512(eight[5], eight[7], j);
            // Columns j and j + 2 of rows 0 to 3, and of rows 4 to 7; the odd
            // columns likewise; then each column of the eight rows in order.
            const __m512d even0123 = _mm512_unpacklo_pd(rows02, rows13);
            const __m512d odd0123 = _mm512_unpackhi_pd(rows02, rows13);
            const __m512d even4567 = _mm512_unpacklo_pd(rows46, rows57);
            const __m512d odd4567 = _mm512_unpackhi_pd(rows46, rows57);
            const __m512d column0 = _mm512_shuffle_f64x2(even0123, even4567, 0x88);
            const __m512d column1 = _mm512_shuffle_f64x2(odd0123, odd4567, 0x88);
            const __m512d column2 = _mm512_shuffle_f64x2(even0123, even4567, 0xdd);
            const __m512d column3 = _mm512_shuffle_f64x2(odd0123, odd4567, 0xdd);
            lanes[a] = _mm512_add_pd(lanes[a], _mm512_mul_pd(column0, z0));
            lanes[a] = _mm512_add_pd(lanes[a], _mm512_mul_pd(column1, z1));
            lanes[a] = _mm512_add_pd(lanes[a], _mm512_mul_pd(column2, z2));
            lanes[a] = _mm512_add_pd(lanes[a], _mm512_mul_pd(column3, z3));
        }
    }
#pragma GCC unroll 16
    for (int a = 0; a < kRegisters; ++a)
        _mm512_storeu_pd(sums + 8 * a, lanes[a]);
    finish_rows<kRows>(out, rows, z, i, j, sums);
}

// Rows first on, sixteen and then eight at a time, as far as eight are
// left; returns the first row not formed.
__attribute__((target("avx512f"))) inline int vector_rows_avx512(double *out, const double *start,
                                                                 const double *factor, int d,
                                                                 const double *z, int first)
{
    int i = first;
    for (; d - i >= 16; i += 16)
        rows_avx512<2>(out, start, factor, d, z, i);
    for (; d - i >= 8; i += 8)
        rows_avx512<1>(out, start, factor, d, z, i);
    return i;
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// ---- The whole product by each path ----

using VectorRows = int (*)(double *, const double *, const double *, int, const double *, int);

// The short first rows in scalar code, then as many rows as vector_rows
// takes, then the rest in scalar code again; all in scalar code when no
// group of eight rows lies past the first ones.
template <VectorRows vector_rows>
inline void product_by(double *out, const double *start, const double *factor, int d,
                       const double *z)
{
    if (d - kFirstVectorRow < 8) {
        rows_by_four(out, start, factor, d, z, 0, d);
        return;
    }
    rows_by_four(out, start, factor, d, z, 0, kFirstVectorRow);
    const int rest = vector_rows(out, start, factor, d, z, kFirstVectorRow);
    rows_by_four(out, start, factor, d, z, rest, d);
}

inline void product_avx2(double *out, const double *start, const double *factor, int d,
                         const double *z)
{
    product_by<vector_rows_avx2>(out, start, factor, d, z);
}

inline void product_avx512(double *out, const double *start, const double *factor, int d,
                           const double *z)
{
    product_by<vector_rows_avx512>(out, start, factor, d, z);
}

// Without AVX2: four rows at a time in scalar code.
inline void product_baseline(double *out, const double *start, const double *factor, int d,
                             const double *z)
{
    rows_by_four(out, start, factor, d, z, 0, d);
}

}  // namespace lower_factor_product

// out = start + T z, start a vector of d elements or nullptr for zeros; the
// widest vectors the processor has. All paths give the same bits.
inline void multiply_lower_factor(double *out, const double *start, const double *factor, int d,
                                  const double *z)
{
    namespace product = lower_factor_product;
    // Small products go straight to scalar code, without the look at the
    // processor.
    if (d - product::kFirstVectorRow < 8)
        product::product_baseline(out, start, factor, d, z);
    else if (__builtin_cpu_supports("avx512f"))
        product::product_avx512(out, start, factor, d, z);
    else if (__builtin_cpu_supports("avx2"))
        product::product_avx2(out, start, factor, d, z);
    else
        product::product_baseline(out, start, factor, d, z);
}

}  // namespace variates_internal

#endif
