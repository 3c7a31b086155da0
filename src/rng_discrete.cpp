// Discrete distribution from a probability vector, by inversion of the
// running sum with one uniform and a linear scan.
#include "variates.h"

#include "uniform_source.h"

void simul_discrete_distr(int *out, const double *probs, int K)
{
    // The uniform is drawn even when K <= 1, so every call costs one.
    const double u = variates_internal::draw_uniform();
    int category = 1;
    if (K > 1) {
        // Move on only while u >= running sum: a tie goes to the next
        // category, and a NaN sum stops the scan where it arose. The last
        // entry is never read; category K takes whatever is left.
        double running_sum = probs[0];
        while (category < K && u >= running_sum) {
            ++category;
            if (category < K)
                running_sum += probs[category - 1];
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
