// Python bindings of the variates library. Every variate is one call of the
// C function, made in storage order, so a seed gives the same stream here as
// in C. Arguments are checked before anything is drawn: a call that raises
// has consumed nothing. The GIL stays held, which serialises the calls that
// the library needs serialised.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "variates.h"

namespace py = pybind11;

namespace {

using Shape = std::vector<py::ssize_t>;
using Reals = py::array_t<double, py::array::c_style | py::array::forcecast>;
using Ints = py::array_t<int, py::array::c_style>;

[[noreturn]] void fail(const std::string &message)
{
    throw py::value_error(message);
}

int c_int(long long value, const char *name)
{
    if (value < INT_MIN || value > INT_MAX)
        fail(std::string(name) + " must fit a C int");
    return static_cast<int>(value);
}

int non_negative_int(long long value, const char *name)
{
    if (value < 0)
        fail(std::string(name) + " must not be negative");
    return c_int(value, name);
}

py::ssize_t dimension(py::handle item)
{
    const auto index = py::reinterpret_steal<py::int_>(PyNumber_Index(item.ptr()));
    if (!index)
        throw py::error_already_set();
    const py::ssize_t n = index.cast<py::ssize_t>();
    if (n < 0)
        fail("negative dimensions are not allowed");
    return n;
}

// size: an int or a sequence of ints, as NumPy takes it.
Shape shape_of(const py::object &size)
{
    if (PyIndex_Check(size.ptr()))
        return {dimension(size)};
    if (!py::isinstance<py::sequence>(size))
        throw py::type_error("size must be None, an int or a tuple of ints");
    Shape shape;
    for (py::handle item : size)
        shape.push_back(dimension(item));
    return shape;
}

Shape with_trailing(const py::object &size, std::initializer_list<py::ssize_t> trailing)
{
    Shape shape = size.is_none() ? Shape{} : shape_of(size);
    shape.insert(shape.end(), trailing);
    return shape;
}

// A read-only array of real numbers, as a C-contiguous float64 array (copied
// when it is not one); integers convert, anything else is refused.
Reals real_array(const py::object &values, const char *name, py::ssize_t ndim)
{
    const py::array array = py::module_::import("numpy").attr("asarray")(values);
    const char kind = array.dtype().kind();
    if (kind != 'f' && kind != 'i' && kind != 'u')
        throw py::type_error(std::string(name) + " must hold real numbers, not " +
                             py::str(array.dtype()).cast<std::string>());
    if (array.ndim() != ndim)
        fail(std::string(name) + " must have " + std::to_string(ndim) + " dimension" +
             (ndim == 1 ? "" : "s") + ", not " + std::to_string(array.ndim()));
    return Reals::ensure(array);
}

// One variate per element of a new array of the given shape, in storage order.
template <typename T, typename Simul> py::array_t<T> fill(const Shape &shape, Simul simul)
{
    py::array_t<T> out(shape);
    T *data = out.mutable_data();
    const py::ssize_t count = out.size();
    for (py::ssize_t i = 0; i < count; ++i)
        simul(data + i);
    return out;
}

// size None: one variate from the value form, as a Python number; otherwise
// an array filled by the simul form.
template <typename T, typename Value, typename Simul>
py::object variates(const py::object &size, Value value, Simul simul)
{
    if (size.is_none())
        return py::cast(value());
    return fill<T>(shape_of(size), simul);
}

// The same for a generator with a simul form only.
template <typename T, typename Simul> py::object variates(const py::object &size, Simul simul)
{
    return variates<T>(
        size,
        [&] {
            T x;
            simul(&x);
            return x;
        },
        simul);
}

// Binds a generator with a value form and a simul form of the same
// parameters as name(parameters..., size=None).
template <typename T, typename... Params, typename... Args>
void def_variates(py::module_ &m, const char *name, T (*value)(Params...),
                  void (*simul)(T *, Params...), const char *doc, Args... args)
{
    m.def(
        name,
        [value, simul](Params... params, py::object size) {
            return variates<T>(
                size, [=] { return value(params...); }, [=](T *x) { simul(x, params...); });
        },
        args..., py::arg("size") = py::none(), doc);
}

// The same for a generator with a simul form only.
template <typename T, typename... Params, typename... Args>
void def_variates(py::module_ &m, const char *name, void (*simul)(T *, Params...), const char *doc,
                  Args... args)
{
    m.def(
        name,
        [simul](Params... params, py::object size) {
            return variates<T>(size, [=](T *x) { simul(x, params...); });
        },
        args..., py::arg("size") = py::none(), doc);
}

// One call per block of the trailing shape, as an array of shape
// size + trailing, or one block for size None.
template <typename Simul>
py::array_t<double> blocks(const py::object &size, std::initializer_list<py::ssize_t> trailing,
                           Simul simul)
{
    py::array_t<double> out(with_trailing(size, trailing));
    py::ssize_t block = 1;
    for (py::ssize_t n : trailing)
        block *= n;
    double *data = out.mutable_data();
    const py::ssize_t count = block == 0 ? 0 : out.size() / block;
    for (py::ssize_t i = 0; i < count; ++i)
        simul(data + i * block);
    return out;
}

// The same for generators with two n x n outputs, as a pair of arrays.
template <typename Simul> py::tuple matrix_pairs(const py::object &size, py::ssize_t n, Simul simul)
{
    const Shape shape = with_trailing(size, {n, n});
    py::array_t<double> first(shape), second(shape);
    double *a = first.mutable_data(), *b = second.mutable_data();
    const py::ssize_t count = first.size() / (n * n);
    for (py::ssize_t i = 0; i < count; ++i)
        simul(a + i * n * n, b + i * n * n);
    return py::make_tuple(first, second);
}

// A probability vector of K >= 1 entries (the categories 1..K).
Reals probability_vector(const py::object &probs)
{
    Reals p = real_array(probs, "probs", 1);
    if (p.size() < 1)
        fail("probs must hold at least one category");
    c_int(p.size(), "the number of categories");
    return p;
}

// A square n x n matrix, 1 <= n (the n < 1 calls of the library draw and
// write nothing) and n an int.
Reals square_matrix(const py::object &matrix, const char *name)
{
    Reals m = real_array(matrix, name, 2);
    const py::ssize_t n = m.shape(0);
    if (m.shape(1) != n)
        fail(std::string(name) + " must be square");
    if (n < 1)
        fail(std::string(name) + " must be at least 1 x 1");
    c_int(n, "the dimension");
    return m;
}

void check_length(const Reals &vector, py::ssize_t length, const char *name)
{
    if (vector.size() != length)
        fail(std::string(name) + " must have " + std::to_string(length) + " entries, not " +
             std::to_string(vector.size()));
}

// The int array shuffled in place: int32 (the C int), C-contiguous, writable.
Ints writable_ints(const py::object &values)
{
    if (!py::isinstance<py::array>(values))
        throw py::type_error("a must be a NumPy array of int32");
    const py::array array = values.cast<py::array>();
    if (!array.dtype().is(py::dtype::of<int>()))
        throw py::type_error("a must have dtype int32, not " +
                             py::str(array.dtype()).cast<std::string>());
    if (!(array.flags() & py::array::c_style))
        fail("a must be C-contiguous");
    if (!array.writeable())
        fail("a must be writable");
    c_int(array.size(), "the length of a");
    return array.cast<Ints>();
}

int triangle_selector(const std::string &uplo)
{
    if (uplo == "L")
        return 122;
    if (uplo == "U")
        return 121;
    fail("uplo must be 'L' (the lower triangle is the factor) or 'U' (the upper is)");
}

// Binds the Wishart matrix generators, which write a matrix and a factor, as
// name(scale_factor, nu, uplo="L", size=None).
void def_matrix_pairs(py::module_ &m, const char *name,
                      void (*simul)(double *, double *, const double *, int, int, double),
                      const char *doc)
{
    m.def(
        name,
        [simul](py::object scale_, double nu, const std::string &uplo, py::object size) {
            const Reals scale = square_matrix(scale_, "scale_factor");
            const int selector = triangle_selector(uplo);
            const int n = static_cast<int>(scale.shape(0));
            const double *S = scale.data();
            return matrix_pairs(size, n, [&](double *out, double *factor) {
                simul(out, factor, S, n, selector, nu);
            });
        },
        py::arg("scale_factor"), py::arg("nu"), py::arg("uplo") = "L", py::arg("size") = py::none(),
        doc);
}

} // namespace

