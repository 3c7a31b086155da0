// Python bindings of the variates library, with NumPy's names and meanings
// where NumPy has them. Every variate is one call of the C function, made in
// C order of the result, so a seed gives the same stream here as in the C
// loop that makes the same calls. The parameter rules are those of
// variates_checks.hpp, applied to every parameter before anything is drawn;
// a call that raises ValueError or TypeError has consumed nothing. The GIL
// stays held, which serialises the calls as the one process-wide stream
// needs; long fills stop for signals between chunks.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "arrays.hpp"
#include "docstrings.hpp"
#include "quiet_stdout.hpp"
#include "variates.h"
#include "variates.hpp"
#include "variates_checks.hpp"

namespace py = pybind11;
namespace checks = variates::checks;
using namespace variates_python;

namespace {

// ---- Scalar families: parameters broadcast, one C call per element ----

constexpr py::ssize_t kScalarChunk = 16;  // a check costs about as much as a uniform

// Fills a result of the parameters' broadcast shape (or of size) in C order
// with draw(out, values), after checking every combination of the
// parameters; the result is allocated first, so a size that cannot be held
// fails at once. A result of shape () for size None comes back as a Python
// number, as in NumPy.
template <typename T, std::size_t N, typename Check, typename Draw>
py::object scalar_variates(const std::array<Parameter, N> &params, const py::object &size, Check check, Draw draw)
{
    const Shape params_shape = broadcast_shape(params);
    if (params_shape.empty()) {  // scalar parameters: one check, no walk
        const std::array<double, N> values = Broadcast<N>(params, params_shape).values();
        check(values);
        if (size.is_none()) {
            T x;
            draw(&x, values);
            return py::cast(x);
        }
        py::array_t<T> out = new_array<T>(shape_of(size));
        T *data = out.mutable_data();
        in_chunks(out.size(), kScalarChunk, [&](py::ssize_t begin, py::ssize_t end) {
            for (py::ssize_t i = begin; i < end; ++i)
                draw(data + i, values);
        });
        return out;
    }
    Shape shape = params_shape;
    if (!size.is_none()) {
        shape = shape_of(size);
        require_broadcastable(params_shape, shape);
    }
    py::array_t<T> out = new_array<T>(shape);

    Broadcast<N> combination(params, params_shape);
    in_chunks(element_count(params_shape), kScalarChunk, [&](py::ssize_t begin, py::ssize_t end) {
        for (py::ssize_t i = begin; i < end; ++i, combination.next())
            check(combination.values());
    });

    T *data = out.mutable_data();
    Broadcast<N> element(params, shape);
    in_chunks(out.size(), kScalarChunk, [&](py::ssize_t begin, py::ssize_t end) {
        for (py::ssize_t i = begin; i < end; ++i, element.next())
            draw(data + i, element.values());
    });
    return out;
}

using P0 = std::array<double, 0>;
using P1 = std::array<double, 1>;
using P2 = std::array<double, 2>;
using P4 = std::array<double, 4>;

const auto no_rule = [](const auto &) {};

// NumPy's location-scale families: any finite location, a scale of 0 or more.
void location_and_scale(const P2 &v)
{
    checks::finite(v[0], "loc");
    checks::non_negative(v[1], "scale");
}

int whole_int(double x, const char *name, double least = INT_MIN)
{
    return static_cast<int>(checks::whole(x, least, INT_MAX, name));
}

// A distribution with a NumPy scale and the library's rate: the rate
// keyword is the C call itself, the scale is passed as rate 1 / scale.
struct ScaleOrRate {
    Parameter values;
    bool is_rate;
};

ScaleOrRate scale_or_rate(const py::object &scale, const py::object &rate)
{
    if (!scale.is_none() && !rate.is_none())
        throw py::type_error("give scale or rate, not both");
    if (!rate.is_none())
        return {doubles(rate, "rate"), true};
    return {doubles(scale.is_none() ? py::float_(1.0) : scale, "scale"), false};
}

double rate_of(const ScaleOrRate &parameter, double value)
{
    return parameter.is_rate ? value : 1.0 / value;
}

// ---- Vector and matrix families: one C call per block ----

// size + block, filled one block per draw(out) call in C order. Calls are
// made even for empty blocks: the reservoir sampler draws for n = 0.
template <typename T, typename Draw> py::array_t<T> blocks(const py::object &size, const Shape &block, Draw draw)
{
    const Shape leading = size.is_none() ? Shape{} : shape_of(size);
    py::array_t<T> out = new_array<T>(concatenated(leading, block));
    const py::ssize_t cells = element_count(block);
    T *data = out.mutable_data();
    in_chunks(element_count(leading), blocks_per_chunk(cells), [&](py::ssize_t begin, py::ssize_t end) {
        for (py::ssize_t i = begin; i < end; ++i)
            draw(data + i * cells);
    });
    return out;
}

int dimension_of(const Reals &square, const char *name)
{
    return checks::size(square.shape(0), std::string("the dimension of ") + name, 1);
}

// ---- Discrete families ----

Reals probability_vector(const py::object &p)
{
    const py::array view = real_view(p, "p");
    if (view.ndim() != 1)
        fail("p must have 1 dimension, not " + std::to_string(view.ndim()));
    checks::size(view.size(), "the length of p", 1);  // before a copy of that length is made
    Reals probabilities = contiguous_reals(view);
    checks::probabilities(probabilities.data(), probabilities.size(), "p");
    return probabilities;
}

// One value per component, broadcast to K.
Reals per_component(const py::object &values, py::ssize_t K, const char *name)
{
    const py::array view = real_view(values, name);
    return contiguous_reals(numpy("broadcast_to")(view, py::make_tuple(K)));
}

// The library's categories and indices count from 1; Python's from 0.
void count_from_zero(int *values, py::ssize_t count)
{
    for (py::ssize_t i = 0; i < count; ++i)
        values[i] -= 1;
}

// n indices 0..n-1 in the library's shuffled order.
std::vector<int> shuffled_range(long long length, const char *name)
{
    const int n = checks::size(length, name);
    std::vector<int> order(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        order[static_cast<std::size_t>(i)] = i;
    simul_permutation(order.data(), n);
    return order;
}

py::array_t<int> as_array(const std::vector<int> &values)
{
    py::array_t<int> out(static_cast<py::ssize_t>(values.size()));
    std::copy(values.begin(), values.end(), out.mutable_data());
    return out;
}

py::object permutation(const py::object &x)
{
    if (!py::isinstance<py::array>(x) && PyIndex_Check(x.ptr()))  // an int, a NumPy integer
        return as_array(shuffled_range(integer_of(x, "x"), "x"));
    const py::array values = numpy("array")(x);
    if (values.ndim() < 1)
        fail("x must be an integer or at least one-dimensional");
    return values.attr("take")(as_array(shuffled_range(values.shape(0), "the length of x")), py::arg("axis") = 0);
}

// x[i] = old x[order[i]]: what the shuffle does to the values themselves.
void shuffle(const py::object &x)
{
    if (py::isinstance<py::array>(x)) {
        const py::array values = x.cast<py::array>();
        if (!values.writeable())
            fail("x must be writable");
        if (values.ndim() < 1)
            fail("x must be at least one-dimensional");
        const py::object shuffled =
            values.attr("take")(as_array(shuffled_range(values.shape(0), "the length of x")), py::arg("axis") = 0);
        values.attr("__setitem__")(py::ellipsis(), shuffled);
        return;
    }
    if (!py::isinstance<py::sequence>(x) || py::isinstance<py::str>(x) || !py::hasattr(x, "__setitem__"))
        throw py::type_error("x must be a NumPy array or a mutable sequence");
    const auto old = py::reinterpret_steal<py::list>(PySequence_List(x.ptr()));  // a copy, also of a list
    if (!old)
        raise_current_error();
    const std::vector<int> order = shuffled_range(static_cast<long long>(old.size()), "the length of x");
    for (std::size_t i = 0; i < order.size(); ++i)
        x.attr("__setitem__")(i, old[static_cast<std::size_t>(order[i])]);
}

// ---- Samples and designs ----

using Sampler = void (*)(int *, int, int);

// Samples of n indices of 0..population-1, size + (n,).
py::array_t<int> index_samples(Sampler sampler, const py::object &population_, const py::object &n_,
                               const py::object &size)
{
    const long long population = integer_of(population_, "population"), n = integer_of(n_, "n");
    checks::sample_size(population, n, "population", "n");
    const int N = static_cast<int>(population), k = static_cast<int>(n);
    return blocks<int>(size, {k}, [=](int *x) {
        sampler(x, N, k);
        count_from_zero(x, k);
    });
}

using Design = void (*)(double *, int, int, int *);

// Designs of size + (points, dims); the C call's workspace holds one
// permutation, or with all_permutations one per dimension.
py::array_t<double> designs(Design design, const py::object &points_, const py::object &dims_, bool all_permutations,
                            const py::object &size)
{
    const int points = checks::size(integer_of(points_, "points"), "points");
    const int dims = checks::size(integer_of(dims_, "dims"), "dims");
    std::vector<int> perm(static_cast<std::size_t>(points) * static_cast<std::size_t>(all_permutations ? dims : 1));
    return blocks<double>(size, {points, dims}, [&](double *X) { design(X, points, dims, perm.data()); });
}

// ---- Multivariate normal ----

// The lower factor for the call: the user's factor, checked, or that of the
// covariance, computed by the checking layer.
std::vector<double> normal_factor(const Reals &matrix, int d, bool is_covariance, const char *name)
{
    const double *m = matrix.data();
    if (is_covariance)
        return checks::covariance_factor(m, d, name);
    checks::lower_factor(m, d, name);
    return std::vector<double>(m, m + static_cast<std::size_t>(d) * d);
}

struct MatrixChoice {
    py::object matrix;
    bool is_covariance;
    const char *name;
};

MatrixChoice covariance_or_factor(const py::object &cov, const py::object &factor)
{
    if (cov.is_none() == factor.is_none())
        throw py::type_error("give cov or factor, one of them");
    return cov.is_none() ? MatrixChoice{factor, false, "factor"} : MatrixChoice{cov, true, "cov"};
}

py::array_t<double> multivariate_normal(const py::object &mean_, const py::object &cov, const py::object &size,
                                        const py::object &factor_)
{
    const MatrixChoice choice = covariance_or_factor(cov, factor_);
    const Reals matrix = square_matrix(choice.matrix, choice.name);
    const int d = dimension_of(matrix, choice.name);
    const std::vector<double> factor = normal_factor(matrix, d, choice.is_covariance, choice.name);
    std::vector<double> work(static_cast<std::size_t>(d));
    if (mean_.is_none())
        return blocks<double>(size, {d},
                              [&](double *x) { simul_mult_normal_zero_mean(x, factor.data(), d, work.data()); });
    const Reals mean = real_array(mean_, "mean", 1);
    checks::same_length(mean.size(), d, "mean", "one entry per row of " + std::string(choice.name));
    checks::all_finite(mean.data(), mean.size(), "mean");
    return blocks<double>(size, {d},
                          [&](double *x) { simul_mult_normal(x, mean.data(), factor.data(), d, work.data()); });
}

py::array_t<double> multivariate_normal_mixture(const py::object &p_, const py::object &mean_, const py::object &cov,
                                                const py::object &size, const py::object &factor_)
{
    const Reals p = probability_vector(p_);
    const int K = static_cast<int>(p.size());
    const MatrixChoice choice = covariance_or_factor(cov, factor_);
    const Reals matrices = real_array(choice.matrix, choice.name, 3);
    const Reals mean = real_array(mean_, "mean", 2);
    const py::ssize_t dims = mean.shape(1);
    if (mean.shape(0) != K || matrices.shape(0) != K || matrices.shape(1) != dims || matrices.shape(2) != dims)
        fail(std::string("mean must be K x d and ") + choice.name + " K x d x d, for K = len(p)");
    const int d = checks::size(dims, "the dimension", 1);
    checks::all_finite(mean.data(), mean.size(), "mean");
    std::vector<double> factors;
    for (int k = 0; k < K; ++k) {
        const Reals component = contiguous_reals(matrices[py::int_(k)]);
        const std::vector<double> factor = normal_factor(component, d, choice.is_covariance, choice.name);
        factors.insert(factors.end(), factor.begin(), factor.end());
    }
    std::vector<double> work(static_cast<std::size_t>(d));
    return blocks<double>(size, {d}, [&](double *x) {
        simul_mixture_mult_normal(x, K, p.data(), mean.data(), factors.data(), d, work.data());
    });
}

// ---- Wishart family ----

variates::Triangle triangle_of(const std::string &triangle)
{
    if (triangle == "lower")
        return variates::Triangle::lower;
    if (triangle == "upper")
        return variates::Triangle::upper;
    fail("triangle must be 'lower' or 'upper'");
}

// The matrix and selector for the C call. scale_factor is the library's
// own parameter, passed as it stands; scale is a positive definite matrix
// (the Wishart's Sigma, or the inverse Wishart's Psi) whose lower factor the
// checking layer computes: of Sigma, or of Psi^-1 for the inverse.
struct ScaleArgument {
    std::vector<double> matrix;
    int n;
    variates::Triangle triangle;
};

ScaleArgument scale_argument(const py::object &scale, const py::object &scale_factor, const std::string &triangle,
                             bool inverse)
{
    if (scale.is_none() == scale_factor.is_none())
        throw py::type_error("give scale or scale_factor, one of them");
    if (!scale.is_none()) {
        const Reals matrix = square_matrix(scale, "scale");
        const int n = dimension_of(matrix, "scale");
        if (triangle != "lower")
            throw py::type_error("triangle applies to scale_factor only");
        return {inverse ? checks::inverse_scale_factor(matrix.data(), n, "scale")
                        : checks::positive_definite_factor(matrix.data(), n, "scale"),
                n, variates::Triangle::lower};
    }
    const Reals matrix = square_matrix(scale_factor, "scale_factor");
    const int n = dimension_of(matrix, "scale_factor");
    const variates::Triangle selected = triangle_of(triangle);
    std::vector<double> values(matrix.data(), matrix.data() + matrix.size());
    checks::triangular_factor(values.data(), n, selected == variates::Triangle::upper, "scale_factor");
    return {values, n, selected};
}

void mirror_lower_triangle(double *matrix, int n)
{
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < i; ++j)
            matrix[static_cast<std::size_t>(j) * n + i] = matrix[static_cast<std::size_t>(i) * n + j];
}

py::array_t<double> wishart_factor(double df, const py::object &scale, const py::object &size,
                                   const py::object &scale_factor, const std::string &triangle)
{
    const ScaleArgument s = scale_argument(scale, scale_factor, triangle, false);
    checks::wishart_df(df, s.n, "df");
    return blocks<double>(size, {s.n, s.n}, [&](double *factor) {
        simul_chol_wishart(factor, s.matrix.data(), s.n, static_cast<int>(s.triangle), df);
    });
}

using MatrixDraw = void (*)(double *, double *, const double *, int, int, double);

// What simul_invwishart prints when it cannot invert or factor a matrix.
const std::string kInverseWishartErrorLine = "ERROR at file ../src/rng_invwishart in line 117\n";

// The full symmetric matrices, and with return_factor their triangular
// factors as a second array.
py::object factored_matrices(MatrixDraw draw, const ScaleArgument &s, double df, const py::object &size,
                             bool return_factor, bool may_fail)
{
    const Shape block{s.n, s.n};
    const Shape leading = size.is_none() ? Shape{} : shape_of(size);
    const Shape shape = concatenated(leading, block);
    py::array_t<double> matrices = new_array<double>(shape);
    py::array_t<double> factors = new_array<double>(return_factor ? shape : block);
    const py::ssize_t cells = element_count(block);
    double *m = matrices.mutable_data(), *f = factors.mutable_data();
    in_chunks(element_count(leading), blocks_per_chunk(cells), [&](py::ssize_t begin, py::ssize_t end) {
        const auto draw_range = [&] {
            for (py::ssize_t i = begin; i < end; ++i) {
                draw(m + i * cells, f + (return_factor ? i * cells : 0), s.matrix.data(), s.n,
                     static_cast<int>(s.triangle), df);
                mirror_lower_triangle(m + i * cells, s.n);
            }
        };
        if (!may_fail)
            return draw_range();
        std::string printed;
        {
            QuietStdout quiet;
            draw_range();
            printed = quiet.captured();
        }
        const bool failed = remove_lines(printed, kInverseWishartErrorLine);
        pass_on(printed);
        if (failed) {
            PyErr_SetString(py::module_::import("numpy.linalg").attr("LinAlgError").ptr(),
                            "inverse_wishart: a Wishart matrix drawn could not be inverted and factored; "
                            "the variates drawn are spent");
            raise_current_error();
        }
    });
    if (return_factor)
        return py::make_tuple(matrices, factors);
    return matrices;
}

// Wishart or inverse Wishart matrices; only the inverse can fail after
// its parameters are checked.
py::object wishart_matrices(bool inverse, double df, const py::object &scale, const py::object &size,
                            const py::object &scale_factor, const std::string &triangle, bool return_factor)
{
    const ScaleArgument s = scale_argument(scale, scale_factor, triangle, inverse);
    if (inverse)
        checks::inverse_wishart_df(df, s.n, "df");
    else
        checks::wishart_df(df, s.n, "df");
    return factored_matrices(inverse ? simul_invwishart : simul_wishart, s, df, size, return_factor, inverse);
}

void translate_parameter_errors(std::exception_ptr error)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const variates::parameter_error &e) {
        PyErr_SetString(PyExc_ValueError, e.what());
    }
}

}  // namespace

