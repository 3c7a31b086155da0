// Uniform direction on the unit sphere: d independent standard normals
// divided by their Euclidean norm (Muller, "A note on a method for
// generating points uniformly on n-dimensional spheres", CACM 2, 1959).
#include "variates.h"

#include <cmath>

void simul_uniform_direction(double *out, int d)
{
    if (d <= 0)
        return;
    double sum_of_squares;
    // All d draws exactly 0.0 have no direction (0/0): draw the whole
    // vector again.
    do {
        sum_of_squares = 0.0;
        for (int i = 0; i < d; ++i) {
            simul_std_normal(&out[i]);
            sum_of_squares += out[i] * out[i];
        }
    } while (sum_of_squares == 0.0);
    const double norm = std::sqrt(sum_of_squares);
    // Divide each element; a reciprocal would change the last bit.
    for (int i = 0; i < d; ++i)
        out[i] = out[i] / norm;
}
