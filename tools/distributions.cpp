#include "distributions.h"

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "variates.h"
#include "variates.hpp"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// ---- Parameter checks: a failed one names the option and the rule. ----

void require(bool ok, const char *option, const char *rule)
{
    if (!ok)
        throw CLI::ValidationError(option, rule);
}

void require_finite(double x, const char *option) { require(std::isfinite(x), option, "must be finite"); }

void require_positive(double x, const char *option)
{
    require(std::isfinite(x) && x > 0, option, "must be finite and greater than 0");
}

// A probability vector: entries in [0, 1] that add up to 1.
void require_probabilities(const std::vector<double> &probs, const char *option)
{
    require(!probs.empty(), option, "needs at least one probability");
    for (double p : probs)
        require(p >= 0 && p <= 1, option, "every entry must lie in [0, 1]");
    const double total = std::accumulate(probs.begin(), probs.end(), 0.0);
    require(std::fabs(total - 1.0) <= 1e-9, option, "must add up to 1");
}

void require_size(std::size_t size, std::size_t expected, const char *option, const char *rule)
{
    require(size == expected, option, rule);
}

int dimension_of(std::size_t size, const char *option)
{
    require(size >= 1 && size <= 10000, option, "the dimension must lie in 1..10000");
    return static_cast<int>(size);
}

// The lower factor of a d x d matrix given either as a covariance (factored
// here) or as a lower factor itself; the identity when neither is given.
variates::Matrix lower_factor(int d, const std::vector<double> &covariance, const char *cov_option,
                              const std::vector<double> &factor, const char *factor_option)
{
    const std::size_t cells = static_cast<std::size_t>(d) * d;
    if (!factor.empty()) {
        require_size(factor.size(), cells, factor_option, "needs d * d values, row by row");
        for (double x : factor)
            require_finite(x, factor_option);
        return variates::Matrix(d, factor);
    }
    if (covariance.empty())
        return variates::Matrix::identity(d);
    require_size(covariance.size(), cells, cov_option, "needs d * d values, row by row");
    const variates::Matrix cov(d, covariance);
    for (int i = 0; i < d; ++i)
        for (int j = 0; j < i; ++j)
            require(cov(i, j) == cov(j, i), cov_option, "must be symmetric");
    for (double x : covariance)
        require_finite(x, cov_option);
    try {
        return variates::cholesky_lower(cov);
    } catch (const std::domain_error &) {
        throw CLI::ValidationError(cov_option, "must be positive definite");
    }
}

// ---- Samplers ----

Sampler number(std::function<double()> draw, bool integer = false)
{
    Sampler s;
    s.integer = integer;
    s.draw = [draw = std::move(draw)](double *out) { *out = draw(); };
    return s;
}

template <typename Fill>
Sampler vector_of(int columns, bool integer, Fill fill)
{
    Sampler s;
    s.shape = Shape::vector;
    s.columns = columns;
    s.integer = integer;
    s.draw = std::move(fill);
    return s;
}

Sampler matrix_of(int rows, int columns, std::function<void(double *)> fill)
{
    Sampler s;
    s.shape = Shape::matrix;
    s.rows = rows;
    s.columns = columns;
    s.draw = std::move(fill);
    return s;
}

// Copies the ints a generator wrote into the doubles the writer prints.
std::function<void(double *)> ints_to(std::function<void(int *)> fill, int count)
{
    auto buffer = std::make_shared<std::vector<int>>(static_cast<std::size_t>(count));
    return [fill = std::move(fill), buffer](double *out) {
        fill(buffer->data());
        for (std::size_t i = 0; i < buffer->size(); ++i)
            out[i] = (*buffer)[i];
    };
}

CLI::Option *option(CLI::App *sub, const char *name, double &value, const char *help)
{
    return sub->add_option(name, value, help)->capture_default_str();
}

CLI::Option *option(CLI::App *sub, const char *name, int &value, const char *help)
{
    return sub->add_option(name, value, help)->capture_default_str();
}

CLI::Option *list(CLI::App *sub, const char *name, std::vector<double> &values, const char *help)
{
    return sub->add_option(name, values, help)->delimiter(',');
}

// ---- Univariate continuous ----

