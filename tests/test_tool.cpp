// The variates tool, run as a program: its numbers are the library's for the
// same seed, its formats, its histogram, its help and its refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "scripted_rand.h"
#include "test_tool_runner.h"
#include "variates.h"
#include "variates/families.hpp"

namespace {

// Seventeen significant digits are enough to tell any two doubles apart, so equal text means equal
// values; 0.1 becomes 0.10000000000000001. The longest result has 24 characters, such as a
// negative number with a three-digit exponent, so 32 bytes hold it with its terminator.
std::string format(double x)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// The lines the tool should print: `draw` run after the tool's seeding, in a
// process whose pair cache starts empty like the tool's.
std::string expected_lines(int seed, int count, const std::function<std::string()> &draw)
{
    // The cache is emptied before the first line and not between lines. Normals come in pairs, and
    // the second line may use the one left over from the first, as it does in the tool.
    scripted::empty_pair_cache();
    setseedrng(seed);
    std::string lines;
    for (int i = 0; i < count; ++i)
        lines += draw() + "\n";
    return lines;
}

// Whole numbers may be passed as doubles: 6.0 prints as 6 under %.17g, so the integer samples
// below share this function. An empty vector gives an empty line.
std::string row(const std::vector<double> &values)
{
    std::string line;
    for (double x : values)
        line += (line.empty() ? "" : " ") + format(x);
    return line;
}

// Ties a command line to the library call that must print the same text. The arguments leave out
// the count and the seed, which the test appends.
struct DrawCase {
    const char *name;
    const char *arguments;
    std::function<std::string()> draw;
};

std::ostream &operator<<(std::ostream &os, const DrawCase &c)
{
    return os << c.name;
}

// The same numbers as in the argument strings of the mixture and discrete rows. Both have to
// change together, or the tool and the library would be asked for different distributions.
const double kProbs[] = {0.2, 0.5, 0.3};
const double kMeans[] = {-1.0, 0.0, 4.0};
const double kSds[] = {1.0, 0.5, 2.0};

// Turns a generator that writes one double through a pointer into a function that returns the
// printed text, the form DrawCase needs. whole() does the same for an int.
template <typename Draw>
std::function<std::string()> real(Draw draw)
{
    return [draw] {
        double x;
        draw(&x);
        return format(x);
    };
}

template <typename Draw>
std::function<std::string()> whole(Draw draw)
{
    return [draw] {
        int k;
        draw(&k);
        return std::to_string(k);
    };
}

// Parameters appear twice in a row, as text for the tool and as arguments for the library. The two
// cauchy rows also fix the defaults: without options the tool must print what simul_std_cauchy
// gives.
const DrawCase kDraws[] = {
    {"uniform", "uniform --from -2 --to 5",
     real([](double *x) { simul_cont_uniform(x, -2.0, 5.0); })},
    {"integer", "integer --from -3 --to 40", whole([](int *k) { simul_discr_uniform(k, -3, 40); })},
    {"normal", "normal --mean 3 --sd 2", real([](double *x) { simul_normal(x, 3.0, 2.0); })},
    {"truncated_normal", "truncated-normal --mean 1 --sd 2 --lower 0.5 --upper 4",
     real([](double *x) { simul_2sdtranc_normal(x, 1.0, 2.0, 0.5, 4.0); })},
    {"normal_mixture", "normal-mixture --probs 0.2,0.5,0.3 --means -1,0,4 --sds 1,0.5,2",
     real([](double *x) { simul_mixture_normal(x, 3, kProbs, kMeans, kSds); })},
    {"gamma", "gamma --shape 0.4 --rate 2", real([](double *x) { simul_gamma(x, 0.4, 2.0); })},
    {"inverse_gamma", "inverse-gamma --shape 3 --scale 2",
     real([](double *x) { simul_inv_gamma(x, 3.0, 2.0); })},
    {"beta", "beta --a 2 --b 5", real([](double *x) { simul_beta(x, 2.0, 5.0); })},
    {"gen_beta", "generalised-beta --a 2 --b 5 --lower -1 --upper 3",
     real([](double *x) { simul_gen_beta(x, 2.0, 5.0, -1.0, 3.0); })},
    {"chi_squared", "chi-squared --df 3", real([](double *x) { simul_chi_squared(x, 3); })},
    {"exponential", "exponential --rate 0.5", real([](double *x) { simul_exponential(x, 0.5); })},
    {"cauchy", "cauchy --location 1 --scale 3", real([](double *x) { simul_cauchy(x, 1.0, 3.0); })},
    {"std_cauchy", "cauchy", real([](double *x) { simul_std_cauchy(x); })},
    {"discrete", "discrete --probs 0.2 0.5 0.3",
     whole([](int *k) { simul_discrete_distr(k, kProbs, 3); })},
    {"binomial", "binomial --trials 30 --prob 0.4",
     whole([](int *k) { simul_binomial(k, 30, 0.4); })},
    {"poisson", "poisson --mean 20", whole([](int *k) { simul_poisson(k, 20.0); })},
    {"permutation", "permutation --size 6",
     [] {
         std::vector<int> a(6);
         // The shuffle works in place, so the starting order 1 to 6 is part of the expected
         // result.
         std::iota(a.begin(), a.end(), 1);
         simul_permutation(a.data(), 6);
         return row(std::vector<double>(a.begin(), a.end()));
     }},
    {"ordered_sample", "ordered-sample --population 50 --size 4",
     [] {
         std::vector<int> a(4);
         simul_indices_ordered_sample_no_replacement(a.data(), 50, 4);
         return row(std::vector<double>(a.begin(), a.end()));
     }},
    {"sample", "sample --population 50 --size 4",
     [] {
         std::vector<int> a(4);
         simul_indices_sample_no_replacement(a.data(), 50, 4);
         return row(std::vector<double>(a.begin(), a.end()));
     }},
    {"mvnormal", "multivariate-normal --mean 1,2 --factor 2,0,0.5,1.5",
     [] {
         // The factor is lower triangular, row by row: first row 2, 0 and second row 0.5, 1.5. The
         // command gives no --dim, so the tool has to take the dimension from the two means.
         const double mean[] = {1.0, 2.0}, factor[] = {2.0, 0.0, 0.5, 1.5};
         std::vector<double> out(2), work(2);
         simul_mult_normal(out.data(), mean, factor, 2, work.data());
         return row(out);
     }},
    {"mvnormal_cov", "multivariate-normal --dim 2 --cov 4,1,1,2.5",
     [] {
         // Multiplied by its transpose this gives 2 * 2 = 4, 2 * 0.5 = 1 and 0.5 * 0.5 + 1.5 * 1.5
         // = 2.5, the matrix given to --cov. These values are exact in binary, so the text can
         // match to the last digit. No mean is given, hence the zero-mean function.
         const double factor[] = {2.0, 0.0, 0.5, 1.5};  // the Cholesky factor of the covariance
         std::vector<double> out(2), work(2);
         simul_mult_normal_zero_mean(out.data(), factor, 2, work.data());
         return row(out);
     }},
    {"mvnormal_mixture",
     "multivariate-normal-mixture --dim 2 --probs 0.5,0.5 --means 0,0,10,10 --factors "
     "1,0,0,1,2,0,1,3",
     [] {
         // Both arrays are laid out one component after the other: means (0, 0) and (10, 10), then
         // two blocks of four numbers, the identity and the factor with rows 2, 0 and 1, 3.
         const double probs[] = {0.5, 0.5}, means[] = {0, 0, 10, 10},
                      factors[] = {1, 0, 0, 1, 2, 0, 1, 3};
         std::vector<double> out(2), work(2);
         simul_mixture_mult_normal(out.data(), 2, probs, means, factors, 2, work.data());
         return row(out);
     }},
    {"direction", "uniform-direction --dim 3",
     [] {
         std::vector<double> out(3);
         simul_uniform_direction(out.data(), 3);
         return row(out);
     }},
};

}  // namespace

