// Index samples without replacement: the ordered (sequential) sample and the
// reservoir sample.
#include <algorithm>
#include <iterator>
#include <numeric>
#include <string>
#include <vector>

#include "harness.h"
#include "peers.h"
#include "variates.h"

namespace suite {
namespace {

// 1, 2, ..., as an input range: std::sample then runs a reservoir.
struct CountingInput {
    using iterator_category = std::input_iterator_tag;
    using value_type = int;
    using difference_type = std::ptrdiff_t;
    using pointer = const int *;
    using reference = int;
    int value;
    int operator*() const { return value; }
    CountingInput &operator++()
    {
        ++value;
        return *this;
    }
    CountingInput operator++(int)
    {
        CountingInput old = *this;
        ++value;
        return old;
    }
    // Only the value is compared, so a range ends when the counter reaches the end iterator's
    // value.
    bool operator==(const CountingInput &other) const { return value == other.value; }
};

// The values run from 1 to N, matching what CountingInput yields in the reservoir rows.
std::vector<int> population(int N)
{
    std::vector<int> indices(N);
    std::iota(indices.begin(), indices.end(), 1);
    return indices;
}

std::string sample_label(int N, int n)
{
    return "N=" + std::to_string(N) + ", n=" + std::to_string(n);
}

void ordered_row(int N, int n, const char *plot)
{
    Row row("simul_indices_ordered_sample_no_replacement", sample_label(N, n));
    // A null plot name leaves the row out of any series.
    if (plot)
        row.series(plot, N);
    // Skips in all: the last index picked, less the n picks.
    row.steps("skip", n * (N + 1.0) / (n + 1.0) - n);
    row.run(kOurs, [=] {
        // The closure owns the output buffer, so repeated calls reuse it instead of allocating; it
        // is mutable because each call writes to it.
        return [=, out = std::vector<int>(n)]() mutable {
            simul_indices_ordered_sample_no_replacement(out.data(), N, n);
            return out[0];
        };
    });
    gsl_peer(row, [=, src = population(N), out = std::vector<int>(n)](gsl_rng *r) mutable {
        // GSL copies elements as raw bytes, so the size must match the element type of both
        // arrays. It needs n no larger than N and keeps the picks in source order.
        gsl_ran_choose(r, out.data(), n, src.data(), N, sizeof(int));
        return out[0];
    });
    // Vector iterators can be passed over more than once, so std::sample knows the population size
    // and keeps the picks in order.
    std_draw_peer(row, [=, src = population(N), out = std::vector<int>(n)](auto &engine) mutable {
        std::sample(src.begin(), src.end(), out.begin(), n, engine);
        return out[0];
    });
    row.lacks(kBoost, "no sampling in Boost.Random");
}

void reservoir_row(int N, int n, const char *plot)
{
    Row row("simul_indices_sample_no_replacement", sample_label(N, n));
    if (plot)
        row.series(plot, N);
    row.run(kOurs, [=] {
        return [=, out = std::vector<int>(n)]() mutable {
            simul_indices_sample_no_replacement(out.data(), N, n);
            return out[0];
        };
    });
    row.lacks(kGsl, "no reservoir sample (gsl_ran_choose is ordered, gsl_ran_sample replaces)");
    std_draw_peer(row, [=, out = std::vector<int>(n)](auto &engine) mutable {
        // The end is exclusive: for N=100 the counter yields 1 to 100 and stops at 101. No
        // population array is needed.
        std::sample(CountingInput{1}, CountingInput{N + 1}, out.begin(), n, engine);
        return out[0];
    });
    row.lacks(kBoost, "no sampling in Boost.Random");
}

}  // namespace

void define()
{
    // The sample stays a tenth of the population, so only the size varies along each plot.
    for (int N : {100, 1000, 10000, 100000, 1000000}) {
        ordered_row(N, N / 10, "ordered sample: N (n = N / 10)");
        reservoir_row(N, N / 10, "reservoir sample: N (n = N / 10)");
    }
    // The skip estimate is not monotone in n: for N=1000 it is 499.5 at n=1, about 891 at n=100
    // and about 100 at n=900.
    for (int n : {1, 100, 900})
        ordered_row(1000, n, nullptr);
    for (int n : {1, 100, 900})
        reservoir_row(1000, n, nullptr);
}

}  // namespace suite
