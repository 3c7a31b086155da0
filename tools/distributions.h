// The tool's subcommands: one per distribution, design, vector or matrix.
#ifndef VARIATES_TOOLS_DISTRIBUTIONS_H
#define VARIATES_TOOLS_DISTRIBUTIONS_H

#include <CLI/CLI.hpp>

#include <functional>

#include "sampler.h"

// Adds a subcommand whose parameters are checked, and its sampler built, by
// `prepare` once the command line is read; `run` then draws from it.
using Prepare = std::function<Sampler()>;
using AddSubcommand = std::function<CLI::App *(const char *name, const char *description,
                                               Shape shape, Prepare prepare)>;

void add_distributions(const AddSubcommand &add);

#endif
