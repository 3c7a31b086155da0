// variates/linalg.hpp: the matrices the multivariate and Wishart functions
// take, and the one Cholesky factorisation that every layer uses.
//
// Matrices are row-major d x d arrays, as the C interface reads them. A
// "lower factor" T of a covariance C satisfies T T' = C and is read only in
// its lower triangle.
#ifndef VARIATES_LINALG_HPP
#define VARIATES_LINALG_HPP

#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <vector>

namespace variates {

// A square matrix of doubles, row-major as the C interface expects: element
// (i, j), counted from 0, is data()[i * size() + j].
class Matrix {
public:
    Matrix() = default;
    explicit Matrix(int n) : n_(n), values_(cells(n), 0.0) {}
    Matrix(int n, std::vector<double> row_major) : n_(n), values_(std::move(row_major))
    {
        if (values_.size() != cells(n))
            throw std::invalid_argument("variates::Matrix: expected n * n values");
    }

    static Matrix identity(int n)
    {
        Matrix m(n);
        for (int i = 0; i < n; ++i)
            m(i, i) = 1.0;
        return m;
    }

    int size() const { return n_; }
    double &operator()(int i, int j) { return values_[index(i, j)]; }
    double operator()(int i, int j) const { return values_[index(i, j)]; }
    double *data() { return values_.data(); }
    const double *data() const { return values_.data(); }
    const std::vector<double> &values() const { return values_; }

    friend bool operator==(const Matrix &a, const Matrix &b)
    {
        return a.n_ == b.n_ && a.values_ == b.values_;
    }

private:
    static std::size_t cells(int n)
    {
        if (n < 0)
            throw std::invalid_argument("variates::Matrix: negative dimension");
        return static_cast<std::size_t>(n) * static_cast<std::size_t>(n);
    }
    std::size_t index(int i, int j) const
    {
        return static_cast<std::size_t>(i) * static_cast<std::size_t>(n_) +
               static_cast<std::size_t>(j);
    }

    int n_ = 0;
    std::vector<double> values_;
};

// Which triangle of a scale factor the Wishart functions read (the CBLAS
// selector values the C interface takes).
enum class Triangle : int { upper = 121, lower = 122 };

namespace linalg {

// How far from exact a covariance may be and still count as symmetric, or
// as singular in a direction, relative to the scale of the variables
// involved: NumPy's tolerance for a covariance.
inline constexpr double kTolerance = 1e-8;

enum class factoring : unsigned char {
    ok,
    not_finite,
    not_symmetric,
    not_semidefinite,
    singular,  // positive semi-definite but not definite, where definite was asked for
};

struct factor_options {
    bool check_symmetry = true;     // compare the upper triangle with the lower
    bool allow_singular = true;     // a direction of zero variance gives a zero column
    double tolerance = kTolerance;  // 0: only an exact zero pivot is singular
};

// The lower factor T of a symmetric positive semi-definite d x d matrix C,
// by the Cholesky factorisation of its lower triangle: column by column,
// pivot = C(j, j) - sum T(j, k)^2 and T(i, j) = (C(i, j) - sum T(i, k) T(j, k))
// / T(j, j), each sum in ascending k.
//
// Every test is relative to the variables' own scale, so that the answer
// does not depend on their units: a pivot within kTolerance of C(j, j) of 0
// is a direction of zero variance (a zero column, whose coupling with every
// later variable must then vanish within sqrt(kTolerance) of the variances'
// geometric mean, by Cauchy-Schwarz), and a pivot below -kTolerance C(j, j)
// is a negative eigenvalue (kTolerance is the default of options.tolerance).
// Scales are never multiplied together, so nothing
// overflows for entries up to the largest double; every comparison is
// written to fail on a NaN.
inline factoring cholesky(const double *C, int d, double *T, factor_options options = {})
{
    const std::size_t n = d > 0 ? static_cast<std::size_t>(d) : 0;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j)
            if ((j <= i || options.check_symmetry) && !std::isfinite(C[i * n + j]))
                return factoring::not_finite;
    const auto root = [&](std::size_t i) { return std::sqrt(std::fabs(C[i * n + i])); };
    if (options.check_symmetry)
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (!(std::fabs(C[i * n + j] - C[j * n + i]) <=
                      options.tolerance * root(i) * root(j)))
                    return factoring::not_symmetric;

