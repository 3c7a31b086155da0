/* Draws a few variates through the C interface. draw.cpp and dlopen_host.c
 * make the same calls in the same order and print the same lines. */
#include <stdio.h>

#include <variates.h>

static void print_matrix(const char *name, const double *m, int n)
{
    printf("%s:", name);
    for (int i = 0; i < n * n; ++i)
        printf(" %.17g", m[i]);
    printf("\n");
}

int main(void)
{
    setseedrng(42);
    printf("uniform: %.17g\n", uniformrng());

    double x;
    simul_normal(&x, 3.0, 2.0);
    printf("normal(3, 2): %.17g\n", x);
    printf("gamma(2.5, 1): %.17g\n", gammarng(2.5, 1.0));
    printf("poisson(4): %d\n", poissonrng(4.0));

    int perm[5] = {1, 2, 3, 4, 5};
    simul_permutation(perm, 5);
    printf("permutation:");
    for (int i = 0; i < 5; ++i)
        printf(" %d", perm[i]);
    printf("\n");

    /* The matrices go through CBLAS and LAPACK, which the host provides. */
    const double scale[4] = {1.0, 0.0, 0.5, 2.0}; /* a lower factor */
    double w[4], factor[4];
    simul_wishart(w, factor, scale, 2, 122, 5.0);
    print_matrix("wishart", w, 2);
    simul_invwishart(w, factor, scale, 2, 122, 5.0);
    print_matrix("inverse wishart", w, 2);
    return 0;
}
