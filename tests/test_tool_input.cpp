// The variates tool against hostile input: writes that fail, numbers written
// every wrong way, parameters the library would answer with NaN, an error
// line or hours of work, options out of place, and histogram options.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "scripted_rand.h"
#include "test_tool_runner.h"
#include "variates.h"

namespace {

std::string format(double x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

int lines_in(const std::string &text)
{
    return int(std::count(text.begin(), text.end(), '\n'));
}

// A refusal: status 2, nothing drawn or printed, one line naming the rule.
void expect_refused(const std::string &arguments, const std::string &says)
{
    const Result result = run_tool(arguments);
    EXPECT_EQ(result.status, 2) << arguments << ": " << result.err;
    EXPECT_EQ(result.out, "") << arguments;
    EXPECT_NE(result.err.find(says), std::string::npos) << arguments << ": " << result.err;
    EXPECT_EQ(lines_in(result.err), 1) << arguments << ": " << result.err;
}

// The tool's exit status and standard error when bash runs it as
// `before variates arguments 2>file after`, with the status of the tool's
// side of a pipe.
Result run_in_shell(const std::string &before, const std::string &arguments,
                    const std::string &after)
{
    const std::string err =
        testing::TempDir() + "variates_shell." + std::to_string(getpid()) + ".err";
    const std::string command = "bash -c \"" + before + std::string(VARIATES_TOOL) + " " +
                                arguments + " 2>" + err + after + "; exit \\${PIPESTATUS[0]}\"";
    const int status = std::system(command.c_str());
    Result result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, "", slurp(err)};
    std::remove(err.c_str());
    return result;
}

}  // namespace

// ---- Every write is checked ----

TEST(ToolWrites, AFullDiskStopsTheRunWithAMessage)
{
    for (const char *arguments :
         {"normal -n 100000", "permutation --size 50 -n 10000 --format json",
          "wishart --dim 3 --df 3 -n 10000 --format csv", "normal -n 100 --histogram"}) {
        const Result result = run_in_shell("", arguments, " >/dev/full");
        EXPECT_EQ(result.status, 1) << arguments;
        EXPECT_EQ(result.err, "variates: cannot write the output: No space left on device\n")
            << arguments;
    }
}

// 10^8 draws take several seconds: a run that carried on after its reader
// left would end with status 0 and nothing said.
TEST(ToolWrites, AClosedPipeStopsTheRunAtOnceWhenSigpipeIsIgnored)
{
    const Result result =
        run_in_shell("trap '' PIPE; ", "normal -n 100000000", " | head -1 >/dev/null");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "variates: cannot write the output: Broken pipe\n");
}

// Help and the version sit in stdout's buffer until the tool ends: a write
// that fails there must not end with status 0.
TEST(ToolWrites, HelpAndTheVersionThatCannotBeWrittenFail)
{
    const struct {
        const char *redirection, *error;
    } outputs[] = {{" >/dev/full", "No space left on device"}, {" >&-", "Bad file descriptor"}};
    for (const char *arguments : {"--version", "--help", "normal --help"})
        for (const auto &output : outputs) {
            const Result result = run_in_shell("", arguments, output.redirection);
            EXPECT_EQ(result.status, 1) << arguments << output.redirection;
            EXPECT_EQ(result.err,
                      std::string("variates: cannot write the output: ") + output.error + "\n")
                << arguments << output.redirection;
        }
}

// ---- Numbers are read strictly, the same way everywhere ----

TEST(ToolNumbers, WholeNumbersAreDecimalAndMayBeWrittenAsReals)
{
    const std::string ten = run_tool("normal -n 10 --seed 4").out;
    ASSERT_EQ(lines_in(ten), 10);
    for (const char *count : {"010", "1e1", "10.0", "+10", "1.0e+1"}) {
        const Result result = run_tool(std::string("normal --seed 4 -n ") + count);
        EXPECT_EQ(result.status, 0) << count << ": " << result.err;
        EXPECT_EQ(result.out, ten) << count;
    }
    EXPECT_EQ(run_tool("permutation --size 1e1 --seed 4").out,
              run_tool("permutation --size 10 --seed 4").out);
}

