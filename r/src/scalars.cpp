// The seed and the families of scalar variates: each routine checks every
// parameter entry, then makes one C call per variate in storage order, with
// the parameters recycled over the draws.
#include "front_end.h"

#include <cmath>
#include <cstdint>

using namespace front_end;

namespace {

// setseedrng keeps a normal held in the pair cache; set.seed forgets R's
// held normal, and vrseed forgets the library's unless asked to keep it. No
// call empties the cache, but a probe tells whether it holds a normal: after
// the probe seed, a normal served from the cache draws nothing, so the next
// uniform is the probe's first; a normal made afresh draws a pair and holds
// its second, and the next uniform is a later one, which for this seed
// differs from the first. Then one more normal takes the held one.
constexpr int kProbeSeed = 1;

void forget_held_normal()
{
    setseedrng(kProbeSeed);
    const double first = uniformrng();
    setseedrng(kProbeSeed);
    normalrng();
    if (uniformrng() != first)
        normalrng();
}

void int_value(double x, const std::string &name) { checks::whole(x, INT_MIN, INT_MAX, name); }

using Rule = void (*)(double, const std::string &);
using TwoParameterDraw = double (*)(double, double);

// A family of two recycled parameters, each with its rule.
SEXP two_parameter_family(SEXP n, SEXP first, const char *first_name, Rule first_rule, SEXP second,
                          const char *second_name, Rule second_rule, TwoParameterDraw draw)
{
    const R_xlen_t count = draws(n);
    enforce([&] {
        each(first, first_name, first_rule);
        each(second, second_name, second_rule);
    });
    const Recycled a = recycled(first), b = recycled(second);
    return doubles(count, [&](R_xlen_t i) { return draw(a[i], b[i]); });
}

double normal_value(double mean, double sd)
{
    double x;
    simul_normal(&x, mean, sd);
    return x;
}

}  // namespace

extern "C" SEXP vr_seed(SEXP seed, SEXP keep_normal)
{
    const double value = Rf_asReal(seed);
    enforce([&] { checks::whole(value, INT_MIN, UINT32_MAX, "seed"); });
    if (!flag(keep_normal))
        forget_held_normal();
    setseedrng(static_cast<int>(static_cast<std::uint32_t>(static_cast<long long>(value))));
    return R_NilValue;
}

extern "C" SEXP vr_unif(SEXP n, SEXP min, SEXP max)
{
    const R_xlen_t count = draws(n);
    enforce([&] {
        each(min, "min", checks::finite);
        each(max, "max", checks::finite);
        each_pair(count, min, max, [](double a, double b) { checks::interval(a, b, "min", "max"); });
    });
    const Recycled a = recycled(min), b = recycled(max);
    return doubles(count, [&](R_xlen_t i) {
        double x;
        simul_cont_uniform(&x, a[i], b[i]);
        return x;
    });
}

extern "C" SEXP vr_dunif(SEXP n, SEXP min, SEXP max)
{
    const R_xlen_t count = draws(n);
    enforce([&] {
        each(min, "min", int_value);
        each(max, "max", int_value);
        each_pair(count, min, max, [](double a, double b) {
            checks::integer_range(static_cast<long long>(a), static_cast<long long>(b), "min", "max");
        });
    });
    const Recycled a = recycled(min), b = recycled(max);
    return integers(count, [&](R_xlen_t i) {
        return integerrng(static_cast<int>(a[i]), static_cast<int>(b[i]));
    });
}

extern "C" SEXP vr_norm(SEXP n, SEXP mean, SEXP sd)
{
    return two_parameter_family(n, mean, "mean", checks::finite, sd, "sd", checks::non_negative, normal_value);
}

extern "C" SEXP vr_tnorm(SEXP n, SEXP mean, SEXP sd, SEXP lower, SEXP upper)
{
    const R_xlen_t count = draws(n);
    enforce([&] {
        each(mean, "mean", checks::finite);
        each(sd, "sd", checks::positive);
        checks::not_empty(XLENGTH(lower), "lower");
        checks::not_empty(XLENGTH(upper), "upper");
        each_pair(count, lower, upper, [](double a, double b) { checks::truncation(a, b, "lower", "upper"); });
    });
    const Recycled m = recycled(mean), s = recycled(sd), a = recycled(lower), b = recycled(upper);
    return doubles(count, [&](R_xlen_t i) {
        double x;
        simul_2sdtranc_normal(&x, m[i], s[i], a[i], b[i]);
        return x;
    });
}