    for (std::size_t i = 0; i < n * n; ++i)
        T[i] = 0.0;
    for (std::size_t j = 0; j < n; ++j) {
        double pivot = C[j * n + j];
        for (std::size_t k = 0; k < j; ++k)
            pivot -= T[j * n + k] * T[j * n + k];
        const double variance = C[j * n + j];
        if (!(pivot >= -options.tolerance * variance) || !(variance >= 0))
            return factoring::not_semidefinite;
        const bool degenerate = pivot <= options.tolerance * variance;
        if (degenerate && !options.allow_singular)
            return factoring::singular;
        T[j * n + j] = degenerate ? 0.0 : std::sqrt(pivot);
        for (std::size_t i = j + 1; i < n; ++i) {
            double sum = C[i * n + j];
            for (std::size_t k = 0; k < j; ++k)
                sum -= T[i * n + k] * T[j * n + k];
            if (!degenerate)
                T[i * n + j] = sum / T[j * n + j];
            else if (!(std::fabs(sum) <= std::sqrt(options.tolerance) * root(i) * root(j)))
                return factoring::not_semidefinite;
        }
    }
    return factoring::ok;
}

// L^-1 for a lower triangular L with a non-zero diagonal, by forward
// substitution; zeros above the diagonal.
inline std::vector<double> lower_inverse(const double *L, int d)
{
    const std::size_t n = d > 0 ? static_cast<std::size_t>(d) : 0;
    std::vector<double> inverse(n * n, 0.0);
    for (std::size_t j = 0; j < n; ++j) {
        inverse[j * n + j] = 1.0 / L[j * n + j];
        for (std::size_t i = j + 1; i < n; ++i) {
            double sum = 0.0;
            for (std::size_t k = j; k < i; ++k)
                sum += L[i * n + k] * inverse[k * n + j];
            inverse[i * n + j] = -sum / L[i * n + i];
        }
    }
    return inverse;
}

// M' M for a lower triangular M: with C = L L', C^-1 = (L^-1)' L^-1.
inline std::vector<double> transpose_times(const std::vector<double> &M, int d)
{
    const std::size_t n = d > 0 ? static_cast<std::size_t>(d) : 0;
    std::vector<double> product(n * n, 0.0);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j <= i; ++j) {
            double sum = 0.0;
            for (std::size_t k = i; k < n; ++k)
                sum += M[k * n + i] * M[k * n + j];
            product[i * n + j] = product[j * n + i] = sum;
        }
    return product;
}

// The transpose of a rows x columns row-major matrix: the same values
// column-major. (A column-major rows x columns matrix, such as R's, is
// row-major columns x rows: its transpose with the two swapped is row-major.)
inline void transpose(const double *in, std::size_t rows, std::size_t columns, double *out)
{
    for (std::size_t i = 0; i < rows; ++i)
        for (std::size_t j = 0; j < columns; ++j)
            out[j * rows + i] = in[i * columns + j];
}

// The transpose of a d x d row-major matrix.
inline void transpose(const double *in, int d, double *out)
{
    const std::size_t n = d > 0 ? static_cast<std::size_t>(d) : 0;
    transpose(in, n, n, out);
}

// Copies the lower triangle over the upper one: the full symmetric matrix
// of a result the C functions give as its lower triangle.
inline void mirror_lower_triangle(double *matrix, int d)
{
    const std::size_t n = d > 0 ? static_cast<std::size_t>(d) : 0;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < i; ++j)
            matrix[j * n + i] = matrix[i * n + j];
}

}  // namespace linalg

// The lower Cholesky factor T of a symmetric positive definite matrix
// (T T' = covariance), with zeros above the diagonal: the "lower factor" the
// multivariate and Wishart functions take. Reads only the lower triangle.
// Throws std::domain_error when the matrix is not positive definite.
inline Matrix cholesky_lower(const Matrix &covariance)
{
    Matrix factor(covariance.size());
    const linalg::factoring result =
        linalg::cholesky(covariance.data(), covariance.size(), factor.data(), {false, false, 0.0});
    if (result != linalg::factoring::ok)
        throw std::domain_error("variates::cholesky_lower: matrix not positive definite");
    return factor;
}

// T T' for a lower factor T (only its lower triangle read): the covariance or
// scale matrix that a factor stands for.
inline Matrix times_transpose(const Matrix &lower)
{
    const int n = lower.size();
    Matrix product(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            double sum = 0.0;
            for (int k = 0; k <= (i < j ? i : j); ++k)
                sum += lower(i, k) * lower(j, k);
            product(i, j) = sum;
        }
    return product;
}

}  // namespace variates

#endif  // VARIATES_LINALG_HPP