TEST(ToolNumbers, MalformedNumbersAreRefusedNamingTheOption)
{
    struct Case {
        const char *arguments, *says;
    };
    const Case cases[] = {
        {"normal -n 99999999999999999999999", "--count must not exceed 9223372036854775807"},
        {"normal -n 1e30", "--count must not exceed 9223372036854775807"},
        {"normal -n 0x10", "--count must be a decimal number"},
        {"normal -n 2.5", "--count must be a whole number"},
        {"normal -n -1", "--count must be at least 0"},
        {"normal -n ''", "--count needs a value"},
        {"normal --mean ''", "--mean needs a value"},
        {"normal --mean ' 1'", "--mean must be a decimal number"},
        {"normal --mean 1x", "--mean must be a decimal number"},
        {"normal --mean 0x1p3", "--mean must be a decimal number"},
        {"normal --mean 1e400", "--mean must lie within the range of a double"},
        {"normal --mean -1e400", "--mean must lie within the range of a double"},
        {"normal --sd 1e-400", "--sd must be 0 or at least about 4.9e-324 in size"},
        {"normal --mean -1e-400", "--mean must be 0 or at least about 4.9e-324 in size"},
        {"normal --sd 2e-324",
         "--sd must be 0 or at least about 4.9e-324 in size"},  // below half the least
        {"normal -n 1e-999", "--count must be 0 or at least about 4.9e-324 in size"},
        {"discrete --probs 1e-400,1", "--probs must be 0 or at least about 4.9e-324 in size"},
        {"normal --mean nan", "--mean must be finite"},
        {"normal --mean .", "--mean must be a decimal number"},
        {"normal --mean 1e", "--mean must be a decimal number"},
        {"normal-mixture --probs 0.5,,0.5 --means 0,1 --sds 1,1",
         "--probs must not have an empty entry"},
        {"normal-mixture --probs 0.5,0.5, --means 0,1 --sds 1,1",
         "--probs must not have an empty entry"},
        {"normal-mixture --probs 0.5,0.5 --means 1,,2 --sds 1,1",
         "--means must not have an empty entry"},
        {"normal-mixture --probs 1 --means '' --sds 1", "--means must not have an empty entry"},
        {"discrete --probs 0.5 '' 0.5", "--probs must not have an empty entry"},
        {"normal --seed 4294967296", "--seed must lie in -2147483648..4294967295"},
        {"normal --seed -2147483649", "--seed must lie in -2147483648..4294967295"},
        {"chi-squared --df 2.5", "--df must be a whole number"},
        {"wishart --df 4.5 --dim 2", "--df must be a whole number"},
    };
    for (const Case &c : cases)
        expect_refused(c.arguments, c.says);
}

// A zero written with any exponent is 0; a subnormal is read as it is.
TEST(ToolNumbers, ZerosAndSubnormalsAreRead)
{
    const std::string zero = run_tool("normal --sd 0 --mean 2 -n 3").out;
    ASSERT_EQ(zero, "2\n2\n2\n");
    EXPECT_EQ(run_tool("normal --sd 0e-400 --mean 2 -n 3").out, zero);
    EXPECT_EQ(run_tool("normal --sd 0.000e-999 --mean 2 -n 3").out, zero);
    // -0 is read as -0.0, which a scale refuses as negative (as NumPy does).
    expect_refused("normal --sd -0.000e-999", "--sd must be finite and not negative");
    const Result subnormal = run_tool("uniform --from 0 --to 1e-310");
    EXPECT_EQ(subnormal.status, 0) << subnormal.err;
    const double x = std::strtod(subnormal.out.c_str(), nullptr);
    EXPECT_TRUE(x > 0 && x < 1e-310) << subnormal.out;
}

TEST(ToolNumbers, EverySubcommandReadsItsCountsAlike)
{
    const char *const options[] = {"permutation --size", "uniform-direction --dim",
                                   "binomial --trials",  "lhs-design --dims 2 --points",
                                   "chi-squared --df",   "integer --from"};
    struct Bad {
        const char *text, *says;
    };
    const Bad bad[] = {{"0x10", "must be a decimal number"},
                       {"''", "needs a value"},
                       {"1.5", "must be a whole number"},
                       {"99999999999999999999999", "must not exceed 9223372036854775807"}};
    for (const char *option : options)
        for (const Bad &b : bad)
            expect_refused(std::string(option) + " " + b.text, b.says);
}