void add_uniform(const AddSubcommand &add)
{
    auto p = std::make_shared<std::pair<double, double>>(0.0, 1.0);
    CLI::App *sub = add("uniform", "continuous uniform between --from and --to", Shape::number, [p] {
        require_finite(p->first, "--from");
        require_finite(p->second, "--to");
        require(p->first <= p->second, "--to", "must not be below --from");
        return number([from = p->first, to = p->second] { return variates::uniform(from, to); });
    });
    option(sub, "--from", p->first, "lower end");
    option(sub, "--to", p->second, "upper end");
}

void add_normal(const AddSubcommand &add)
{
    auto p = std::make_shared<std::pair<double, double>>(0.0, 1.0);
    CLI::App *sub = add("normal", "normal with --mean and standard deviation --sd (polar method)",
                        Shape::number, [p] {
                            require_finite(p->first, "--mean");
                            require(std::isfinite(p->second) && p->second >= 0, "--sd",
                                    "must be finite and not negative");
                            return number([mean = p->first, sd = p->second] { return variates::normal(mean, sd); });
                        });
    option(sub, "--mean", p->first, "mean");
    option(sub, "--sd", p->second, "standard deviation, >= 0");
}

void add_truncated_normal(const AddSubcommand &add)
{
    struct P { double mean = 0, sd = 1, lower = -kInfinity, upper = kInfinity; };
    auto p = std::make_shared<P>();
    CLI::App *sub = add("truncated-normal", "normal with --mean and --sd restricted to [--lower, --upper]",
                        Shape::number, [p] {
                            require_finite(p->mean, "--mean");
                            require_positive(p->sd, "--sd");
                            require(!std::isnan(p->lower), "--lower", "must be a number");
                            require(!std::isnan(p->upper), "--upper", "must be a number");
                            require(p->lower <= p->upper, "--upper", "must not be below --lower");
                            return number([p = *p] { return variates::truncated_normal(p.mean, p.sd, p.lower, p.upper); });
                        });
    option(sub, "--mean", p->mean, "mean of the normal before truncation");
    option(sub, "--sd", p->sd, "standard deviation before truncation, > 0");
    option(sub, "--lower", p->lower, "lower bound (may be -inf)");
    option(sub, "--upper", p->upper, "upper bound (may be inf)");
}

void add_normal_mixture(const AddSubcommand &add)
{
    struct P { std::vector<double> probs, means, sds; };
    auto p = std::make_shared<P>();
    CLI::App *sub = add("normal-mixture", "mixture of normals: component k with probability --probs[k]",
                        Shape::number, [p] {
                            require_probabilities(p->probs, "--probs");
                            require_size(p->means.size(), p->probs.size(), "--means", "needs one mean per probability");
                            require_size(p->sds.size(), p->probs.size(), "--sds", "needs one sd per probability");
                            for (double m : p->means)
                                require_finite(m, "--means");
                            for (double sd : p->sds)
                                require(std::isfinite(sd) && sd >= 0, "--sds", "every entry must be finite and not negative");
                            return number([p = *p] { return variates::normal_mixture(p.probs, p.means, p.sds); });
                        });
    list(sub, "--probs", p->probs, "component probabilities, adding up to 1")->required();
    list(sub, "--means", p->means, "component means")->required();
    list(sub, "--sds", p->sds, "component standard deviations")->required();
}

void add_gamma(const AddSubcommand &add)
{
    auto p = std::make_shared<std::pair<double, double>>(1.0, 1.0);
    CLI::App *sub = add("gamma", "gamma with --shape and --rate (mean shape / rate)", Shape::number, [p] {
        require_positive(p->first, "--shape");
        require_positive(p->second, "--rate");
        return number([shape = p->first, rate = p->second] { return variates::gamma(shape, rate); });
    });
    option(sub, "--shape", p->first, "shape, > 0");
    option(sub, "--rate", p->second, "rate (inverse scale), > 0");
}

void add_inverse_gamma(const AddSubcommand &add)
{
    auto p = std::make_shared<std::pair<double, double>>(1.0, 1.0);
    CLI::App *sub = add("inverse-gamma", "1 / g for g gamma with --shape and rate --scale", Shape::number, [p] {
        require_positive(p->first, "--shape");
        require_positive(p->second, "--scale");
        return number([shape = p->first, scale = p->second] { return variates::inverse_gamma(shape, scale); });
    });
    option(sub, "--shape", p->first, "shape, > 0");
    option(sub, "--scale", p->second, "scale, > 0");
}