PYBIND11_MODULE(_core, m)
{
    py::options options;
    options.disable_function_signatures();  // each docstring begins with its own, with NumPy's defaults
    m.doc() = docs::module;
    m.attr("__version__") = VARIATES_VERSION_STRING;
    py::register_exception_translator(translate_parameter_errors);
    const py::object none = py::none();
    const auto size_arg = py::arg("size") = none;
    const double inf = HUGE_VAL;

    // ---- Uniform source and uniform variates ----
    m.def(
        "seed",
        [](py::object seed_) {
            const long long seed = integer_of(seed_, "seed");
            if (seed < INT_MIN || seed > UINT_MAX)
                fail("seed must lie in -2**31 .. 2**32 - 1");
            setseedrng(static_cast<int>(static_cast<std::uint32_t>(seed)));
        },
        py::arg("seed"), docs::seed);
    m.def(
        "uniform",
        [](py::object low, py::object high, py::object size) {
            return scalar_variates<double, 2>(
                {doubles(low, "low"), doubles(high, "high")}, size,
                [](const P2 &v) { checks::interval(v[0], v[1], "low", "high"); },
                [](double *x, const P2 &v) { simul_cont_uniform(x, v[0], v[1]); });
        },
        py::arg("low") = 0.0, py::arg("high") = 1.0, size_arg, docs::uniform);
    m.def(
        "integer",
        [](py::object low, py::object high, py::object size) {
            return scalar_variates<int, 2>(
                {doubles(low, "low"), doubles(high, "high")}, size,
                [](const P2 &v) {
                    checks::integer_range(whole_int(v[0], "low"), whole_int(v[1], "high"), "low", "high");
                },
                [](int *x, const P2 &v) { simul_discr_uniform(x, static_cast<int>(v[0]), static_cast<int>(v[1])); });
        },
        py::arg("low"), py::arg("high"), size_arg, docs::integer);

    // ---- Normal variates ----
    m.def(
        "standard_normal",
        [](py::object size) {
            return scalar_variates<double, 0>({}, size, no_rule, [](double *x, const P0 &) { simul_std_normal(x); });
        },
        size_arg, docs::standard_normal);
    m.def(
        "normal",
        [](py::object loc, py::object scale, py::object size) {
            return scalar_variates<double, 2>({doubles(loc, "loc"), doubles(scale, "scale")}, size,
                                              location_and_scale,
                                              [](double *x, const P2 &v) { simul_normal(x, v[0], v[1]); });
        },
        py::arg("loc") = 0.0, py::arg("scale") = 1.0, size_arg, docs::normal);
    m.def(
        "truncated_normal",
        [](py::object loc, py::object scale, py::object low, py::object high, py::object size) {
            return scalar_variates<double, 4>(
                {doubles(loc, "loc"), doubles(scale, "scale"), doubles(low, "low"), doubles(high, "high")}, size,
                [](const P4 &v) {
                    checks::finite(v[0], "loc");
                    checks::positive(v[1], "scale");
                    checks::truncation(v[2], v[3], "low", "high");
                },
                [](double *x, const P4 &v) { simul_2sdtranc_normal(x, v[0], v[1], v[2], v[3]); });
        },
        py::arg("loc") = 0.0, py::arg("scale") = 1.0, py::arg("low") = -inf, py::arg("high") = inf, size_arg,
        docs::truncated_normal);
    m.def(
        "normal_mixture",
        [](py::object p_, py::object loc_, py::object scale_, py::object size) {
            const Reals p = probability_vector(p_);
            const int K = static_cast<int>(p.size());
            const Reals loc = per_component(loc_, K, "loc"), scale = per_component(scale_, K, "scale");
            checks::all_finite(loc.data(), K, "loc");
            checks::all_non_negative(scale.data(), K, "scale");
            return scalar_variates<double, 0>({}, size, no_rule, [&](double *x, const P0 &) {
                simul_mixture_normal(x, K, p.data(), loc.data(), scale.data());
            });
        },
        py::arg("p"), py::arg("loc"), py::arg("scale"), size_arg, docs::normal_mixture);

    // ---- Gamma family and other continuous variates ----
    m.def(
        "gamma",
        [](py::object shape, py::object scale_, py::object size, py::object rate_) {
            const ScaleOrRate second = scale_or_rate(scale_, rate_);
            const char *name = second.is_rate ? "rate" : "scale";
            return scalar_variates<double, 2>(
                {doubles(shape, "shape"), second.values}, size,
                [&](const P2 &v) {
                    checks::positive(v[0], "shape");
                    checks::positive(v[1], name);
                },
                [&](double *x, const P2 &v) { simul_gamma(x, v[0], rate_of(second, v[1])); });
        },
        py::arg("shape"), py::arg_v("scale", none, "1.0"), size_arg, py::kw_only(), py::arg("rate") = none,
        docs::gamma);
    m.def(
        "inverse_gamma",
        [](py::object shape, py::object scale, py::object size) {
            return scalar_variates<double, 2>(
                {doubles(shape, "shape"), doubles(scale, "scale")}, size,
                [](const P2 &v) {
                    checks::positive(v[0], "shape");
                    checks::positive(v[1], "scale");
                },
                [](double *x, const P2 &v) { simul_inv_gamma(x, v[0], v[1]); });
        },
        py::arg("shape"), py::arg("scale") = 1.0, size_arg, docs::inverse_gamma);
    m.def(
        "beta",
        [](py::object a, py::object b, py::object size) {
            return scalar_variates<double, 2>(
                {doubles(a, "a"), doubles(b, "b")}, size,
                [](const P2 &v) {
                    checks::positive(v[0], "a");
                    checks::positive(v[1], "b");
                },
                [](double *x, const P2 &v) { simul_beta(x, v[0], v[1]); });
        },
        py::arg("a"), py::arg("b"), size_arg, docs::beta);
    m.def(
        "generalised_beta",
        [](py::object a, py::object b, py::object low, py::object high, py::object size) {
            return scalar_variates<double, 4>(
                {doubles(a, "a"), doubles(b, "b"), doubles(low, "low"), doubles(high, "high")}, size,
                [](const P4 &v) {
                    checks::positive(v[0], "a");
                    checks::positive(v[1], "b");
                    checks::interval(v[2], v[3], "low", "high");
                },
                [](double *x, const P4 &v) { simul_gen_beta(x, v[0], v[1], v[2], v[3]); });
        },
        py::arg("a"), py::arg("b"), py::arg("low") = 0.0, py::arg("high") = 1.0, size_arg, docs::generalised_beta);
    m.def(
        "chisquare",
        [](py::object df, py::object size) {
            return scalar_variates<double, 1>(
                {doubles(df, "df")}, size, [](const P1 &v) { whole_int(v[0], "df", 1); },
                [](double *x, const P1 &v) { simul_chi_squared(x, static_cast<int>(v[0])); });
        },
        py::arg("df"), size_arg, docs::chisquare);
    m.def(
        "exponential",
        [](py::object scale_, py::object size, py::object rate_) {
            const ScaleOrRate parameter = scale_or_rate(scale_, rate_);
            const char *name = parameter.is_rate ? "rate" : "scale";
            return scalar_variates<double, 1>(
                {parameter.values}, size, [&](const P1 &v) { checks::positive(v[0], name); },
                [&](double *x, const P1 &v) { simul_exponential(x, rate_of(parameter, v[0])); });
        },
        py::arg_v("scale", none, "1.0"), size_arg, py::kw_only(), py::arg("rate") = none, docs::exponential);
    m.def(
        "standard_cauchy",
        [](py::object size) {
            return scalar_variates<double, 0>({}, size, no_rule, [](double *x, const P0 &) { simul_std_cauchy(x); });
        },
        size_arg, docs::standard_cauchy);
    m.def(
        "cauchy",
        [](py::object loc, py::object scale, py::object size) {
            return scalar_variates<double, 2>({doubles(loc, "loc"), doubles(scale, "scale")}, size,
                                              location_and_scale,
                                              [](double *x, const P2 &v) { simul_cauchy(x, v[0], v[1]); });
        },
        py::arg("loc") = 0.0, py::arg("scale") = 1.0, size_arg, docs::cauchy);

    // ---- Discrete variates ----
    m.def(
        "discrete",
        [](py::object p_, py::object size) {
            const Reals p = probability_vector(p_);
            const int K = static_cast<int>(p.size());
            return scalar_variates<int, 0>({}, size, no_rule, [&](int *x, const P0 &) {
                simul_discrete_distr(x, p.data(), K);
                *x -= 1;
            });
        },
        py::arg("p"), size_arg, docs::discrete);
    m.def(
        "binomial",
        [](py::object n, py::object p, py::object size) {
            return scalar_variates<int, 2>(
                {doubles(n, "n"), doubles(p, "p")}, size,
                [](const P2 &v) {
                    whole_int(v[0], "n", 0);
                    checks::probability(v[1], "p");
                },
                [](int *x, const P2 &v) { simul_binomial(x, static_cast<int>(v[0]), v[1]); });
        },
        py::arg("n"), py::arg("p"), size_arg, docs::binomial);
    m.def(
        "poisson",
        [](py::object lam, py::object size) {
            return scalar_variates<int, 1>(
                {doubles(lam, "lam")}, size, [](const P1 &v) { checks::poisson_mean(v[0], "lam"); },
                [](int *x, const P1 &v) { simul_poisson(x, v[0]); });
        },
        py::arg("lam") = 1.0, size_arg, docs::poisson);

    // ---- Sampling and designs ----
    m.def("permutation", permutation, py::arg("x"), docs::permutation);
    m.def("shuffle", shuffle, py::arg("x"), docs::shuffle);
    m.def(
        "ordered_sample",
        [](py::object population, py::object n, py::object size) {
            return index_samples(simul_indices_ordered_sample_no_replacement, population, n, size);
        },
        py::arg("population"), py::arg("n"), size_arg, docs::ordered_sample);
    m.def(
        "sample",
        [](py::object population, py::object n, py::object size) {
            return index_samples(simul_indices_sample_no_replacement, population, n, size);
        },
        py::arg("population"), py::arg("n"), size_arg, docs::sample);
    m.def(
        "lhs_design",
        [](py::object points, py::object dims, py::object size) {
            return designs(generate_LHS_design, points, dims, false, size);
        },
        py::arg("points"), py::arg("dims"), size_arg, docs::lhs_design);
    m.def(
        "large_lhs_design",
        [](py::object points, py::object dims, py::object size) {
            return designs(generate_large_LHS_design, points, dims, true, size);
        },
        py::arg("points"), py::arg("dims"), size_arg, docs::large_lhs_design);

    // ---- Multivariate and matrix variates ----
    m.def("multivariate_normal", multivariate_normal, py::arg("mean"), py::arg("cov") = none, size_arg, py::kw_only(),
          py::arg("factor") = none, docs::multivariate_normal);
    m.def("multivariate_normal_mixture", multivariate_normal_mixture, py::arg("p"), py::arg("mean"),
          py::arg("cov") = none, size_arg, py::kw_only(), py::arg("factor") = none,
          docs::multivariate_normal_mixture);
    m.def(
        "uniform_direction",
        [](py::object d_, py::object size) {
            const int d = checks::size(integer_of(d_, "d"), "d", 1);
            return blocks<double>(size, {d}, [=](double *x) { simul_uniform_direction(x, d); });
        },
        py::arg("d"), size_arg, docs::uniform_direction);
    m.def("wishart_factor", wishart_factor, py::arg("df"), py::arg("scale") = none, size_arg, py::kw_only(),
          py::arg("scale_factor") = none, py::arg("triangle") = "lower", docs::wishart_factor);
    m.def(
        "wishart",
        [](double df, py::object scale, py::object size, py::object scale_factor, const std::string &triangle,
           bool return_factor) {
            return wishart_matrices(false, df, scale, size, scale_factor, triangle, return_factor);
        },
        py::arg("df"), py::arg("scale") = none, size_arg, py::kw_only(), py::arg("scale_factor") = none,
        py::arg("triangle") = "lower", py::arg("return_factor") = false, docs::wishart);
    m.def(
        "inverse_wishart",
        [](double df, py::object scale, py::object size, py::object scale_factor, const std::string &triangle,
           bool return_factor) {
            return wishart_matrices(true, df, scale, size, scale_factor, triangle, return_factor);
        },
        py::arg("df"), py::arg("scale") = none, size_arg, py::kw_only(), py::arg("scale_factor") = none,
        py::arg("triangle") = "lower", py::arg("return_factor") = false, docs::inverse_wishart);
}
