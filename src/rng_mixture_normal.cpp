// Finite mixture of normals: the component by inversion of the running sum of
// its probabilities, then one polar-method standard normal scaled and shifted.
#include "variates.h"

void simul_mixture_normal(double *out, int K, const double *probs, const double *means,
                          const double *sds)
{
    // The component's uniform always comes before the normal's.
    int component;
    simul_discrete_distr(&component, probs, K);
    simul_std_normal(out);
    *out = sds[component - 1] * *out + means[component - 1];
}

double mixnormalrng(int K, const double *probs, const double *means, const double *sds)
{
    double x;
    simul_mixture_normal(&x, K, probs, means, sds);
    return x;
}
