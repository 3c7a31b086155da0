// Discrete distribution from a probability vector, by inversion of the
// running sum with one uniform and a linear scan.
#include "variates.h"

#include "uniform_source.h"

namespace {

// The longest scan made in full, without a branch on the uniform.
constexpr int kBranchFreeSums = 8;

}  // namespace

void simul_discrete_distr(int *out, const double *probs, int K)
{
    // The uniform is drawn even when K <= 1, so every call costs one.
    const double u = variates_internal::draw_uniform();
    int category = 1;
    if (K > 1) {
        // Move on only while u >= running sum: a tie goes to the next
        // category, and a NaN sum stops the scan where it arose. The last
        // entry is never read; category K takes whatever is left.
        //
        // The category counts the leading sums that u passes. For a short
        // vector every sum is formed and compared with no branch on u, which
        // no predictor could learn; the sum then starts from 0.0 rather than
        // from the first entry, which changes only the sign of a zero, and no
        // comparison sees that. A longer vector is scanned only as far as u.
        const int sums = K - 1;
        if (sums <= kBranchFreeSums) {
            double running_sum = 0.0;
            int passing = 1;
            for (int i = 0; i < sums; ++i) {
                running_sum += probs[i];
                passing &= u >= running_sum;
                category += passing;
            }
        } else {
            double running_sum = probs[0];
            while (category < K && u >= running_sum) {
                ++category;
                if (category < K)
                    running_sum += probs[category - 1];
            }
        }
    }
    *out = category;
}

int discreterng(const double *probs, int K)
{
    int category;
    simul_discrete_distr(&category, probs, K);
    return category;
}
