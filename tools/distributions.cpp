#include "distributions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string>
#include <vector>

#include "variates.h"
#include "variates.hpp"
#include "variates_checks.hpp"

namespace {

namespace checks = variates::checks;
using checks::require;

// ---- The tool's own limits: what one draw may hold and take ----

// A draw is held in memory whole: a permutation, a sample, a design or a
// matrix of at most 2^24 values (128 MiB of doubles).
constexpr long long kLargestDraw = 1LL << 24;
constexpr int kLargestDimension = 4096;  // a d x d matrix within kLargestDraw

int draw_size(long long values, const std::string &name, long long least = 1)
{
    const int size = checks::size(values, name, least);
    require(size <= kLargestDraw, name, "must not exceed " + std::to_string(kLargestDraw) +
                                            " (the tool holds one draw of at most 2^24 values)");
    return size;
}

int dimension(long long d, const std::string &name)
{
    const int size = checks::size(d, name, 1);
    require(size <= kLargestDimension, name,
            "must not exceed " + std::to_string(kLargestDimension) + " (a d x d matrix of at most 2^24 values)");
    return size;
}

// Draws that would run for longer than this, estimated from the standard
// normals they take at about 30 ns each, are refused before anything is
// drawn: nothing would be printed until the first of them is done.
constexpr double kSecondsPerNormal = 30e-9;
constexpr double kLongestDrawSeconds = 600;

std::string duration(double seconds)
{
    char text[64];
    if (seconds < 2 * 3600)
        std::snprintf(text, sizeof text, "%.0f minutes", seconds / 60);
    else if (seconds < 2 * 86400)
        std::snprintf(text, sizeof text, "%.0f hours", seconds / 3600);
    else
        std::snprintf(text, sizeof text, "%.0f days", seconds / 86400);
    return text;
}

void refuse_long_draws(double normals, const std::string &name)
{
    const double seconds = normals * kSecondsPerNormal;
    char count[32];
    std::snprintf(count, sizeof count, "%.2g", normals);
    require(seconds <= kLongestDrawSeconds, name,
            "asks for " + std::string(count) + " normal variates per draw, about " + duration(seconds) +
                "; draws estimated above 10 minutes are refused");
}

// ---- Samplers ----

Sampler number(std::function<double()> draw, bool integer = false)
{
    Sampler s;
    s.integer = integer;
    s.draw = [draw = std::move(draw)](double *out) { *out = draw(); };
    return s;
}

// A vector of `columns` values, or a matrix of `rows` rows, from whatever
// container `draw` returns.
template <typename Draw>
Sampler values_of(Shape shape, int rows, int columns, bool integer, Draw draw)
{
    Sampler s;
    s.shape = shape;
    s.rows = rows;
    s.columns = columns;
    s.integer = integer;
    s.draw = [draw = std::move(draw)](double *out) {
        const auto values = draw();
        std::copy(values.begin(), values.end(), out);
    };
    return s;
}

template <typename Draw>
Sampler vector_of(int columns, bool integer, Draw draw)
{
    return values_of(Shape::vector, 1, columns, integer, std::move(draw));
}

template <typename Draw>
Sampler matrix_of(int rows, int columns, Draw draw)
{
    return values_of(Shape::matrix, rows, columns, false, std::move(draw));
}

// The lower factor of a d x d matrix given either as a covariance (factored
// by the checks) or as a lower factor itself; the identity when neither is.
variates::Matrix lower_factor(const Parameters &p, int d, const std::string &covariance, const std::string &factor)
{
    if (p.given(factor)) {
        const std::vector<double> t = p.reals(factor);
        checks::same_length(t.size(), std::size_t(d) * d, factor, std::to_string(d * d) + " values (d * d), row by row");
        checks::lower_factor(t.data(), d, factor);
        return variates::Matrix(d, t);
    }
    if (p.given(covariance))
        return variates::Matrix(d, checks::covariance_factor(p.reals(covariance), d, covariance));
    return variates::Matrix::identity(d);
}

// ---- Univariate continuous ----

void add_uniform(const AddDistribution &add)
{
    Distribution &u = add("uniform", "continuous uniform between --from and --to");
    u.parameters.option("--from", "0", "lower end");
    u.parameters.option("--to", "1", "upper end");
    u.prepare = [](const Parameters &p) {
        const double from = p.real("--from"), to = p.real("--to");
        checks::interval(from, to, "--from", "--to");
        return number([from, to] { return variates::uniform(from, to); });
    };
}

void add_integer(const AddDistribution &add)
{
    Distribution &u = add("integer", "integer uniform on --from..--to");
    u.parameters.option("--from", "1", "smallest value");
    u.parameters.option("--to", "6", "largest value");
    u.prepare = [](const Parameters &p) {
        const long long from = p.whole("--from"), to = p.whole("--to");
        checks::integer_range(from, to, "--from", "--to");
        return number([from = int(from), to = int(to)] { return variates::integer(from, to); }, true);
    };
}

void add_normal(const AddDistribution &add)
{
    Distribution &n = add("normal", "normal with --mean and standard deviation --sd (polar method)");
    n.parameters.option("--mean", "0", "mean");
    n.parameters.option("--sd", "1", "standard deviation, >= 0");
    n.prepare = [](const Parameters &p) {
        const double mean = p.real("--mean"), sd = p.real("--sd");
        checks::finite(mean, "--mean");
        checks::non_negative(sd, "--sd");
        return number([mean, sd] { return variates::normal(mean, sd); });
    };
}

void add_truncated_normal(const AddDistribution &add)
{
    Distribution &t = add("truncated-normal", "normal with --mean and --sd restricted to [--lower, --upper]");
    t.parameters.option("--mean", "0", "mean of the normal before truncation");
    t.parameters.option("--sd", "1", "standard deviation before truncation, > 0");
    t.parameters.option("--lower", "-inf", "lower bound (may be -inf)");
    t.parameters.option("--upper", "inf", "upper bound (may be inf)");
    t.prepare = [](const Parameters &p) {
        const double mean = p.real("--mean"), sd = p.real("--sd");
        const double lower = p.real("--lower"), upper = p.real("--upper");
        checks::finite(mean, "--mean");
        checks::positive(sd, "--sd");
        checks::truncation(lower, upper, "--lower", "--upper");
        return number([=] { return variates::truncated_normal(mean, sd, lower, upper); });
    };
}

void add_normal_mixture(const AddDistribution &add)
{
    Distribution &m = add("normal-mixture", "mixture of normals: component k with probability --probs[k]");
    m.parameters.list("--probs", "component probabilities, adding up to 1")->required();
    m.parameters.list("--means", "component means")->required();
    m.parameters.list("--sds", "component standard deviations")->required();
    m.prepare = [](const Parameters &p) {
        const std::vector<double> probs = p.reals("--probs"), means = p.reals("--means"), sds = p.reals("--sds");
        checks::probabilities(probs, "--probs");
        checks::same_length(means.size(), probs.size(), "--means", "one mean per entry of --probs");
        checks::same_length(sds.size(), probs.size(), "--sds", "one sd per entry of --probs");
        checks::all_finite(means.data(), means.size(), "--means");
        checks::all_non_negative(sds.data(), sds.size(), "--sds");
        return number([=] { return variates::normal_mixture(probs.data(), means.data(), sds.data(), int(probs.size())); });
    };
}

void add_gamma(const AddDistribution &add)
{
    Distribution &g = add("gamma", "gamma with --shape and --rate (mean shape / rate)");
    g.parameters.option("--shape", "1", "shape, > 0");
    g.parameters.option("--rate", "1", "rate (inverse scale), > 0");
    g.prepare = [](const Parameters &p) {
        const double shape = p.real("--shape"), rate = p.real("--rate");
        checks::positive(shape, "--shape");
        checks::positive(rate, "--rate");
        return number([shape, rate] { return variates::gamma(shape, rate); });
    };
}

void add_inverse_gamma(const AddDistribution &add)
{
    Distribution &g = add("inverse-gamma", "1 / g for g gamma with --shape and rate --scale");
    g.parameters.option("--shape", "1", "shape, > 0");
    g.parameters.option("--scale", "1", "scale, > 0");
    g.prepare = [](const Parameters &p) {
        const double shape = p.real("--shape"), scale = p.real("--scale");
        checks::positive(shape, "--shape");
        checks::positive(scale, "--scale");
        return number([shape, scale] { return variates::inverse_gamma(shape, scale); });
    };
}

void add_beta(const AddDistribution &add)
{
    Distribution &b = add("beta", "beta with shapes --a and --b, on [0, 1]");
    b.parameters.option("--a", "1", "first shape, > 0");
    b.parameters.option("--b", "1", "second shape, > 0");
    b.prepare = [](const Parameters &p) {
        const double a = p.real("--a"), b = p.real("--b");
        checks::positive(a, "--a");
        checks::positive(b, "--b");
        return number([a, b] { return variates::beta(a, b); });
    };
}

void add_generalised_beta(const AddDistribution &add)
{
    Distribution &b = add("generalised-beta", "beta with shapes --a and --b mapped onto [--lower, --upper]");
    b.parameters.option("--a", "1", "first shape, > 0");
    b.parameters.option("--b", "1", "second shape, > 0");
    b.parameters.option("--lower", "0", "lower end");
    b.parameters.option("--upper", "1", "upper end");
    b.prepare = [](const Parameters &p) {
        const double a = p.real("--a"), b = p.real("--b"), lower = p.real("--lower"), upper = p.real("--upper");
        checks::positive(a, "--a");
        checks::positive(b, "--b");
        checks::interval(lower, upper, "--lower", "--upper");
        return number([=] { return variates::generalised_beta(a, b, lower, upper); });
    };
}

void add_chi_squared(const AddDistribution &add)
{
    Distribution &c = add("chi-squared", "chi-squared with --df degrees of freedom (sum of squared normals)");
    c.parameters.option("--df", "1", "degrees of freedom, a whole number >= 1");
    c.prepare = [](const Parameters &p) {
        const int df = checks::size(p.whole("--df"), "--df", 1);
        refuse_long_draws(df, "--df");
        return number([df] { return variates::chi_squared(df); });
    };
}

void add_exponential(const AddDistribution &add)
{
    Distribution &e = add("exponential", "exponential with --rate (mean 1 / rate)");
    e.parameters.option("--rate", "1", "rate, > 0");
    e.prepare = [](const Parameters &p) {
        const double rate = p.real("--rate");
        checks::positive(rate, "--rate");
        return number([rate] { return variates::exponential(rate); });
    };
}

void add_cauchy(const AddDistribution &add)
{
    Distribution &c = add("cauchy", "Cauchy with --location and --scale");
    c.parameters.option("--location", "0", "location (median)");
    c.parameters.option("--scale", "1", "scale (half the interquartile range), > 0");
    c.prepare = [](const Parameters &p) {
        const double location = p.real("--location"), scale = p.real("--scale");
        checks::finite(location, "--location");
        checks::positive(scale, "--scale");
        if (location == 0 && scale == 1)
            return number([] { return variates::std_cauchy(); });
        return number([location, scale] { return variates::cauchy(location, scale); });
    };
}

// ---- Discrete ----

void add_discrete(const AddDistribution &add)
{
    Distribution &d = add("discrete", "category 1..K drawn with the K probabilities --probs");
    d.parameters.list("--probs", "the K category probabilities, adding up to 1")->required();
    d.prepare = [](const Parameters &p) {
        const std::vector<double> probs = p.reals("--probs");
        checks::probabilities(probs, "--probs");
        return number([probs] { return variates::discrete(probs.data(), int(probs.size())); }, true);
    };
}

void add_binomial(const AddDistribution &add)
{
    Distribution &b = add("binomial", "number of successes in --trials trials of probability --prob");
    b.parameters.option("--trials", "1", "number of trials, >= 0");
    b.parameters.option("--prob", "0.5", "success probability, in [0, 1]");
    b.prepare = [](const Parameters &p) {
        const int trials = checks::size(p.whole("--trials"), "--trials");
        const double prob = p.real("--prob");
        checks::probability(prob, "--prob");
        return number([trials, prob] { return variates::binomial(trials, prob); }, true);
    };
}

void add_poisson(const AddDistribution &add)
{
    Distribution &d = add("poisson", "Poisson count with --mean");
    d.parameters.option("--mean", "1", "mean, >= 0");
    d.prepare = [](const Parameters &p) {
        const double mean = p.real("--mean");
        checks::poisson_mean(mean, "--mean");
        return number([mean] { return variates::poisson(mean); }, true);
    };
}

// ---- Sampling and designs ----

void add_permutation(const AddDistribution &add)
{
    Distribution &d = add("permutation", "random order of 1..--size, one permutation per line");
    d.parameters.option("--size", "", "number of values to permute")->required();
    d.prepare = [](const Parameters &p) {
        const int n = draw_size(p.whole("--size"), "--size");
        return vector_of(n, true, [n] {
            std::vector<int> values(static_cast<std::size_t>(n));
            std::iota(values.begin(), values.end(), 1);
            variates::permutation(values.data(), n);
            return values;
        });
    };
}

using IndexSample = std::vector<int> (*)(int population, int size);

void add_index_sample(const AddDistribution &add, const char *name, const char *description, IndexSample sample)
{
    Distribution &d = add(name, description);
    d.parameters.option("--population", "", "population size N")->required();
    d.parameters.option("--size", "", "sample size n <= N")->required();
    d.prepare = [sample](const Parameters &p) {
        const long long population = p.whole("--population"), size = p.whole("--size");
        checks::sample_size(population, size, "--population", "--size");
        const int n = draw_size(size, "--size");
        return vector_of(n, true, [sample, N = int(population), n] { return sample(N, n); });
    };
}

void add_samples(const AddDistribution &add)
{
    add_index_sample(add, "ordered-sample", "--size distinct indices of 1..--population, in increasing order",
                     variates::ordered_sample);
    add_index_sample(add, "sample", "--size distinct indices of 1..--population, in reservoir order",
                     variates::sample);
}

using Design = std::vector<double> (*)(int points, int dims);

void add_design(const AddDistribution &add, const char *name, const char *description, Design design)
{
    Distribution &d = add(name, description);
    d.parameters.option("-p,--points", "", "number of points n")->required();
    d.parameters.option("-d,--dims", "", "number of dimensions d")->required();
    d.prepare = [design](const Parameters &p) {
        const int points = checks::size(p.whole("--points"), "--points", 1);
        const int dims = checks::size(p.whole("--dims"), "--dims", 1);
        draw_size(static_cast<long long>(points) * dims, "--points");
        return matrix_of(points, dims, [design, points, dims] { return design(points, dims); });
    };
}

void add_designs(const AddDistribution &add)
{
    add_design(add, "lhs-design", "Latin hypercube design: --points rows of --dims coordinates in (0, 1)",
               variates::lhs_design);
    add_design(add, "large-lhs-design", "the same design with all --dims permutations drawn first",
               variates::large_lhs_design);
}

// ---- Multivariate and matrix variates ----

void add_multivariate_normal(const AddDistribution &add)
{
    Distribution &m = add("multivariate-normal",
                          "multivariate normal with --mean and covariance --cov (or lower --factor)");
    Parameters &p = m.parameters;
    p.option("--dim", "", "dimension d (when --mean is not given: zero mean)");
    p.list("--mean", "mean vector, d values");
    CLI::Option *cov = p.list("--cov", "covariance matrix, d * d values row by row (default identity)");
    p.list("--factor", "lower factor T of the covariance T T', d * d values row by row")->excludes(cov);
    m.prepare = [](const Parameters &p) {
        require(p.given("--mean") || p.given("--dim"), "--dim", "is needed when --mean is not given");
        const std::vector<double> mean = p.given("--mean") ? p.reals("--mean") : std::vector<double>{};
        const int d = p.given("--mean") ? dimension(mean.size(), "--mean") : dimension(p.whole("--dim"), "--dim");
        require(!p.given("--dim") || p.whole("--dim") == d, "--dim", "must equal the length of --mean");
        checks::all_finite(mean.data(), mean.size(), "--mean");
        const variates::Matrix factor = lower_factor(p, d, "--cov", "--factor");
        if (mean.empty())
            return vector_of(d, false, [factor] { return variates::multivariate_normal(factor); });
        return vector_of(d, false, [factor, mean] { return variates::multivariate_normal(mean, factor); });
    };
}

// The K lower factors of a mixture, one after the other: from --factors as
// they stand, from --covs factored, or the identity for every component.
std::vector<double> mixture_factors(const Parameters &p, int K, int d)
{
    const std::size_t cells = std::size_t(d) * d;
    const bool factored = p.given("--factors");
    const std::string name = factored ? "--factors" : "--covs";
    if (!p.given(name)) {
        const std::vector<double> identity = variates::Matrix::identity(d).values();
        std::vector<double> factors;
        for (int k = 0; k < K; ++k)
            factors.insert(factors.end(), identity.begin(), identity.end());
        return factors;
    }
    std::vector<double> factors = p.reals(name);
    checks::same_length(factors.size(), K * cells, name, "K * d * d values, one matrix per component");
    for (int k = 0; k < K; ++k) {
        double *one = factors.data() + k * cells;
        if (factored) {
            checks::lower_factor(one, d, name);
        } else {
            const std::vector<double> factor = checks::covariance_factor(one, d, name);
            std::copy(factor.begin(), factor.end(), one);
        }
    }
    return factors;
}

void add_multivariate_normal_mixture(const AddDistribution &add)
{
    Distribution &m = add("multivariate-normal-mixture",
                          "mixture of multivariate normals: component k with probability --probs[k]");
    Parameters &p = m.parameters;
    p.option("--dim", "", "dimension d")->required();
    p.list("--probs", "the K component probabilities, adding up to 1")->required();
    p.list("--means", "the K mean vectors, K * d values")->required();
    CLI::Option *covs = p.list("--covs", "the K covariance matrices, K * d * d values (default identity)");
    p.list("--factors", "the K lower factors instead of --covs, K * d * d values")->excludes(covs);
    m.prepare = [](const Parameters &p) {
        const int d = dimension(p.whole("--dim"), "--dim");
        const std::vector<double> probs = p.reals("--probs"), means = p.reals("--means");
        checks::probabilities(probs, "--probs");
        const std::size_t K = probs.size(), cells = std::size_t(d) * d;
        require(K * cells <= std::size_t(kLargestDraw), "--probs",
                "has too many components: K * d * d must not exceed 2^24 values");
        checks::same_length(means.size(), K * d, "--means", "K * d values, one mean vector per component");
        checks::all_finite(means.data(), means.size(), "--means");
        const std::vector<double> factors = mixture_factors(p, int(K), d);
        return vector_of(d, false, [=] {
            return variates::multivariate_normal_mixture(probs.data(), int(K), means.data(), factors.data(), d);
        });
    };
}

void add_uniform_direction(const AddDistribution &add)
{
    Distribution &u = add("uniform-direction", "direction uniform on the unit sphere in --dim dimensions");
    u.parameters.option("--dim", "", "dimension d")->required();
    u.prepare = [](const Parameters &p) {
        const int d = draw_size(p.whole("--dim"), "--dim");
        return vector_of(d, false, [d] { return variates::uniform_direction(d); });
    };
}

// The Wishart family shares its parameters: --df, and the scale given as a
// matrix, as its lower factor, or as the identity of dimension --dim.
void add_wishart_options(Parameters &p)
{
    p.option("--df", "", "degrees of freedom nu, a whole number")->required();
    p.option("--dim", "", "dimension n (when no scale is given: identity scale)");
    CLI::Option *scale = p.list("--scale", "scale matrix, n * n values row by row");
    p.list("--scale-factor", "lower factor T of the scale T T' instead of --scale")->excludes(scale);
}

struct Wishart {
    variates::Matrix scale_factor;
    double nu;
};

Wishart wishart_parameters(const Parameters &p, bool inverse)
{
    const std::string scale = p.given("--scale-factor") ? "--scale-factor" : "--scale";
    int n;
    if (p.given(scale)) {
        const std::size_t values = p.reals(scale).size();
        n = dimension(std::lround(std::sqrt(double(values))), scale);
        require(std::size_t(n) * n == values, scale, "needs n * n values for some n, row by row");
        require(!p.given("--dim") || p.whole("--dim") == n, "--dim", "must match the size of " + scale);
    } else {
        require(p.given("--dim"), "--dim", "is needed when no scale is given");
        n = dimension(p.whole("--dim"), "--dim");
    }
    const double nu = p.real("--df");
    if (inverse)
        checks::inverse_wishart_df(nu, n, "--df");
    else
        checks::wishart_df(nu, n, "--df");
    checks::wishart_df_below_int_max(nu, "--df");
    refuse_long_draws(n * nu, "--df");
    Wishart w{lower_factor(p, n, "--scale", "--scale-factor"), nu};
    if (inverse)
        checks::full_rank_factor(w.scale_factor.data(), n, scale);
    return w;
}

void add_wishart_factor(const AddDistribution &add)
{
    Distribution &w = add("wishart-factor", "lower Wishart factor C (W = C C') with --df and --scale");
    add_wishart_options(w.parameters);
    w.prepare = [](const Parameters &p) {
        const Wishart w = wishart_parameters(p, false);
        const int n = w.scale_factor.size();
        return matrix_of(n, n, [w] { return variates::wishart_factor(w.scale_factor, w.nu).values(); });
    };
}

void add_wishart(const AddDistribution &add)
{
    Distribution &w = add("wishart", "Wishart matrix (lower triangle) with --df and --scale, one row per line");
    add_wishart_options(w.parameters);
    w.prepare = [](const Parameters &p) {
        const Wishart w = wishart_parameters(p, false);
        const int n = w.scale_factor.size();
        return matrix_of(n, n, [w] { return variates::wishart(w.scale_factor, w.nu).matrix.values(); });
    };
}

void add_inverse_wishart(const AddDistribution &add)
{
    Distribution &w = add("inverse-wishart",
                          "inverse Wishart matrix (lower triangle) with --df and --scale, one row per line");
    add_wishart_options(w.parameters);
    w.parameters.flag("--factor", "print the lower Cholesky factor of the matrix instead");
    w.prepare = [](const Parameters &p) {
        const Wishart w = wishart_parameters(p, true);
        const int n = w.scale_factor.size();
        Sampler s = matrix_of(n, n, [w, factor = p.given("--factor")] {
            const variates::FactoredMatrix m = variates::inverse_wishart(w.scale_factor, w.nu);
            return (factor ? m.factor : m.matrix).values();
        });
        s.library_may_report = true;
        return s;
    };
}

}  // namespace

void add_distributions(const AddDistribution &add)
{
    add_uniform(add);
    add_integer(add);
    add_normal(add);
    add_truncated_normal(add);
    add_normal_mixture(add);
    add_gamma(add);
    add_inverse_gamma(add);
    add_beta(add);
    add_generalised_beta(add);
    add_chi_squared(add);
    add_exponential(add);
    add_cauchy(add);
    add_discrete(add);
    add_binomial(add);
    add_poisson(add);
    add_permutation(add);
    add_samples(add);
    add_designs(add);
    add_multivariate_normal(add);
    add_multivariate_normal_mixture(add);
    add_uniform_direction(add);
    add_wishart_factor(add);
    add_wishart(add);
    add_inverse_wishart(add);
}