TEST(ToolNumbers, SeedsTakeAll32BitsAsTheLibrarysIntSeed)
{
    for (const long long seed :
         {-2147483648LL, -1LL, 0LL, 2147483647LL, 2147483648LL, 4294967295LL}) {
        scripted::empty_pair_cache();
        setseedrng(static_cast<int>(static_cast<unsigned int>(seed)));
        std::string expected = format(uniformrng()) + "\n";
        expected += format(uniformrng()) + "\n";
        const Result result = run_tool("uniform -n 2 --seed " + std::to_string(seed));
        EXPECT_EQ(result.status, 0) << seed << ": " << result.err;
        EXPECT_EQ(result.out, expected) << seed;
    }
}

// ---- The Wishart family asks for a whole nu that gives the Wishart law ----

TEST(ToolWishart, RefusesDegreesOfFreedomThatDoNotGiveTheLaw)
{
    for (const char *family : {"wishart-factor", "wishart", "inverse-wishart"}) {
        const std::string name = family;
        expect_refused(name + " --dim 2 --df 2.5",
                       "--df must be a whole number (the generator draws Wishart(floor(nu)))");
        expect_refused(name + " --dim 2 --df inf", "--df must be a whole number");
        expect_refused(name + " --dim 1 --df 2147483647", "--df must be below 2147483647");
    }
    for (const char *family : {"wishart-factor", "wishart"})
        expect_refused(std::string(family) + " --dim 3 --df 1",
                       "--df must be at least 2 (the dimension less 1) for the Wishart law");
    for (const char *df : {"1", "2"})
        expect_refused(std::string("inverse-wishart --dim 3 --df ") + df,
                       "--df must be at least the dimension 3");
    // nu = n - 1 is the singular Wishart law, which the generator gives.
    EXPECT_EQ(run_tool("wishart --dim 3 --df 2").status, 0);
}

// ---- What the library would answer with NaN, an error line or hours ----

TEST(ToolRefusals, ParametersWithoutAnAnswerAreRefusedBeforeDrawing)
{
    expect_refused("truncated-normal --lower inf --upper inf",
                   "--upper must not equal --lower at infinity");
    expect_refused("truncated-normal --lower=-inf --upper=-inf",
                   "--upper must not equal --lower at infinity");
    expect_refused("inverse-wishart --df 3 --scale-factor 1,0,0,0",
                   "--scale-factor must have a non-zero diagonal");
    expect_refused("inverse-wishart --df 3 --scale 1,1,1,1", "--scale must be positive definite");
    expect_refused("wishart --df 3 --scale 1,2,2,1", "--scale must be positive semi-definite");
    expect_refused("wishart --df 3 --scale 1,0,0", "--scale needs n * n values");
}

TEST(ToolRefusals, DrawsOfHoursAreRefusedWithTheEstimate)
{
    expect_refused("inverse-wishart --dim 1000 --df 2147483646",
                   "--df asks for 2.1e+12 normal variates per draw, about 18 hours");
    expect_refused("wishart --dim 100 --df 1e9", "draws estimated above 10 minutes are refused");
    // A chi-squared draw is at most 2^31 - 1 normals, about a minute.
    EXPECT_EQ(run_tool("chi-squared --df 2147483647 -n 0").status, 0);
}

// An interval as wide as the doubles: b - a overflows. Whatever the library
// gives, the tool never prints a value outside [a, b].
TEST(ToolRefusals, WideIntervalsGiveAFiniteValueOrStop)
{
    scripted::empty_pair_cache();
    setseedrng(1);
    double x;
    simul_cont_uniform(&x, -1e308, 1e308);
    const Result result = run_tool("uniform --from -1e308 --to 1e308");
    if (std::isfinite(x)) {
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, format(x) + "\n");
        EXPECT_TRUE(x >= -1e308 && x <= 1e308) << x;
    } else {
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err,
                  "variates: draw 1 is not finite: the library cannot answer these parameters in "
                  "double precision\n");
    }
}

