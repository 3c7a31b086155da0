// variates: draws pseudo-random variates of every distribution, design,
// vector and matrix of the library from the command line, with full
// precision: one number, or one vector or matrix row, per line.
//
// Exit status: 0 on success; 2 for a command line or parameter refused
// before anything is drawn; 1 when the output cannot be written or the
// library cannot answer a draw; 128 + the signal's number when SIGINT,
// SIGTERM or SIGHUP stops the run at a whole draw.
#include <CLI/CLI.hpp>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <list>
#include <string>
#include <vector>

#include "distributions.h"
#include "histogram.h"
#include "output.h"
#include "reports.h"
#include "signals.h"
#include "variates.h"
#include "variates_checks.hpp"

namespace {

namespace checks = variates::checks;
using checks::require;

constexpr int kMostBins = 1000;

const char *const kCommonOptions =
    "-n, --seed, --format, --histogram, --bins and --range go before or after the distribution; "
    "variates --help describes them.\n";

// The options every subcommand shares, checked.
struct Run {
    long long count = 1;
    int seed = 1;
    Format format = Format::text;
    bool histogram = false;
    HistogramOptions bins;
};

void add_run_options(Parameters &p)
{
    p.option("-n,--count", "1", "number of draws");
    p.option("--seed", "1", "seed of the C library's rand(), -2147483648..4294967295");
    p.option("--format", "text", "output format: text, csv or json")->type_name("FORMAT");
    p.flag("--histogram",
           "print a histogram of the sample instead (distributions of single numbers)");
    p.option("--bins", "",
             "histogram bins (default 20, or one per value for integers spanning at most 50)");
    p.list("--range",
           "histogram range LO,HI (default: the sample's, cut at Q1 - 3 IQR and Q3 + 3 IQR)");
}

Format read_format(const std::string &text)
{
    if (text == "text")
        return Format::text;
    if (text == "csv")
        return Format::csv;
    require(text == "json", "--format", "must be text, csv or json");
    return Format::json;
}

HistogramOptions read_histogram_options(const Parameters &p, bool histogram)
{
    HistogramOptions bins;
    if (p.given("--bins")) {
        require(histogram, "--bins", "goes with --histogram");
        bins.bins = checks::size(p.whole("--bins"), "--bins", 1);
        require(bins.bins <= kMostBins, "--bins", "must not exceed " + std::to_string(kMostBins));
    }
    if (p.given("--range")) {
        require(histogram, "--range", "goes with --histogram");
        const std::vector<double> range = p.reals("--range");
        checks::same_length(range.size(), 2, "--range", "two numbers, LO,HI");
        checks::all_finite(range.data(), 2, "--range");
        require(range[0] < range[1], "--range", "needs LO below HI");
        bins.range_given = true;
        bins.lower = range[0];
        bins.upper = range[1];
    }
    return bins;
}

Run read_run(const Parameters &p, const Sampler &sampler)
{
    Run run;
    run.count = p.whole("--count");
    checks::at_least(run.count, 0, "--count");
    run.seed = checks::seed(p.whole("--seed"), "--seed");
    run.format = read_format(p.text("--format"));
    run.histogram = p.given("--histogram");
    if (run.histogram) {
        require(sampler.shape == Shape::number, "--histogram",
                "needs a distribution of single numbers, not of vectors or matrices");
        require(run.format == Format::text, "--format", "must be text with --histogram");
    }
    run.bins = read_histogram_options(p, run.histogram);
    return run;
}

// A draw the library could not answer stops the run before it is printed.
void check_draw(const std::vector<double> &values, long long drawn, const Sampler &sampler,
                LibraryReports &reports)
{
    const std::string draw = "draw " + std::to_string(drawn);
    if (sampler.library_may_report) {
        const std::string printed = reports.printed();
        if (!printed.empty())
            throw std::runtime_error(draw + " failed, the library says \"" + printed + "\"");
    }
    for (double x : values)
        if (!std::isfinite(x))
            throw std::runtime_error(draw +
                                     " is not finite: the library cannot answer these parameters "
                                     "in double precision");
}

// Draws one item at a time, so that a run of any length holds one item only.
// A stop asked for by a signal is looked for before each draw.
void execute(const Run &run, const Sampler &sampler)
{
    setseedrng(run.seed);
    LibraryReports reports;
    Output out(reports.data());
    std::vector<double> item(static_cast<std::size_t>(sampler.rows) * sampler.columns);
    long long drawn = 0;
    const auto draw = [&] {
        sampler.draw(item.data());
        check_draw(item, ++drawn, sampler, reports);
    };
    if (run.histogram) {
        print_histogram(
            out,
            [&] {
                draw();
                return item[0];
            },
            run.count, sampler.integer, run.bins);
        return;
    }
    Writer writer(out, run.format, sampler.shape, sampler.rows, sampler.columns);
    writer.begin();
    for (long long i = 0; i < run.count && stop_signal() == 0; ++i) {
        draw();
        writer.draw(item.data());
    }
    writer.end();
}

int fail(const std::string &what, int status)
{
    std::fprintf(stderr, "variates: %s\n", what.c_str());
    return status;
}

// Help and the version go through std::cout into C's stdout, whose buffer
// is written only here: a write that fails there fails the run as any other.
int finish_printed_text()
{
    try {
        Output(stdout).flush();
    } catch (const output_error &e) {
        return fail(e.what(), 1);
    }
    return 0;
}

// An option of a distribution given before it, as in `variates --mean 3
// normal`: the message says where it goes. Empty when there is none.
std::string misplaced_option(CLI::App &app, int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (!app.get_subcommands([&word](CLI::App *sub) { return sub->check_name(word); }).empty())
            return "";
        const std::string name = word.substr(0, word.find('='));
        const auto takes_it = [&name](CLI::App *sub) {
            return sub->get_option_no_throw(name) != nullptr;
        };
        if (name.rfind("--", 0) == 0 && !app.get_option_no_throw(name) &&
            !app.get_subcommands(takes_it).empty())
            return name + " belongs to a distribution: give it after the distribution's name";
    }
    return "";
}

}  // namespace

