// Sample moments against their known values within five standard errors,
// for the fixed-seed statistical tests (a correct generator misses one such
// bound about once in 1.7 million).
#ifndef VARIATES_TESTS_MOMENTS_H
#define VARIATES_TESTS_MOMENTS_H

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace fit {

constexpr double kStandardErrors = 5.0;

// Running mean and variance of one quantity.
struct Moments {
    long count = 0;
    double sum = 0.0, sum_of_squares = 0.0;
    void add(double x)
    {
        ++count;
        sum += x;
        sum_of_squares += x * x;
    }
    double mean() const { return sum / count; }
    double standard_error() const
    {
        const double variance = sum_of_squares / count - mean() * mean();
        return std::sqrt(variance / count);
    }
};

inline void expect_mean(const Moments &m, double expected, const char *what)
{
    EXPECT_NEAR(m.mean(), expected, kStandardErrors * m.standard_error()) << what;
}

// Means of the coordinates of vectors and of the products of their
// coordinates about `centre` (lower triangle).
class VectorMoments {
public:
    explicit VectorMoments(std::vector<double> centre)
        : centre_(std::move(centre)),
          d_(static_cast<int>(centre_.size())),
          first_(d_),
          second_(d_ * d_)
    {
    }
    void add(const std::vector<double> &x)
    {
        for (int i = 0; i < d_; ++i) {
            first_[i].add(x[i]);
            for (int j = 0; j <= i; ++j)
                second_[i * d_ + j].add((x[i] - centre_[i]) * (x[j] - centre_[j]));
        }
    }
    void expect(const std::vector<double> &mean, const std::vector<double> &second) const
    {
        for (int i = 0; i < d_; ++i) {
            expect_mean(first_[i], mean[i], "mean");
            for (int j = 0; j <= i; ++j)
                expect_mean(second_[i * d_ + j], second[i * d_ + j], "second moment");
        }
    }

private:
    std::vector<double> centre_;
    int d_;
    std::vector<Moments> first_, second_;
};

}  // namespace fit

#endif
