// variates: draws pseudo-random variates from the command line and prints
// them one per line with full precision.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <functional>
#include <string>

#include "variates.h"

namespace {

struct Run {
    long long count = 1;
    int seed = 1;
    bool seeded = false;
};

void print(double x) { std::printf("%.17g\n", x); }
void print(int k) { std::printf("%d\n", k); }

// Adds a subcommand drawing `count` values with `draw` after the shared
// options have been read.
template <typename Draw>
CLI::App *add_distribution(CLI::App &app, Run &run, const std::string &name,
                           const std::string &description, Draw draw)
{
    CLI::App *sub = app.add_subcommand(name, description);
    sub->add_option("-n,--count", run.count, "number of variates to draw")
        ->check(CLI::NonNegativeNumber);
    sub->add_option("--seed", run.seed, "seed for the C library's rand()")
        ->each([&run](const std::string &) { run.seeded = true; });
    sub->callback([&run, draw] {
        if (run.seeded)
            setseedrng(run.seed);
        for (long long i = 0; i < run.count; ++i)
            print(draw());
    });
    return sub;
}

struct Parameters {
    double from = 0.0, to = 1.0;
    double mean = 0.0, sd = 1.0;
    int first = 1, last = 6;
};

}  // namespace

int main(int argc, char **argv)
{
    CLI::App app{"Draws pseudo-random variates, one per line.\n"
                 "Without --seed the stream starts from rand()'s initial state (seed 1)."};
    app.require_subcommand(1);
    Run run;
    Parameters p;

    CLI::App *uniform = add_distribution(app, run, "uniform", "continuous uniform on (from, to)", [&p] {
        double x;
        simul_cont_uniform(&x, p.from, p.to);
        return x;
    });
    uniform->add_option("--from", p.from, "lower end")->capture_default_str();
    uniform->add_option("--to", p.to, "upper end")->capture_default_str();

    CLI::App *normal = add_distribution(app, run, "normal", "normal with mean and standard deviation", [&p] {
        double x;
        simul_normal(&x, p.mean, p.sd);
        return x;
    });
    normal->add_option("--mean", p.mean, "mean")->capture_default_str();
    normal->add_option("--sd", p.sd, "standard deviation")->capture_default_str();

    CLI::App *integer = add_distribution(app, run, "integer", "integer uniform on from..to",
                                         [&p] { return integerrng(p.first, p.last); });
    integer->add_option("--from", p.first, "smallest value")->capture_default_str();
    integer->add_option("--to", p.last, "largest value")->capture_default_str();

    CLI11_PARSE(app, argc, argv);
    return 0;
}
