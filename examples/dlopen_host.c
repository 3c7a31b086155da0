/* A host that loads the library at run time, as a statistics environment
 * does: it brings its own maths library, BLAS and LAPACK first, loaded
 * globally so that the library binds its maths, CBLAS and LAPACK symbols to
 * them, and then looks up the functions it calls. It makes the calls of
 * draw.c. Usage: dlopen_host [path of libvariates.so.0] */
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

#include <variates.h>

static void *open_library(const char *name, int flags)
{
    void *handle = dlopen(name, flags);
    if (handle == NULL) {
        fprintf(stderr, "dlopen_host: %s\n", dlerror());
        exit(1);
    }
    return handle;
}

static void *function(void *library, const char *name)
{
    void *address = dlsym(library, name);
    if (address == NULL) {
        fprintf(stderr, "dlopen_host: %s\n", dlerror());
        exit(1);
    }
    return address;
}

#define LOOK_UP(library, name) ((__typeof__(&name))function(library, #name))

static void print_matrix(const char *name, const double *m, int n)
{
    printf("%s:", name);
    for (int i = 0; i < n * n; ++i)
        printf(" %.17g", m[i]);
    printf("\n");
}

int main(int argc, char **argv)
{
    open_library("libm.so.6", RTLD_NOW | RTLD_GLOBAL);
    open_library("libblas.so.3", RTLD_NOW | RTLD_GLOBAL);
    open_library("liblapack.so.3", RTLD_NOW | RTLD_GLOBAL);
    /* RTLD_NOW: every symbol the library leaves to the host must resolve now. */
    void *lib = open_library(argc > 1 ? argv[1] : "libvariates.so.0", RTLD_NOW | RTLD_LOCAL);

    LOOK_UP(lib, setseedrng)(42);
    printf("uniform: %.17g\n", LOOK_UP(lib, uniformrng)());

    double x;
    LOOK_UP(lib, simul_normal)(&x, 3.0, 2.0);
    printf("normal(3, 2): %.17g\n", x);
    printf("gamma(2.5, 1): %.17g\n", LOOK_UP(lib, gammarng)(2.5, 1.0));
    printf("poisson(4): %d\n", LOOK_UP(lib, poissonrng)(4.0));

    int perm[5] = {1, 2, 3, 4, 5};
    LOOK_UP(lib, simul_permutation)(perm, 5);
    printf("permutation:");
    for (int i = 0; i < 5; ++i)
        printf(" %d", perm[i]);
    printf("\n");

    const double scale[4] = {1.0, 0.0, 0.5, 2.0};
    double w[4], factor[4];
    LOOK_UP(lib, simul_wishart)(w, factor, scale, 2, 122, 5.0);
    print_matrix("wishart", w, 2);
    LOOK_UP(lib, simul_invwishart)(w, factor, scale, 2, 122, 5.0);
    print_matrix("inverse wishart", w, 2);
    return 0;
}
