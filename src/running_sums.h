// The search shared by the inversion generators that keep the running sums
// of their last parameters.
#ifndef VARIATES_RUNNING_SUMS_H
#define VARIATES_RUNNING_SUMS_H

namespace variates_internal {

// The first index k of sums[0..count) with !(u > sums[k]), or count if
// there is none; sums must not decrease. The halving goes by a conditional
// move, not a branch on u, so a random u costs no mispredicted branches.
inline int first_sum_not_below(const double *sums, int count, double u)
{
    const double *base = sums;
    while (count > 1) {
        const int half = count / 2;
        base = base[half] < u ? base + half : base;
        count -= half;
    }
    return static_cast<int>(base - sums) + (*base < u);
}

}  // namespace variates_internal

#endif