// M = C^-1 C^-T overflows for a scale of 1e-200 I: whichever LAPACK, the
// draw is not printed, and no error line of the library lands on stdout.
TEST(ToolRefusals, ADrawTheLibraryCannotAnswerStopsTheRunOnStandardError)
{
    const Result result = run_tool("inverse-wishart --df 10 --scale-factor 1e-200,0,0,1e-200 -n 3");
    EXPECT_EQ(result.status, 1) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err.rfind("variates: draw 1 ", 0), 0u) << result.err;
    EXPECT_EQ(lines_in(result.err), 1) << result.err;
}

// ---- Options anywhere, the version, and a missing distribution ----

TEST(ToolCommandLine, SharedOptionsGoBeforeOrAfterTheDistribution)
{
    const std::string after = run_tool("normal --mean 3 -n 5 --seed 8 --format csv").out;
    EXPECT_EQ(lines_in(after), 6);
    EXPECT_EQ(run_tool("-n 5 normal --mean 3 --seed 8 --format csv").out, after);
    EXPECT_EQ(run_tool("-n 5 --seed 8 --format csv normal --mean 3").out, after);
    expect_refused("--mean 3 normal -n 5",
                   "--mean belongs to a distribution: give it after the distribution's name");
    expect_refused("--seeed 3 normal", "--seeed");  // no option of any distribution
    expect_refused("-n 5", "name a distribution");
    expect_refused("nomral -n 5", "unknown distribution 'nomral'");
}

TEST(ToolCommandLine, VersionIsTheHeadersString)
{
    const Result result = run_tool("--version");
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.out, std::string("variates ") + VARIATES_VERSION_STRING + "\n");
}

// ---- Histograms ----

namespace {

struct Bar {
    std::string label;
    long long count;
};

// Labels are "[a, b)" or "[a, b]", a value, or "below x" and "above x".
std::vector<Bar> bars(const std::string &histogram)
{
    std::vector<Bar> found;
    std::istringstream lines(histogram);
    std::string line;
    while (std::getline(lines, line)) {
        std::size_t end = line.find(' ');
        if (line[0] == '[')
            end = line.find_first_of(")]") + 1;
        else if (line.rfind("below ", 0) == 0 || line.rfind("above ", 0) == 0)
            end = line.find(' ', 6);
        found.push_back({line.substr(0, end), std::stoll(line.substr(end))});
    }
    return found;
}

long long total(const std::vector<Bar> &found)
{
    long long sum = 0;
    for (const Bar &b : found)
        sum += b.count;
    return sum;
}

}  // namespace

TEST(ToolHistogram, TakesBinsAndARangeWithTheTextFormat)
{
    const Result result =
        run_tool("normal -n 2000 --format text --histogram --bins 4 --range -1,1");
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<Bar> found = bars(result.out);
    ASSERT_EQ(found.size(), 6u) << result.out;
    EXPECT_EQ(found[0].label, "[-1, -0.5)");
    EXPECT_EQ(found[3].label, "[0.5, 1]");
    EXPECT_EQ(found[4].label, "below -1");
    EXPECT_EQ(found[5].label, "above 1");
    EXPECT_EQ(total(found), 2000);

    // The counts are those of the sample the tool would print.
    scripted::empty_pair_cache();
    setseedrng(1);
    long long inside = 0;
    for (int i = 0; i < 2000; ++i) {
        const double x = normalrng();
        inside += x >= -1 && x <= 1;
    }
    EXPECT_EQ(found[0].count + found[1].count + found[2].count + found[3].count, inside);

    const std::vector<Bar> integers =
        bars(run_tool("integer --from 1 --to 100 -n 1000 --histogram --bins 10").out);
    EXPECT_EQ(integers.size(), 10u);
    EXPECT_EQ(total(integers), 1000);
}