void add_beta(const AddSubcommand &add)
{
    struct P { double a = 1, b = 1, lower = 0, upper = 1; };
    auto p = std::make_shared<P>();
    CLI::App *sub = add("beta", "beta with shapes --a and --b, mapped onto [--lower, --upper] when given",
                        Shape::number, [p] {
                            require_positive(p->a, "--a");
                            require_positive(p->b, "--b");
                            require_finite(p->lower, "--lower");
                            require_finite(p->upper, "--upper");
                            require(p->lower <= p->upper, "--upper", "must not be below --lower");
                            if (p->lower == 0 && p->upper == 1)
                                return number([p = *p] { return variates::beta(p.a, p.b); });
                            return number([p = *p] { return variates::generalised_beta(p.a, p.b, p.lower, p.upper); });
                        });
    option(sub, "--a", p->a, "first shape, > 0");
    option(sub, "--b", p->b, "second shape, > 0");
    option(sub, "--lower", p->lower, "lower end of the generalised beta");
    option(sub, "--upper", p->upper, "upper end of the generalised beta");
}

void add_chi_squared(const AddSubcommand &add)
{
    auto df = std::make_shared<int>(1);
    CLI::App *sub = add("chi-squared", "chi-squared with --df degrees of freedom (sum of squared normals)",
                        Shape::number, [df] {
                            require(*df >= 1, "--df", "must be at least 1");
                            return number([df = *df] { return variates::chi_squared(df); });
                        });
    option(sub, "--df", *df, "degrees of freedom, a whole number >= 1");
}

void add_exponential(const AddSubcommand &add)
{
    auto rate = std::make_shared<double>(1.0);
    CLI::App *sub = add("exponential", "exponential with --rate (mean 1 / rate)", Shape::number, [rate] {
        require_positive(*rate, "--rate");
        return number([rate = *rate] { return variates::exponential(rate); });
    });
    option(sub, "--rate", *rate, "rate, > 0");
}

void add_cauchy(const AddSubcommand &add)
{
    auto p = std::make_shared<std::pair<double, double>>(0.0, 1.0);
    CLI::App *sub = add("cauchy", "Cauchy with --location and --scale", Shape::number, [p] {
        require_finite(p->first, "--location");
        require_positive(p->second, "--scale");
        if (p->first == 0 && p->second == 1)
            return number([] { return variates::std_cauchy(); });
        return number([location = p->first, scale = p->second] { return variates::cauchy(location, scale); });
    });
    option(sub, "--location", p->first, "location (median)");
    option(sub, "--scale", p->second, "scale (half-width at half-maximum), > 0");
}

// ---- Univariate discrete ----

void add_integer(const AddSubcommand &add)
{
    auto p = std::make_shared<std::pair<int, int>>(1, 6);
    CLI::App *sub = add("integer", "integer uniform on --from..--to", Shape::number, [p] {
        require(p->first <= p->second, "--to", "must not be below --from");
        return number([from = p->first, to = p->second] { return variates::integer(from, to); }, true);
    });
    option(sub, "--from", p->first, "smallest value");
    option(sub, "--to", p->second, "largest value");
}

void add_discrete(const AddSubcommand &add)
{
    auto probs = std::make_shared<std::vector<double>>();
    CLI::App *sub = add("discrete", "category 1..K drawn with probabilities --probs", Shape::number, [probs] {
        require_probabilities(*probs, "--probs");
        dimension_of(probs->size(), "--probs");
        return number([probs = *probs] { return variates::discrete(probs); }, true);
    });
    list(sub, "--probs", *probs, "the K category probabilities, adding up to 1")->required();
}

void add_binomial(const AddSubcommand &add)
{
    struct P { int trials = 1; double prob = 0.5; };
    auto p = std::make_shared<P>();
    CLI::App *sub = add("binomial", "number of successes in --trials trials of probability --prob",
                        Shape::number, [p] {
                            require(p->trials >= 0, "--trials", "must not be negative");
                            require(p->prob >= 0 && p->prob <= 1, "--prob", "must lie in [0, 1]");
                            return number([p = *p] { return variates::binomial(p.trials, p.prob); }, true);
                        });
    option(sub, "--trials", p->trials, "number of trials, >= 0");
    option(sub, "--prob", p->prob, "success probability, in [0, 1]");
}