extern "C" SEXP vr_normmix(SEXP n, SEXP prob, SEXP mean, SEXP sd)
{
    const R_xlen_t count = draws(n);
    const std::size_t K = XLENGTH(prob);
    enforce([&] {
        checks::probabilities(REAL(prob), K, "prob");
        checks::same_length(XLENGTH(mean), K, "mean", "one value per probability");
        checks::same_length(XLENGTH(sd), K, "sd", "one value per probability");
        checks::all_finite(REAL(mean), K, "mean");
        checks::all_non_negative(REAL(sd), K, "sd");
    });
    const double *p = REAL(prob), *m = REAL(mean), *s = REAL(sd);
    return doubles(count, [&](R_xlen_t) { return mixnormalrng(static_cast<int>(K), p, m, s); });
}

// The library divides by the rate, so a scale s reaches it as the rate 1 / s.
extern "C" SEXP vr_gamma(SEXP n, SEXP shape, SEXP rate_or_scale, SEXP is_scale)
{
    const R_xlen_t count = draws(n);
    const bool by_scale = flag(is_scale);
    enforce([&] {
        each(shape, "shape", checks::positive);
        each(rate_or_scale, by_scale ? "scale" : "rate", checks::positive);
    });
    const Recycled a = recycled(shape), b = recycled(rate_or_scale);
    return doubles(count, [&](R_xlen_t i) { return gammarng(a[i], by_scale ? 1.0 / b[i] : b[i]); });
}

extern "C" SEXP vr_invgamma(SEXP n, SEXP shape, SEXP scale)
{
    return two_parameter_family(n, shape, "shape", checks::positive, scale, "scale", checks::positive,
                                invgammarng);
}

extern "C" SEXP vr_beta(SEXP n, SEXP shape1, SEXP shape2)
{
    return two_parameter_family(n, shape1, "shape1", checks::positive, shape2, "shape2", checks::positive,
                                betarng);
}

extern "C" SEXP vr_gbeta(SEXP n, SEXP shape1, SEXP shape2, SEXP min, SEXP max)
{
    const R_xlen_t count = draws(n);
    enforce([&] {
        each(shape1, "shape1", checks::positive);
        each(shape2, "shape2", checks::positive);
        each(min, "min", checks::finite);
        each(max, "max", checks::finite);
        each_pair(count, min, max, [](double a, double b) { checks::interval(a, b, "min", "max"); });
    });
    const Recycled a = recycled(shape1), b = recycled(shape2), lo = recycled(min), hi = recycled(max);
    return doubles(count, [&](R_xlen_t i) { return gbetarng(a[i], b[i], lo[i], hi[i]); });
}

extern "C" SEXP vr_chisq(SEXP n, SEXP df)
{
    const R_xlen_t count = draws(n);
    enforce([&] { each(df, "df", whole_positive); });
    const Recycled k = recycled(df);
    return doubles(count, [&](R_xlen_t i) {
        double x;
        simul_chi_squared(&x, static_cast<int>(k[i]));
        return x;
    });
}

extern "C" SEXP vr_exp(SEXP n, SEXP rate)
{
    const R_xlen_t count = draws(n);
    enforce([&] { each(rate, "rate", checks::positive); });
    const Recycled r = recycled(rate);
    return doubles(count, [&](R_xlen_t i) { return exponentialrng(r[i]); });
}

extern "C" SEXP vr_cauchy(SEXP n, SEXP location, SEXP scale)
{
    return two_parameter_family(n, location, "location", checks::finite, scale, "scale", checks::non_negative,
                                cauchyrng);
}

extern "C" SEXP vr_discrete(SEXP n, SEXP prob)
{
    const R_xlen_t count = draws(n);
    const std::size_t K = XLENGTH(prob);
    enforce([&] { checks::probabilities(REAL(prob), K, "prob"); });
    const double *p = REAL(prob);
    return integers(count, [&](R_xlen_t) { return discreterng(p, static_cast<int>(K)); });
}

extern "C" SEXP vr_binom(SEXP n, SEXP size, SEXP prob)
{
    const R_xlen_t count = draws(n);
    enforce([&] {
        each(size, "size", whole_count);
        each(prob, "prob", checks::probability);
    });
    const Recycled k = recycled(size), p = recycled(prob);
    return integers(count, [&](R_xlen_t i) { return binomialrng(static_cast<int>(k[i]), p[i]); });
}

extern "C" SEXP vr_pois(SEXP n, SEXP lambda)
{
    const R_xlen_t count = draws(n);
    enforce([&] { each(lambda, "lambda", checks::poisson_mean); });
    const Recycled m = recycled(lambda);
    return integers(count, [&](R_xlen_t i) { return poissonrng(m[i]); });
}