// Over the sample's whole range, a Cauchy sample of 10^4 puts nearly every
// draw into one or two of the 20 bins; the default range shows its body.
TEST(ToolHistogram, HeavyTailsDoNotSqueezeTheBodyIntoOneBin)
{
    const Result result = run_tool("cauchy -n 10000 --histogram");
    ASSERT_EQ(result.status, 0) << result.err;
    const std::vector<Bar> found = bars(result.out);
    EXPECT_EQ(total(found), 10000);
    ASSERT_GE(found.size(), 20u);
    long long largest = 0;
    for (std::size_t i = 0; i < 20; ++i)
        largest = std::max(largest, found[i].count);
    EXPECT_LT(largest, 3000) << result.out;  // about 2000 near the median when binned over [-7, 7]
    EXPECT_EQ(found[20].label.rfind("below ", 0), 0u) << result.out;
}

// Over [-1.7e308, 1.7e308] x - lower overflows for half the draws: each of
// the 20 bins still holds its twentieth of a uniform sample, 5000 give or
// take 350 (five standard deviations), between finite edges.
TEST(ToolHistogram, ARangeWiderThanTheDoublesIsBinnedAsTheUniformLawSays)
{
    for (const char *range : {"", " --range -1.7e308,1.7e308"}) {
        const Result result = run_tool(
            std::string("uniform --from -1.7e308 --to 1.7e308 -n 100000 --histogram") + range);
        ASSERT_EQ(result.status, 0) << range << ": " << result.err;
        const std::vector<Bar> found = bars(result.out);
        ASSERT_EQ(found.size(), 20u) << range << ":\n" << result.out;
        for (const Bar &bar : found) {
            double from = NAN, to = NAN;
            EXPECT_EQ(std::sscanf(bar.label.c_str(), "[%lf, %lf", &from, &to), 2) << bar.label;
            EXPECT_TRUE(std::isfinite(from) && std::isfinite(to) && from < to)
                << range << ": " << bar.label;
            EXPECT_NEAR(bar.count, 5000, 350) << range << ": " << bar.label;
        }
        EXPECT_EQ(total(found), 100000) << range;
    }
}

TEST(ToolHistogram, RefusesOptionsThatDoNotApply)
{
    expect_refused("normal --bins 5", "--bins goes with --histogram");
    expect_refused("normal --range 0,1", "--range goes with --histogram");
    expect_refused("normal --histogram --bins 0", "--bins must be at least 1");
    expect_refused("normal --histogram --range 1,1", "--range needs LO below HI");
    expect_refused("normal --histogram --range 1", "--range needs two numbers, LO,HI");
    expect_refused("normal --histogram --range 0,inf", "--range must hold finite entries");
    expect_refused("normal --histogram --format csv", "--format must be text with --histogram");
    expect_refused("uniform-direction --dim 2 --histogram",
                   "--histogram needs a distribution of single numbers");
}

// ---- Mixture components: identity by default, covariances factored ----

TEST(ToolMixture, ComponentsTakeTheIdentityOrTheFactorsOfTheirCovariances)
{
    const double probs[] = {0.5, 0.5}, means[] = {0, 0, 10, 10};
    const double identities[] = {1, 0, 0, 1, 1, 0, 0, 1};
    const double factors[] = {2, 0, 0.5, 1.5,
                              1, 0, 0,   3};  // of the covariances 4,1,1,2.5 and 1,0,0,9
    struct Case {
        const char *arguments;
        const double *factors;
    };
    for (const Case &c : {Case{"", identities}, Case{" --covs 4,1,1,2.5,1,0,0,9", factors}}) {
        scripted::empty_pair_cache();
        setseedrng(6);
        std::string expected;
        for (int i = 0; i < 3; ++i) {
            std::vector<double> out(2), work(2);
            simul_mixture_mult_normal(out.data(), 2, probs, means, c.factors, 2, work.data());
            expected += format(out[0]) + " " + format(out[1]) + "\n";
        }
        const std::string arguments = std::string("multivariate-normal-mixture --dim 2 --probs "
                                                  "0.5,0.5 --means 0,0,10,10 -n 3 --seed 6") +
                                      c.arguments;
        const Result result = run_tool(arguments);
        EXPECT_EQ(result.status, 0) << arguments << ": " << result.err;
        EXPECT_EQ(result.out, expected) << arguments;
    }
}