void add_poisson(const AddSubcommand &add)
{
    auto mean = std::make_shared<double>(1.0);
    CLI::App *sub = add("poisson", "Poisson count with --mean", Shape::number, [mean] {
        require(std::isfinite(*mean) && *mean >= 0, "--mean", "must be finite and not negative");
        return number([mean = *mean] { return variates::poisson(mean); }, true);
    });
    option(sub, "--mean", *mean, "mean, >= 0");
}

// ---- Sampling and designs ----

void add_permutation(const AddSubcommand &add)
{
    auto size = std::make_shared<int>(0);
    CLI::App *sub = add("permutation", "random order of 1..--size, one permutation per line", Shape::vector, [size] {
        require(*size >= 1 && *size <= 10000000, "--size", "must lie in 1..10000000");
        const int n = *size;
        return vector_of(n, true, ints_to([n](int *values) {
                             std::iota(values, values + n, 1);
                             variates::permutation(values, n);
                         }, n));
    });
    sub->add_option("--size", *size, "number of values to permute")->required();
}

void add_samples(const AddSubcommand &add)
{
    struct P { int population = 0, size = 0; };
    auto ordered = std::make_shared<P>(), reservoir = std::make_shared<P>();
    auto check = [](const P &p) {
        require(p.population >= 1, "--population", "must be at least 1");
        require(p.size >= 1 && p.size <= 10000000, "--size", "must lie in 1..10000000");
        require(p.size <= p.population, "--size", "must not exceed --population");
    };
    CLI::App *sub = add("ordered-sample", "--size distinct indices of 1..--population, in increasing order",
                        Shape::vector, [ordered, check] {
                            check(*ordered);
                            const P p = *ordered;
                            return vector_of(p.size, true, ints_to([p](int *out) {
                                                 simul_indices_ordered_sample_no_replacement(out, p.population, p.size);
                                             }, p.size));
                        });
    sub->add_option("--population", ordered->population, "population size N")->required();
    sub->add_option("--size", ordered->size, "sample size n <= N")->required();

    sub = add("sample", "--size distinct indices of 1..--population, in reservoir order", Shape::vector,
              [reservoir, check] {
                  check(*reservoir);
                  const P p = *reservoir;
                  return vector_of(p.size, true, ints_to([p](int *out) {
                                       simul_indices_sample_no_replacement(out, p.population, p.size);
                                   }, p.size));
              });
    sub->add_option("--population", reservoir->population, "population size N")->required();
    sub->add_option("--size", reservoir->size, "sample size n <= N")->required();
}

void add_lhs(const AddSubcommand &add)
{
    struct P { int points = 0, dims = 0; bool large = false; };
    auto p = std::make_shared<P>();
    CLI::App *sub = add("lhs", "Latin hypercube design: --points rows of --dims coordinates in (0, 1)",
                        Shape::matrix, [p] {
                            require(p->points >= 1, "--points", "must be at least 1");
                            require(p->dims >= 1, "--dims", "must be at least 1");
                            require(static_cast<long long>(p->points) * p->dims <= 10000000, "--points",
                                    "times --dims must not exceed 10000000");
                            const P q = *p;
                            auto perm = std::make_shared<std::vector<int>>(
                                static_cast<std::size_t>(q.points) * (q.large ? q.dims : 1));
                            return matrix_of(q.points, q.dims, [q, perm](double *design) {
                                if (q.large)
                                    generate_large_LHS_design(design, q.points, q.dims, perm->data());
                                else
                                    generate_LHS_design(design, q.points, q.dims, perm->data());
                            });
                        });
    sub->add_option("-p,--points", p->points, "number of points n")->required();
    sub->add_option("-d,--dims", p->dims, "number of dimensions d")->required();
    sub->add_flag("--large", p->large, "draw all d permutations first (generate_large_LHS_design)");
}

// ---- Multivariate and matrix variates ----