class ToolDraws : public testing::TestWithParam<DrawCase> {};

TEST_P(ToolDraws, PrintsTheLibrarysVariatesWithFullPrecision)
{
    const DrawCase &c = GetParam();
    // The count and seed here must be the ones given to expected_lines below. With four draws, a
    // generator that keeps a normal from one call to the next has to carry it over between printed
    // lines.
    const Result result = run_tool(std::string(c.arguments) + " -n 4 --seed 77");
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected_lines(77, 4, c.draw));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ToolDraws, testing::ValuesIn(kDraws),
                         [](const testing::TestParamInfo<DrawCase> &info) {
                             // Test names allow letters, digits and underscores, which is why the
                             // rows have names such as inverse_gamma beside the hyphenated
                             // subcommands.
                             return std::string(info.param.name);
                         });

namespace {

// Matrix draws print one row per line, an empty line between matrices.
std::string matrix_lines(int seed, int count, int rows,
                         const std::function<std::vector<double>()> &draw)
{
    // The same start as in expected_lines: first the empty cache, then the seed, and neither again
    // between matrices.
    scripted::empty_pair_cache();
    setseedrng(seed);
    std::string lines;
    for (int i = 0; i < count; ++i) {
        const std::vector<double> m = draw();
        // The draw returns a flat vector, so the width follows from its length: 6 numbers in 3
        // rows are 2 columns. rows must be positive and divide the length.
        const std::size_t columns = m.size() / rows;
        // Each row already ends its line, so one more newline before a matrix makes the empty line
        // between two of them. The first matrix gets none.
        lines += i > 0 ? "\n" : "";
        for (int r = 0; r < rows; ++r)
            lines +=
                row(std::vector<double>(m.begin() + r * columns, m.begin() + (r + 1) * columns)) +
                "\n";
    }
    return lines;
}

// Lower factor of the scale matrix 4, 1, 1, 2.5. The rows below give the tool either this factor
// or that matrix, and both forms must lead to the same draws.
const double kScale[] = {2.0, 0.0, 0.5, 1.5};

// The printed text with each number replaced by '#', and the numbers.
struct PrintedNumbers {
    std::string layout;
    std::vector<double> values;
};

PrintedNumbers split_numbers(const std::string &text)
{
    PrintedNumbers printed;
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == ' ' || text[i] == '\n') {
            printed.layout += text[i++];
            continue;
        }
        const std::size_t end = text.find_first_of(" \n", i);
        printed.values.push_back(std::strtod(text.substr(i, end - i).c_str(), nullptr));
        printed.layout += '#';
        // Stops at the separator, not behind it, so that the next pass copies it into the layout.
        // Text that ends without a separator sets i to the length and ends the loop.
        i = end == std::string::npos ? text.size() : end;
    }
    return printed;
}

