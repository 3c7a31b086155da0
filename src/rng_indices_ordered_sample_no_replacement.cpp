// n of the indices 1..N in increasing order by sequential sampling: Vitter's
// Method A (Vitter, 1984, "Faster methods for random sampling", CACM 27(7)),
// one uniform per pick and a linear search for its skip.
#include "variates.h"

#include "abort_with_text.h"
#include "uniform_source.h"

void simul_indices_ordered_sample_no_replacement(int *out, int N, int n)
{
    if (N < n)
        variates_internal::abort_with_text("ERROR::quab::orswrrng");
    if (n <= 0)
        return;
    int not_passed = N;        // indices not yet passed over
    int to_leave_out = N - n;  // indices still to be skipped
    for (int slot = 0; slot < n; ++slot) {
        const double u = variates_internal::draw_uniform();
        // quot is the chance that the skip exceeds its present value. Multiply
        // before dividing: the other order changes the last bit of quot.
        double quot = static_cast<double>(to_leave_out) / static_cast<double>(not_passed);
        int skip = 0;
        while (quot > u) {
            ++skip;
            quot = (quot * static_cast<double>(to_leave_out - skip)) /
                   static_cast<double>(not_passed - skip);
        }
        out[slot] = N - (not_passed - skip) + 1;
        to_leave_out -= skip;
        not_passed -= skip + 1;
    }
}
