// Whether the test runs under valgrind, which reports another CPU and
// computes long double arithmetic in double precision.
#ifndef VARIATES_TESTS_UNDER_VALGRIND_H
#define VARIATES_TESTS_UNDER_VALGRIND_H

#if __has_include(<valgrind/valgrind.h>)
#include <valgrind/valgrind.h>
#else
#define RUNNING_ON_VALGRIND 0
#endif

#endif