// The Wishart matrices pass through BLAS, and the kernel a BLAS picks for
// the CPU it sees may round differently in the tool's process than in this
// one (under valgrind, which reports another CPU, it may): the same layout,
// and numbers that agree to BLAS rounding, relative to the largest of them.
void expect_equal_to_blas_rounding(const std::string &actual, const std::string &expected,
                                   const char *what)
{
    const PrintedNumbers got = split_numbers(actual), want = split_numbers(expected);
    // Has to come before the loop below, which indexes got.values by the length of want.values. A
    // failure leaves this function only; the caller goes on with its next case.
    ASSERT_EQ(got.layout, want.layout) << what;
    // The tolerance is taken from the largest number because a small entry may be the difference
    // of larger ones and carry their rounding. With a largest entry of 8, every number may be off
    // by 8e-12.
    double largest = 0.0;
    for (double x : want.values)
        largest = std::max(largest, std::fabs(x));
    for (std::size_t k = 0; k < want.values.size(); ++k)
        EXPECT_NEAR(got.values[k], want.values[k], 1e-12 * largest) << what << ", number " << k;
}

}  // namespace

TEST(ToolMatrices, DesignsAndWishartMatricesComeRowByRow)
{
    // rows cuts the flat result into lines, and through_blas chooses between comparison within
    // rounding and comparison of the exact text.
    struct MatrixCase {
        const char *arguments;
        int rows;
        bool through_blas;
        std::function<std::vector<double>()> draw;
    };
    const MatrixCase cases[] = {
        {"lhs-design --points 3 --dims 2", 3, false,
         [] {
             std::vector<double> x(6);
             std::vector<int> p(3);
             generate_LHS_design(x.data(), 3, 2, p.data());
             return x;
         }},
        {"large-lhs-design --points 3 --dims 2", 3, false,
         [] {
             std::vector<double> x(6);
             // One entry per point and dimension, 3 * 2 = 6, where the plain design above needs
             // one entry per point.
             std::vector<int> p(6);
             generate_large_LHS_design(x.data(), 3, 2, p.data());
             return x;
         }},
        {"wishart --df 4 --scale-factor 2,0,0.5,1.5", 2, true,
         [] {
             std::vector<double> w(4), c(4);
             simul_wishart(w.data(), c.data(), kScale, 2, 122, 4.0);
             return w;
         }},
        {"wishart-factor --df 4 --scale 4,1,1,2.5", 2, true,
         [] {
             std::vector<double> c(4);
             simul_chol_wishart(c.data(), kScale, 2, 122, 4.0);
             return c;
         }},
        {"inverse-wishart --df 4 --scale-factor 2,0,0.5,1.5", 2, true,
         [] {
             std::vector<double> m(4), f(4);
             simul_invwishart(m.data(), f.data(), kScale, 2, 122, 4.0);
             return m;
         }},
        {"inverse-wishart --df 4 --scale-factor 2,0,0.5,1.5 --factor", 2, true,
         [] {
             // The same call as in the row before, returning the second buffer: --factor must
             // change what is printed, not what is drawn.
             std::vector<double> m(4), f(4);
             simul_invwishart(m.data(), f.data(), kScale, 2, 122, 4.0);
             return f;
         }},
    };
    for (const MatrixCase &c : cases) {
        const Result result = run_tool(std::string(c.arguments) + " -n 3 --seed 5");
        EXPECT_EQ(result.status, 0) << c.arguments << ": " << result.err;
        // Seed 5 and count 3 repeat the options in the command above.
        const std::string expected = matrix_lines(5, 3, c.rows, c.draw);
        if (c.through_blas)
            expect_equal_to_blas_rounding(result.out, expected, c.arguments);
        else
            EXPECT_EQ(result.out, expected) << c.arguments;
    }
}

