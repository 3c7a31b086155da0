// variates/discrete_batch.hpp: many categories drawn from one probability
// vector, each exactly the category simul_discrete_distr gives for the same
// uniform, at the cost of a search instead of a scan.
//
// simul_discrete_distr forms the running sums of the vector on every call
// and scans them; a caller drawing many categories from one vector (a
// particle filter resampling N particles from N weights pays N^2 steps)
// builds a variates::discrete_table once instead. The table keeps the
// running sums, formed in exactly the additions of the scan, and finds each
// category by a search over them that ends where the scan would: the
// category is one more than the number of leading running sums that the
// uniform u is at or above. So a u equal to a running sum goes on to the
// next category, no category past a running sum of 1 is ever drawn, and the
// last category takes whatever the others leave; its own entry is not read.
//
// Every draw takes one uniform from gen_random_number, as every call of
// simul_discrete_distr does, so a table's draws and the C function's calls
// consume the stream alike and give the same categories from the same seed.
// A vector whose running sums are not all finite and non-decreasing (a NaN
// or negative entry among them) is scanned as the C function scans it.
//
// Header-only; link as for variates.h. Like the C functions, draws are not
// thread-safe: serialise them.
#ifndef VARIATES_DISCRETE_BATCH_HPP
#define VARIATES_DISCRETE_BATCH_HPP

#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>
#if __cplusplus >= 202002L && __has_include(<span>)
#include <span>
#define VARIATES_DISCRETE_BATCH_HAVE_SPAN 1
#endif

#include "variates.h"

namespace variates {

class discrete_table {
public:
    // The K entries of a probability vector, as simul_discrete_distr takes
    // them: entry k - 1 for category k. Only the first K - 1 are read, none
    // for K <= 1, which always draws category 1.
    discrete_table(const double *probs, int K) : categories_(K > 1 ? K : 1)
    {
        const int sums = categories_ - 1;
        sums_.resize(static_cast<std::size_t>(sums));
        form_running_sums(probs, sums);
        searchable_ = running_sums_are_ordered();
        if (searchable_)
            build_guide();
    }

#ifdef VARIATES_DISCRETE_BATCH_HAVE_SPAN
    explicit discrete_table(std::span<const double> probs)
        : discrete_table(probs.data(), checked_categories(probs.size()))
    {
    }
#endif

    int categories() const
    {
        return categories_;
    }

    // One category, 1 to categories(), from one uniform.
    int draw() const
    {
        double u;
        gen_random_number(&u);
        return 1 + sums_passed(u);
    }

    // n categories into out, one uniform each, in order.
    void fill(int *out, std::size_t n) const
    {
        for (std::size_t i = 0; i < n; ++i)
            out[i] = draw();
    }

private:
    // Up to this many sums the scan forms every one from 0.0, beyond it from
    // the first entry; the two differ only in the sign of a zero sum, which
    // no comparison sees, but the table keeps the scan's own values.
    static constexpr int kSumsFromZero = 8;

    // Buckets of the guide at most: 4 MiB of offsets.
    static constexpr std::uint32_t kMostBuckets = 1u << 20;

    static int checked_categories(std::size_t size)
    {
        if (size > static_cast<std::size_t>(INT_MAX))
            throw std::invalid_argument("variates::discrete_table: too many categories");
        return static_cast<int>(size);
    }

    void form_running_sums(const double *probs, int sums)
    {
        if (sums == 0)
            return;
        double running_sum = sums <= kSumsFromZero ? 0.0 + probs[0] : probs[0];
        sums_[0] = running_sum;
        for (int i = 1; i < sums; ++i) {
            running_sum += probs[i];
            sums_[static_cast<std::size_t>(i)] = running_sum;
        }
    }

    bool running_sums_are_ordered() const
    {
        for (std::size_t i = 0; i < sums_.size(); ++i) {
            if (!std::isfinite(sums_[i]))
                return false;
            if (i > 0 && !(sums_[i - 1] <= sums_[i]))
                return false;
        }
        return true;
    }

    // guide_[b] counts the sums at or below b / G, G = guide_.size() - 1 a
    // power of two, so that a uniform u in [b / G, (b + 1) / G) passes at
    // least guide_[b] sums and at most guide_[b + 1]. b = floor(u G) is
    // exact: u is a multiple of 2^-31 below 1 and G a power of two.
    void build_guide()
    {
        std::uint32_t buckets = 1;
        while (buckets < sums_.size() && buckets < kMostBuckets)
            buckets *= 2;
        bucket_scale_ = static_cast<double>(buckets);
        guide_.resize(static_cast<std::size_t>(buckets) + 1);
        const double width = 1.0 / bucket_scale_;
        std::size_t passed = 0;
        for (std::uint32_t b = 0; b <= buckets; ++b) {
            const double start = static_cast<double>(b) * width;
            while (passed < sums_.size() && sums_[passed] <= start)
                ++passed;
            guide_[b] = static_cast<std::uint32_t>(passed);
        }
    }

    // How many leading running sums u is at or above.
    int sums_passed(double u) const
    {
        if (!searchable_)
            return scanned(u);
        const auto bucket = static_cast<std::uint32_t>(u * bucket_scale_);
        const std::uint32_t first = guide_[bucket];
        return static_cast<int>(first) +
               count_at_or_below(sums_.data() + first, guide_[bucket + 1] - first, u);
    }

    // The scan of simul_discrete_distr: on while u >= the running sum, a
    // NaN sum stopping it where it arose.
    int scanned(double u) const
    {
        std::size_t passed = 0;
        while (passed < sums_.size() && u >= sums_[passed])
            ++passed;
        return static_cast<int>(passed);
    }

    // The number of values at or below u in sorted[0..count): the halving
    // goes by a conditional move, not a branch on u.
    static int count_at_or_below(const double *sorted, std::uint32_t count, double u)
    {
        if (count == 0)
            return 0;
        const double *base = sorted;
        while (count > 1) {
            const std::uint32_t half = count / 2;
            base = base[half] <= u ? base + half : base;
            count -= half;
        }
        return static_cast<int>(base - sorted) + (*base <= u);
    }

    int categories_;
    bool searchable_ = true;
    double bucket_scale_ = 1.0;
    std::vector<double> sums_;
    std::vector<std::uint32_t> guide_ = {0, 0};
};

}  // namespace variates

#endif