void add_mvnormal(const AddSubcommand &add)
{
    struct P { int dim = 0; std::vector<double> mean, cov, factor; };
    auto p = std::make_shared<P>();
    CLI::App *sub = add("mvnormal", "multivariate normal with --mean and covariance --cov (or lower --factor)",
                        Shape::vector, [p] {
                            require(!p->mean.empty() || p->dim >= 1, "--dim", "must be at least 1 (or give --mean)");
                            const int d = p->mean.empty() ? dimension_of(std::size_t(p->dim), "--dim")
                                                          : dimension_of(p->mean.size(), "--mean");
                            require(p->dim == 0 || p->dim == d, "--dim", "must equal the length of --mean");
                            for (double m : p->mean)
                                require_finite(m, "--mean");
                            const variates::Matrix factor = lower_factor(d, p->cov, "--cov", p->factor, "--factor");
                            if (p->mean.empty())
                                return vector_of(d, false, [factor](double *out) {
                                    const std::vector<double> x = variates::multivariate_normal(factor);
                                    std::copy(x.begin(), x.end(), out);
                                });
                            return vector_of(d, false, [factor, mean = p->mean](double *out) {
                                const std::vector<double> x = variates::multivariate_normal(mean, factor);
                                std::copy(x.begin(), x.end(), out);
                            });
                        });
    sub->add_option("--dim", p->dim, "dimension d (when --mean is not given: zero mean)");
    list(sub, "--mean", p->mean, "mean vector, d values");
    CLI::Option *cov = list(sub, "--cov", p->cov, "covariance matrix, d * d values row by row (default identity)");
    list(sub, "--factor", p->factor, "lower factor T of the covariance T T', d * d values row by row")->excludes(cov);
}

void add_mvnormal_mixture(const AddSubcommand &add)
{
    struct P { int dim = 0; std::vector<double> probs, means, covs, factors; };
    auto p = std::make_shared<P>();
    CLI::App *sub = add("mvnormal-mixture",
                        "mixture of multivariate normals: component k with probability --probs[k]",
                        Shape::vector, [p] {
                            const int d = dimension_of(std::size_t(std::max(p->dim, 0)), "--dim");
                            require_probabilities(p->probs, "--probs");
                            const std::size_t K = p->probs.size(), cells = std::size_t(d) * d;
                            require(K <= 10000, "--probs", "needs at most 10000 components");
                            require_size(p->means.size(), K * d, "--means", "needs K * d values, one row per component");
                            for (double m : p->means)
                                require_finite(m, "--means");
                            const bool factored = !p->factors.empty();
                            const std::vector<double> &given = factored ? p->factors : p->covs;
                            const char *name = factored ? "--factors" : "--covs";
                            require(given.empty() || given.size() == K * cells, name,
                                    "needs K * d * d values, one matrix per component");
                            std::vector<double> factors;
                            for (std::size_t k = 0; k < K; ++k) {
                                std::vector<double> one;
                                if (!given.empty())
                                    one.assign(given.begin() + k * cells, given.begin() + (k + 1) * cells);
                                const variates::Matrix factor =
                                    lower_factor(d, factored ? std::vector<double>{} : one, "--covs",
                                                 factored ? one : std::vector<double>{}, "--factors");
                                factors.insert(factors.end(), factor.values().begin(), factor.values().end());
                            }
                            return vector_of(d, false, [d, probs = p->probs, means = p->means, factors](double *out) {
                                const std::vector<double> x = variates::multivariate_normal_mixture(probs, means, factors, d);
                                std::copy(x.begin(), x.end(), out);
                            });
                        });
    sub->add_option("--dim", p->dim, "dimension d")->required();
    list(sub, "--probs", p->probs, "the K component probabilities, adding up to 1")->required();
    list(sub, "--means", p->means, "the K mean vectors, K * d values")->required();
    CLI::Option *covs = list(sub, "--covs", p->covs, "the K covariance matrices, K * d * d values (default identity)");
    list(sub, "--factors", p->factors, "the K lower factors instead of --covs, K * d * d values")->excludes(covs);
}

void add_direction(const AddSubcommand &add)
{
    auto dim = std::make_shared<int>(0);
    CLI::App *sub = add("direction", "direction uniform on the unit sphere in --dim dimensions", Shape::vector, [dim] {
        const int d = dimension_of(std::size_t(std::max(*dim, 0)), "--dim");
        return vector_of(d, false, [d](double *out) { simul_uniform_direction(out, d); });
    });
    sub->add_option("--dim", *dim, "dimension d")->required();
}

