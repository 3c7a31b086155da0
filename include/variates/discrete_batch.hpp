// variates/discrete_batch.hpp: many categories drawn from one probability
// vector. (Placeholder: the scan itself, one call per draw.)
#ifndef VARIATES_DISCRETE_BATCH_HPP
#define VARIATES_DISCRETE_BATCH_HPP

#include <cstddef>
#include <vector>

#include "../variates.h"

namespace variates {

class discrete_table {
public:
    discrete_table(const double *probs, std::size_t K) : probs_(probs, probs + K) {}
    int draw() const { return discreterng(probs_.data(), static_cast<int>(probs_.size())); }

private:
    std::vector<double> probs_;
};

}  // namespace variates

#endif