TEST(ToolFormats, CsvAndJsonLayOutNumbersVectorsAndMatrices)
{
    // Equal bounds leave 3 as the one possible value, so the expected text needs no library call
    // and the layout alone is tested. For no draws at all, CSV still prints its header and JSON an
    // empty list.
    EXPECT_EQ(run_tool("integer --from 3 --to 3 -n 2 --format csv").out, "x\n3\n3\n");
    EXPECT_EQ(run_tool("integer --from 3 --to 3 -n 2 --format json").out, "[3,\n 3]\n");
    EXPECT_EQ(run_tool("integer -n 0 --format json").out, "[]\n");
    EXPECT_EQ(run_tool("discrete --probs 0,1 -n 0 --format csv").out, "x\n");
    // With one point the design is the next d uniforms.
    scripted::empty_pair_cache();
    // The four uniforms are drawn in one go: u[0] and u[1] are the first design, u[2] and u[3] the
    // second. This holds as long as shuffling a single point takes no draw.
    setseedrng(9);
    std::vector<std::string> u;
    for (int i = 0; i < 4; ++i)
        u.push_back(format(uniformrng()));
    // In CSV a matrix takes a leading column with the number of its draw, counted from 1. In JSON
    // it adds one more level of brackets than a vector does.
    EXPECT_EQ(run_tool("lhs-design --points 1 --dims 2 -n 2 --seed 9 --format csv").out,
              "draw,x1,x2\n1," + u[0] + "," + u[1] + "\n2," + u[2] + "," + u[3] + "\n");
    EXPECT_EQ(run_tool("lhs-design --points 1 --dims 2 -n 2 --seed 9 --format json").out,
              "[[[" + u[0] + ", " + u[1] + "]],\n [[" + u[2] + ", " + u[3] + "]]]\n");
    EXPECT_EQ(run_tool("permutation --size 1 -n 2 --format json").out, "[[1],\n [1]]\n");
    // The order of the two numbers is random, so the comparison stops after the six characters of
    // the header line.
    EXPECT_EQ(run_tool("permutation --size 2 -n 1 --format csv").out.substr(0, 6), "x1,x2\n");
}