// Wishart and inverse Wishart share their parameters; --factor prints the
// triangular factor instead of the matrix (lower triangles, zeros above).
struct WishartParameters {
    int dim = 0;
    double df = 0;
    std::vector<double> scale, scale_factor;
    bool factor = false;
};

void add_wishart_options(CLI::App *sub, WishartParameters &p, const char *factor_help)
{
    sub->add_option("--df", p.df, "degrees of freedom nu (its fraction is dropped)")->required();
    sub->add_option("--dim", p.dim, "dimension n (when --scale is not given: identity scale)");
    CLI::Option *scale = list(sub, "--scale", p.scale, "scale matrix, n * n values row by row");
    list(sub, "--scale-factor", p.scale_factor, "lower factor T of the scale T T' instead of --scale")->excludes(scale);
    sub->add_flag("--factor", p.factor, factor_help);
}

// Checks the parameters and returns the scale's lower factor; `min_df` is
// inverse Wishart needs --df at least n, so that the factor is invertible.
variates::Matrix wishart_scale(const WishartParameters &p, bool df_at_least_dim)
{
    const std::size_t given = std::max(p.scale.size(), p.scale_factor.size());
    int n = p.dim;
    if (given > 0) {
        n = static_cast<int>(std::lround(std::sqrt(double(given))));
        require(std::size_t(n) * n == given, p.scale.empty() ? "--scale-factor" : "--scale",
                "needs n * n values, row by row");
        require(p.dim == 0 || p.dim == n, "--dim", "must match the size of the scale");
    }
    dimension_of(std::size_t(std::max(n, 0)), "--dim");
    require(n <= 1000, "--dim", "must not exceed 1000");
    require(std::isfinite(p.df) && p.df >= 1 && p.df < INT_MAX, "--df", "must lie in [1, 2^31 - 1)");
    if (df_at_least_dim)
        require(p.df >= n, "--df", "must be at least the dimension");
    return lower_factor(n, p.scale, "--scale", p.scale_factor, "--scale-factor");
}

void add_wishart(const AddSubcommand &add)
{
    auto p = std::make_shared<WishartParameters>();
    CLI::App *sub = add("wishart", "Wishart matrix with --df degrees of freedom and --scale, one row per line",
                        Shape::matrix, [p] {
                            const variates::Matrix scale = wishart_scale(*p, false);
                            const int n = scale.size();
                            return matrix_of(n, n, [scale, nu = p->df, factor_only = p->factor](double *out) {
                                const variates::Matrix m = factor_only ? variates::wishart_factor(scale, nu)
                                                                       : variates::wishart(scale, nu).matrix;
                                std::copy(m.values().begin(), m.values().end(), out);
                            });
                        });
    add_wishart_options(sub, *p, "print the lower Wishart factor C (W = C C') instead of W");
}

void add_inverse_wishart(const AddSubcommand &add)
{
    auto p = std::make_shared<WishartParameters>();
    CLI::App *sub = add("inverse-wishart",
                        "inverse Wishart matrix with --df degrees of freedom and --scale, one row per line",
                        Shape::matrix, [p] {
                            const variates::Matrix scale = wishart_scale(*p, true);
                            const int n = scale.size();
                            return matrix_of(n, n, [scale, nu = p->df, factor_only = p->factor](double *out) {
                                const variates::FactoredMatrix m = variates::inverse_wishart(scale, nu);
                                const variates::Matrix &shown = factor_only ? m.factor : m.matrix;
                                std::copy(shown.values().begin(), shown.values().end(), out);
                            });
                        });
    add_wishart_options(sub, *p, "print the lower Cholesky factor of the matrix instead");
}

}  // namespace

void add_distributions(const AddSubcommand &add)
{
    add_uniform(add);
    add_integer(add);
    add_normal(add);
    add_truncated_normal(add);
    add_normal_mixture(add);
    add_gamma(add);
    add_inverse_gamma(add);
    add_beta(add);
    add_chi_squared(add);
    add_exponential(add);
    add_cauchy(add);
    add_discrete(add);
    add_binomial(add);
    add_poisson(add);
    add_permutation(add);
    add_samples(add);
    add_lhs(add);
    add_mvnormal(add);
    add_mvnormal_mixture(add);
    add_direction(add);
    add_wishart(add);
    add_inverse_wishart(add);
}
