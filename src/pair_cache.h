// The normal pair cache of simul_std_normal, for the state interface that
// saves and restores it with the generator.
#ifndef VARIATES_PAIR_CACHE_H
#define VARIATES_PAIR_CACHE_H

namespace variates_internal {

// The held variate, or a NaN while none is held (every polar variate is
// finite). The cache keeps it.
double held_normal();

// Holds `held`, or empties the cache for a NaN.
void hold_normal(double held);

}  // namespace variates_internal

#endif
