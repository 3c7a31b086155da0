// Chi-squared variates with k degrees of freedom as the sum of k squared
// standard normals (the definition; Johnson, Kotz and Balakrishnan,
// Continuous Univariate Distributions, vol. 1, ch. 18).
#include "variates.h"

void simul_chi_squared(double *out, int k)
{
    // Summed one square at a time in draw order, from 0.0: no other order,
    // so the last bit is fixed.
    double sum = 0.0;
    for (int i = 0; i < k; ++i) {
        double z;
        simul_std_normal(&z);
        sum = z * z + sum;
    }
    *out = sum;
}
