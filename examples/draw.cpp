// The calls of draw.c through the C++ layer, variates.hpp.
#include <cstdio>
#include <numeric>
#include <vector>

#include <variates.hpp>

static void print_matrix(const char *name, const variates::Matrix &m)
{
    std::printf("%s:", name);
    // Seventeen significant digits identify a double exactly, so matching output means matching
    // values.
    for (double x : m.values())
        std::printf(" %.17g", x);
    std::printf("\n");
}

int main()
{
    // The draws below share this one seeding, so moving or adding one can change the later lines.
    variates::seed(42);
    std::printf("uniform: %.17g\n", variates::uniform());
    std::printf("normal(3, 2): %.17g\n", variates::normal(3.0, 2.0));
    std::printf("gamma(2.5, 1): %.17g\n", variates::gamma(2.5, 1.0));
    std::printf("poisson(4): %d\n", variates::poisson(4.0));

    std::vector<int> perm(5);
    std::iota(perm.begin(), perm.end(), 1);
    variates::permutation(perm);
    std::printf("permutation:");
    for (int k : perm)
        std::printf(" %d", k);
    std::printf("\n");

    // Row by row, a lower factor L: (1, 0), (0.5, 2); L times its transpose is (1, 0.5), (0.5,
    // 4.25).
    const variates::Matrix scale(2, {1.0, 0.0, 0.5, 2.0});
    print_matrix("wishart", variates::wishart(scale, 5.0).matrix);
    print_matrix("inverse wishart", variates::inverse_wishart(scale, 5.0).matrix);
}
