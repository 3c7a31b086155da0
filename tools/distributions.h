// The tool's subcommands, one per distribution family of
// variates_functions.h, named as the family with hyphens for underscores.
#ifndef VARIATES_TOOLS_DISTRIBUTIONS_H
#define VARIATES_TOOLS_DISTRIBUTIONS_H

#include <functional>

#include "parameters.h"
#include "sampler.h"

// A subcommand: its options, and what checks their values (through
// variates_checks.hpp, throwing variates::parameter_error) and makes the
// sampler that draws from them.
struct Distribution {
    Parameters parameters;
    std::function<Sampler(const Parameters &)> prepare;
};

using AddDistribution = std::function<Distribution &(const char *name, const char *description)>;

void add_distributions(const AddDistribution &add);

#endif