TEST(ToolHistogram, CountsTheSameSampleItWouldPrint)
{
    const Result result = run_tool("integer --from 1 --to 4 -n 1000 --seed 3 --histogram");
    ASSERT_EQ(result.status, 0) << result.err;
    scripted::empty_pair_cache();
    setseedrng(3);
    long long counts[4] = {};
    for (int i = 0; i < 1000; ++i)
        ++counts[integerrng(1, 4) - 1];
    std::istringstream lines(result.out);
    for (int value = 1; value <= 4; ++value) {
        std::string label;
        // If the output ends early, the failed read of the label leaves count at -1, which no real
        // count equals.
        long long count = -1;
        lines >> label >> count;
        // Skips the rest of the line behind the count, so that the next label is read from the
        // start of a line.
        lines.ignore(1000, '\n');
        EXPECT_EQ(label, std::to_string(value));
        EXPECT_EQ(count, counts[value - 1]) << value;
    }
    // Nothing may follow the line for 4, so a fifth bin or a summary line fails the test.
    EXPECT_TRUE(lines.eof() || lines.peek() == EOF);
}

TEST(ToolHistogram, RealSamplesFallIntoTwentyBinsCoveringEveryDraw)
{
    // No seed is given, since the checks below hold for any sample: they look at the number of
    // bins and the sum of the counts.
    const Result result = run_tool("normal -n 5000 --histogram");
    ASSERT_EQ(result.status, 0) << result.err;
    std::istringstream lines(result.out);
    std::string line;
    int bins = 0;
    long long total = 0;
    while (std::getline(lines, line)) {
        ++bins;
        // The count follows the interval, which closes with ')' or, if the line has none, with
        // ']'. Cutting there keeps the bounds from being read as the count. A line with neither is
        // read from its start, because npos + 1 wraps to 0.
        std::istringstream fields(line.substr(
            line.find(')') == std::string::npos ? line.find(']') + 1 : line.find(')') + 1));
        long long count = 0;
        fields >> count;
        total += count;
    }
    EXPECT_EQ(bins, 20);
    // The largest draw lies on the upper edge of the last bin. Were that edge left open, the sum
    // would be short of 5000.
    EXPECT_EQ(total, 5000);
}

TEST(ToolErrors, BadParametersGetOneLineNamingThemAndNothingOnStandardOutput)
{
    struct ErrorCase {
        const char *arguments;
        const char *named;
    };
    // Among the less obvious rows, 1,2,2,1 is symmetric but has determinant 1 - 4 = -3, so it is
    // no covariance, and 1,0.5,0.4,1 is not symmetric. The probabilities 0.5,0.6 sum to 1.1. A bad
    // -n is reported under its long name --count.
    const ErrorCase cases[] = {
        {"normal --sd -1", "--sd"},
        {"normal --mean nan", "--mean"},
        {"normal --sd abc", "--sd"},
        {"normal -n -3", "--count"},
        {"normal --format xml", "--format"},
        {"uniform --from 2 --to 1", "--to"},
        {"integer --from 5 --to 2", "--to"},
        {"discrete --probs 0.5,0.6", "--probs"},
        {"discrete --probs -0.5,1.5", "--probs"},
        {"discrete", "--probs"},
        {"gamma --shape -1", "--shape"},
        {"gamma --rate 0", "--rate"},
        {"beta --a 1 --b -2", "--b"},
        {"truncated-normal --lower 2 --upper 1", "--upper"},
        {"normal-mixture --probs 0.5,0.5 --means 0 --sds 1,1", "--means"},
        {"chi-squared --df 0", "--df"},
        {"binomial --prob 1.5", "--prob"},
        {"poisson --mean -1", "--mean"},
        {"ordered-sample --population 3 --size 4", "--size"},
        {"sample --population 3 --size 4", "--size"},
        {"permutation --size -1", "--size"},
        {"lhs-design --points 2 --dims -1", "--dims"},
        {"multivariate-normal --mean 0,0 --cov 1,2,2,1", "--cov"},
        {"multivariate-normal --mean 0,0 --cov 1,0.5,0.4,1", "--cov"},
        {"multivariate-normal --mean 0,0 --factor 1,0,1", "--factor"},
        {"multivariate-normal-mixture --dim 2 --probs 1 --means 0,0 --factors 1,0", "--factors"},
        {"uniform-direction --dim 0", "--dim"},
        {"wishart --df 3 --scale 1,0,0", "--scale"},
        {"inverse-wishart --df 2 --dim 3", "--df"},
        {"histogram", "'histogram'"},
        {"lhs-design --points 2 --dims 2 --histogram", "--histogram"},
    };
    for (const ErrorCase &c : cases) {
        const Result result = run_tool(c.arguments);
        // Status 2 marks a refused command line. Standard output must stay empty so that a script
        // reading it never takes part of a message for data.
        EXPECT_EQ(result.status, 2) << c.arguments;
        EXPECT_EQ(result.out, "") << c.arguments;
        EXPECT_NE(result.err.find(c.named), std::string::npos) << c.arguments << ": " << result.err;
        // Exactly one newline: the message is a single, finished line, with no usage text after
        // it.
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1)
            << c.arguments << ": " << result.err;
    }
}

