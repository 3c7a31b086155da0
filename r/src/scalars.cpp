// The seed and the families of scalar variates: each routine checks every
// parameter entry, then makes one C call per variate in storage order, with
// the parameters recycled over the draws.
#include "front_end.h"

#include <cmath>
#include <cstdint>

using namespace front_end;

namespace {

// setseedrng keeps the normal pair cache. R's set.seed forgets a held
// normal, and so does vrseed unless asked to keep it: after the probe seed,
// one normal leaves the probe's first uniform to come next exactly when it
// was the held normal; otherwise it drew a pair and holds the second, which
// one more normal takes. (The probe seed's first normal needs one polar try
// and its third uniform differs from its first.)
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
    const R_xlen_t count = draws(n);
    enforce([&] {
        each(mean, "mean", checks::finite);
        each(sd, "sd", checks::non_negative);
    });
    const Recycled m = recycled(mean), s = recycled(sd);
    return doubles(count, [&](R_xlen_t i) {
        double x;
        simul_normal(&x, m[i], s[i]);
        return x;
    });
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
    const R_xlen_t count = draws(n);
    enforce([&] {
        each(shape, "shape", checks::positive);
        each(scale, "scale", checks::positive);
    });
    const Recycled a = recycled(shape), b = recycled(scale);
    return doubles(count, [&](R_xlen_t i) { return invgammarng(a[i], b[i]); });
}

extern "C" SEXP vr_beta(SEXP n, SEXP shape1, SEXP shape2)
{
    const R_xlen_t count = draws(n);
    enforce([&] {
        each(shape1, "shape1", checks::positive);
        each(shape2, "shape2", checks::positive);
    });
    const Recycled a = recycled(shape1), b = recycled(shape2);
    return doubles(count, [&](R_xlen_t i) { return betarng(a[i], b[i]); });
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
    const R_xlen_t count = draws(n);
    enforce([&] {
        each(location, "location", checks::finite);
        each(scale, "scale", checks::non_negative);
    });
    const Recycled m = recycled(location), s = recycled(scale);
    return doubles(count, [&](R_xlen_t i) { return cauchyrng(m[i], s[i]); });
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
