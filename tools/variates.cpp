// variates: draws pseudo-random variates of every distribution, design,
// vector and matrix of the library from the command line, with full
// precision: one number, or one vector or matrix row, per line.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "distributions.h"
#include "histogram.h"
#include "output.h"
#include "variates.h"

namespace {

// The options every subcommand shares.
struct Run {
    long long count = 1;
    int seed = 1;
    std::string format = "text";
    bool histogram = false;
};

// Draws one item at a time, so that a run of any length holds one item only.
void execute(const Run &run, const Sampler &sampler)
{
    setseedrng(run.seed);
    if (run.histogram) {
        print_histogram([&sampler] {
            double x;
            sampler.draw(&x);
            return x;
        }, run.count, sampler.integer);
        return;
    }
    std::vector<double> item(static_cast<std::size_t>(sampler.rows) * sampler.columns);
    Writer writer(parse_format(run.format), sampler.shape, sampler.rows, sampler.columns);
    writer.begin();
    for (long long i = 0; i < run.count; ++i) {
        sampler.draw(item.data());
        writer.draw(item.data());
    }
    writer.end();
}

}  // namespace

int main(int argc, char **argv)
{
    CLI::App app{"Draws pseudo-random variates: variates <distribution> [parameters] [-n COUNT] [--seed S].\n"
                 "Without --seed the stream starts from seed 1, rand()'s initial state.\n"
                 "`variates <distribution> --help` describes its parameters."};
    app.require_subcommand(1);
    app.failure_message([](const CLI::App *, const CLI::Error &e) {
        return std::string("variates: ") + e.what() + "\n";
    });
    Run run;

    add_distributions([&app, &run](const char *name, const char *description, Shape shape, Prepare prepare) {
        CLI::App *sub = app.add_subcommand(name, description);
        sub->add_option("-n,--count", run.count, "number of draws")
            ->check(CLI::NonNegativeNumber)->capture_default_str();
        sub->add_option("--seed", run.seed, "seed for the C library's rand()")->capture_default_str();
        CLI::Option *format = sub->add_option("--format", run.format, "output format")
                                  ->check(CLI::IsMember({"text", "csv", "json"}))->capture_default_str();
        if (shape == Shape::number)
            sub->add_flag("--histogram", run.histogram, "print a histogram of the sample instead")
                ->excludes(format);
        sub->callback([&run, prepare = std::move(prepare)] { execute(run, prepare()); });
        return sub;
    });

    if (argc > 1 && argv[1][0] != '-' &&
        app.get_subcommands([&argv](CLI::App *sub) { return sub->check_name(argv[1]); }).empty()) {
        std::fprintf(stderr, "variates: unknown distribution '%s' (variates --help lists them)\n", argv[1]);
        return 2;
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError &e) {
        return app.exit(e) == 0 ? 0 : 2;  // help is no failure
    } catch (const std::exception &e) {
        std::fprintf(stderr, "variates: %s\n", e.what());
        return 1;
    }
    return 0;
}