namespace {

namespace families = variates::families;

}  // namespace

TEST(ToolHelp, EveryFamilyHasItsSubcommandDescribingItsParameters)
{
    const Result overview = run_tool("--help");
    EXPECT_EQ(overview.status, 0);
    for (const families::family &family : families::kFamilies) {
        // Families with a null tool name have no subcommand and are left out in this direction of
        // the check.
        if (!family.tool)
            continue;
        const std::string name = family.tool;
        // The two spaces before and the space after make this match a whole entry. Otherwise gamma
        // would be found in inverse-gamma, and normal in normal-mixture.
        EXPECT_NE(overview.out.find("  " + name + " "), std::string::npos)
            << "family " << family.name << " not listed";
        const Result help = run_tool(name + " --help");
        EXPECT_EQ(help.status, 0) << "family " << family.name << " has no subcommand " << name
                                  << ": " << help.err;
        EXPECT_NE(help.out.find("--seed"), std::string::npos) << name;
        for (const families::parameter &p : family.parameters) {
            // A parameter without an option name in the tool cannot appear in its help.
            if (p.tool.name) {
                EXPECT_NE(help.out.find(p.tool.name), std::string::npos)
                    << name << " does not describe " << p.tool.name;
            }
        }
    }
    // And every subcommand listed is a family's.
    std::istringstream lines(overview.out.substr(overview.out.find("Subcommands:")));
    std::string line;
    // Drops the heading itself. The entries follow it, and the loop ends at the first line that is
    // not indented by two spaces.
    std::getline(lines, line);
    while (std::getline(lines, line) && line.rfind("  ", 0) == 0) {
        // Takes the text between the indent and the next space: in "  gamma  ..." that space is at
        // 7, so 5 characters from position 2 are the name.
        const std::string name = line.substr(2, line.find(' ', 2) - 2);
        EXPECT_NE(
            std::find_if(std::begin(families::kFamilies), std::end(families::kFamilies),
                         [&name](const families::family &f) { return f.tool && f.tool == name; }),
            std::end(families::kFamilies))
            << name << " is no family of the table";
    }
    // These two names are written out here, so the check does not depend on the table that the
    // loops above read.
    const Result gamma = run_tool("gamma --help");
    EXPECT_NE(gamma.out.find("--shape"), std::string::npos);
    EXPECT_NE(gamma.out.find("--rate"), std::string::npos);
}

// A sample held in memory would need 800 MB here; the tool keeps one draw.
TEST(ToolStreaming, LongRunsStartPrintingAtOnceInLittleMemory)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "AddressSanitizer needs more address space than the limit";
#endif
    // One BLAS thread: a threaded BLAS reserves stacks beyond the limit.
    const std::string command = "ulimit -v 400000; OPENBLAS_NUM_THREADS=1 " +
                                std::string(VARIATES_TOOL) +
                                " uniform -n 100000000 | head -n 3 | wc -l";
    // The limit is in units of 1024 bytes, about 410 MB, half of what 100000000 doubles need. head
    // leaves after three lines and closes the pipe, which ends the tool long before its last draw.
    // A tool that drew the whole sample first would hit the limit and print nothing.
    FILE *pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    int lines = 0;
    EXPECT_EQ(std::fscanf(pipe, "%d", &lines), 1);
    pclose(pipe);
    // The exit status of the pipeline is that of wc, so it says nothing about the tool; the number
    // of lines is what shows that it ran.
    EXPECT_EQ(lines, 3);
}