int main(int argc, char **argv)
{
    CLI::App app{"Draws pseudo-random variates: variates <distribution> [parameters] [-n COUNT] "
                 "[--seed S].\n"
                 "Without --seed the stream starts from seed 1, rand()'s initial state.\n"
                 "`variates <distribution> --help` describes its parameters."};
    app.footer(
        "Exit status: 0 on success, 2 for a refused command line (nothing is drawn), "
        "1 when the output cannot be written or a draw fails, 128 + the signal's number "
        "(130 for Ctrl-C) when SIGINT, SIGTERM or SIGHUP stops the run: the output then ends "
        "at a whole draw, a JSON array closed, and a histogram is not printed.\n");
    app.set_version_flag("--version", "variates " VARIATES_VERSION_STRING,
                         "print the version and exit");
    app.failure_message([](const CLI::App *, const CLI::Error &e) {
        return std::string("variates: ") + e.what() + "\n";
    });
    Parameters common(&app);
    add_run_options(common);

    std::list<Distribution> distributions;
    add_distributions(
        [&app, &distributions](const char *name, const char *description) -> Distribution & {
            CLI::App *sub = app.add_subcommand(name, description);
            sub->fallthrough();
            sub->footer(kCommonOptions);
            distributions.push_back(Distribution{Parameters(sub), {}});
            return distributions.back();
        });

    if (argc > 1 && argv[1][0] != '-' &&
        app.get_subcommands([&argv](CLI::App *sub) { return sub->check_name(argv[1]); }).empty()) {
        std::fprintf(stderr, "variates: unknown distribution '%s' (variates --help lists them)\n",
                     argv[1]);
        return 2;
    }
    const std::string misplaced = misplaced_option(app, argc, argv);
    if (!misplaced.empty())
        return fail(misplaced, 2);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError &e) {
        if (app.exit(e) != 0)
            return 2;
        return finish_printed_text();  // help and the version are no failure
    }
    const Distribution *chosen = nullptr;
    for (const Distribution &d : distributions)
        if (d.parameters.command()->parsed())
            chosen = &d;
    if (!chosen)
        return fail(
            "name a distribution, as in `variates normal -n 5` (variates --help lists them)", 2);

    Sampler sampler;
    Run run;
    try {
        sampler = chosen->prepare(chosen->parameters);
        run = read_run(common, sampler);
    } catch (const variates::parameter_error &e) {
        return fail(e.what(), 2);
    }
    stop_on_signals();
    try {
        execute(run, sampler);
    } catch (const output_error &e) {
        fail(e.what(), 1);
        std::_Exit(1);  // the buffered rest could not be written either
    } catch (const std::exception &e) {
        return fail(e.what(), 1);
    }
    return stop_signal() != 0 ? 128 + stop_signal() : 0;
}