PYBIND11_MODULE(_core, m)
{
    m.doc() = "Bindings of the variates C library; see the package documentation.";
    const py::object none = py::none();

    // ---- Uniform source and uniform variates ----
    m.def(
        "seed",
        [](long long seed) {
            if (seed < INT_MIN || seed > UINT_MAX)
                fail("seed must lie in -2**31 .. 2**32 - 1");
            setseedrng(static_cast<int>(static_cast<std::uint32_t>(seed)));
        },
        py::arg("seed"), "Seed rand() with the seed's 32 bits; the normal pair cache is kept.");
    def_variates(m, "uniform", uniformrng, gen_random_number,
                 "Uniforms k * 2**-31 on (0, 1) (uniformrng, gen_random_number).");
    def_variates(m, "continuous_uniform", simul_cont_uniform,
                 "(b - a) * u + a for uniforms u (simul_cont_uniform).", py::arg("a"),
                 py::arg("b"));
    m.def(
        "discrete_uniform",
        [](long long a_, long long b_, py::object size) {
            const int a = c_int(a_, "a"), b = c_int(b_, "b");
            return variates<int>(
                size, [=] { return integerrng(a, b); },
                [=](int *x) { simul_discr_uniform(x, a, b); });
        },
        py::arg("a"), py::arg("b"), py::arg("size") = none,
        "Integers uniform on a..b, both included (integerrng, simul_discr_uniform).");

    // ---- Normal variates ----
    def_variates(m, "standard_normal", normalrng, simul_std_normal,
                 "Standard normals, polar method (normalrng, simul_std_normal).");
    def_variates(m, "normal", simul_normal, "sd * z + mean for standard normals z (simul_normal).",
                 py::arg("mean") = 0.0, py::arg("sd") = 1.0);
    def_variates(m, "truncated_normal", simul_2sdtranc_normal,
                 "Normal(mean, sd) truncated to [lower, upper] (simul_2sdtranc_normal).",
                 py::arg("mean"), py::arg("sd"), py::arg("lower"), py::arg("upper"));
    m.def(
        "mixture_normal",
        [](py::object probs_, py::object means_, py::object sds_, py::object size) {
            const Reals probs = probability_vector(probs_);
            const int K = static_cast<int>(probs.size());
            const Reals means = real_array(means_, "means", 1);
            const Reals sds = real_array(sds_, "sds", 1);
            check_length(means, K, "means");
            check_length(sds, K, "sds");
            const double *p = probs.data(), *mu = means.data(), *sd = sds.data();
            return variates<double>(
                size, [=] { return mixnormalrng(K, p, mu, sd); },
                [=](double *x) { simul_mixture_normal(x, K, p, mu, sd); });
        },
        py::arg("probs"), py::arg("means"), py::arg("sds"), py::arg("size") = none,
        "Mixture of K normals (mixnormalrng, simul_mixture_normal).");

    // ---- Gamma family and other continuous variates ----
    def_variates(
        m, "gamma", gammarng, simul_gamma,
        "Gamma with mean shape / rate; NaN for invalid parameters (gammarng, simul_gamma).",
        py::arg("shape"), py::arg("rate") = 1.0);
    def_variates(m, "inverse_gamma", invgammarng, simul_inv_gamma,
                 "1 / g for g gamma(shape, scale) (invgammarng, simul_inv_gamma).",
                 py::arg("shape"), py::arg("scale") = 1.0);
    def_variates(m, "beta", betarng, simul_beta, "Beta(a, b) (betarng, simul_beta).", py::arg("a"),
                 py::arg("b"));
    def_variates(m, "generalised_beta", gbetarng, simul_gen_beta,
                 "(upper - lower) * B + lower for B beta(a, b) (gbetarng, simul_gen_beta).",
                 py::arg("a"), py::arg("b"), py::arg("lower"), py::arg("upper"));
    m.def(
        "chi_squared",
        [](long long k_, py::object size) {
            const int k = c_int(k_, "k");
            return variates<double>(size, [=](double *x) { simul_chi_squared(x, k); });
        },
        py::arg("k"), py::arg("size") = none,
        "Sum of k squared normals; 0.0 for k <= 0 (simul_chi_squared).");
    def_variates(m, "exponential", exponentialrng, simul_exponential,
                 "Exponential with mean 1 / rate (exponentialrng, simul_exponential).",
                 py::arg("rate") = 1.0);
    def_variates(m, "standard_cauchy", stdcauchyrng, simul_std_cauchy,
                 "Standard Cauchy (stdcauchyrng, simul_std_cauchy).");
    def_variates(m, "cauchy", cauchyrng, simul_cauchy,
                 "scale * c + location for standard Cauchy c (cauchyrng, simul_cauchy).",
                 py::arg("location") = 0.0, py::arg("scale") = 1.0);

    // ---- Discrete variates ----
    m.def(
        "discrete",
        [](py::object probs_, py::object size) {
            const Reals probs = probability_vector(probs_);
            const int K = static_cast<int>(probs.size());
            const double *p = probs.data();
            return variates<int>(
                size, [=] { return discreterng(p, K); },
                [=](int *x) { simul_discrete_distr(x, p, K); });
        },
        py::arg("probs"), py::arg("size") = none,
        "Categories 1..K from a probability vector (discreterng, simul_discrete_distr).");
    m.def(
        "binomial",
        [](long long n_, double p, py::object size) {
            const int n = c_int(n_, "n");
            return variates<int>(
                size, [=] { return binomialrng(n, p); }, [=](int *x) { simul_binomial(x, n, p); });
        },
        py::arg("n"), py::arg("p"), py::arg("size") = none,
        "Binomial(n, p) counts (binomialrng, simul_binomial).");
    def_variates(m, "poisson", poissonrng, simul_poisson,
                 "Poisson counts (poissonrng, simul_poisson).", py::arg("mean"));

    // ---- Sampling and designs ----
    m.def(
        "shuffle",
        [](py::object a) {
            Ints array = writable_ints(a);
            simul_permutation(array.mutable_data(), static_cast<int>(array.size()));
        },
        py::arg("a"), "Shuffles an int32 array in place (simul_permutation).");
    m.def(
        "sample",
        [](long long N_, long long n_, bool ordered) {
            const int N = c_int(N_, "N");
            const int n = non_negative_int(n_, "n");
            // The C samplers abort the process on N < n.
            if (N < n)
                fail("cannot take a sample of " + std::to_string(n) + " from a population of " +
                     std::to_string(N));
            py::array_t<int> out(n);
            if (ordered)
                simul_indices_ordered_sample_no_replacement(out.mutable_data(), N, n);
            else
                simul_indices_sample_no_replacement(out.mutable_data(), N, n);
            return out;
        },
        py::arg("N"), py::arg("n"), py::arg("ordered") = true,
        "n distinct indices of 1..N: increasing (simul_indices_ordered_sample_no_replacement) "
        "or in reservoir order (simul_indices_sample_no_replacement).");
    m.def(
        "lhs",
        [](long long n_, long long d_, bool large) {
            const int n = non_negative_int(n_, "n");
            const int d = non_negative_int(d_, "d");
            py::array_t<double> design({static_cast<py::ssize_t>(n), static_cast<py::ssize_t>(d)});
            std::vector<int> perm(large ? static_cast<std::size_t>(n) * d : n);
            if (large)
                generate_large_LHS_design(design.mutable_data(), n, d, perm.data());
            else
                generate_LHS_design(design.mutable_data(), n, d, perm.data());
            return design;
        },
        py::arg("n"), py::arg("d"), py::arg("large") = false,
        "Latin hypercube design of n points in d dimensions, an n x d array "
        "(generate_LHS_design, or generate_large_LHS_design when large).");

    // ---- Multivariate and matrix variates ----
    m.def(
        "multivariate_normal",
        [](py::object mean_, py::object factor_, py::object size) {
            const Reals factor = square_matrix(factor_, "factor");
            const int d = static_cast<int>(factor.shape(0));
            std::vector<double> work(d);
            const double *T = factor.data();
            if (mean_.is_none())
                return blocks(size, {d}, [&](double *x) {
                    simul_mult_normal_zero_mean(x, T, d, work.data());
                });
            const Reals mean = real_array(mean_, "mean", 1);
            check_length(mean, d, "mean");
            const double *mu = mean.data();
            return blocks(size, {d},
                          [&](double *x) { simul_mult_normal(x, mu, T, d, work.data()); });
        },
        py::arg("mean"), py::arg("factor"), py::arg("size") = none,
        "mean + T z for the lower factor T (simul_mult_normal; simul_mult_normal_zero_mean "
        "when mean is None).");
    m.def(
        "mixture_multivariate_normal",
        [](py::object probs_, py::object means_, py::object factors_, py::object size) {
            const Reals probs = probability_vector(probs_);
            const int K = static_cast<int>(probs.size());
            const Reals means = real_array(means_, "means", 2);
            const Reals factors = real_array(factors_, "factors", 3);
            const py::ssize_t d = means.shape(1);
            if (means.shape(0) != K || factors.shape(0) != K || factors.shape(1) != d ||
                factors.shape(2) != d)
                fail("means must be K x d and factors K x d x d, K = len(probs)");
            if (d < 1)
                fail("the dimension must be at least 1");
            c_int(d, "the dimension");
            std::vector<double> work(d);
            const double *p = probs.data(), *mu = means.data(), *T = factors.data();
            return blocks(size, {d}, [&](double *x) {
                simul_mixture_mult_normal(x, K, p, mu, T, static_cast<int>(d), work.data());
            });
        },
        py::arg("probs"), py::arg("means"), py::arg("factors"), py::arg("size") = none,
        "Mixture of K multivariate normals (simul_mixture_mult_normal).");
    m.def(
        "uniform_direction",
        [](long long d_, py::object size) {
            const int d = non_negative_int(d_, "d");
            return blocks(size, {d}, [=](double *x) { simul_uniform_direction(x, d); });
        },
        py::arg("d"), py::arg("size") = none,
        "Uniform directions on the unit sphere in d dimensions (simul_uniform_direction).");
    m.def(
        "wishart_factor",
        [](py::object scale_, double nu, const std::string &uplo, py::object size) {
            const Reals scale = square_matrix(scale_, "scale_factor");
            const int selector = triangle_selector(uplo);
            const int n = static_cast<int>(scale.shape(0));
            const double *S = scale.data();
            return blocks(size, {n, n},
                          [&](double *factor) { simul_chol_wishart(factor, S, n, selector, nu); });
        },
        py::arg("scale_factor"), py::arg("nu"), py::arg("uplo") = "L", py::arg("size") = none,
        "Lower Wishart factors C = T B (simul_chol_wishart).");
    def_matrix_pairs(m, "wishart", simul_wishart,
                     "(W, C): Wishart matrices W = C C' (lower triangle, zeros above) and their "
                     "factors C (simul_wishart).");
    def_matrix_pairs(m, "inverse_wishart", simul_invwishart,
                     "(M, F): inverse Wishart matrices M (lower triangle, zeros above) and their "
                     "lower Cholesky factors F (simul_invwishart).");
}
