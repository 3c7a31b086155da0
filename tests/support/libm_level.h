// The code path of glibc's libm that this process runs. When it is loaded,
// glibc picks for exp, log, pow, tan, log1p and others either an
// implementation built for FMA (taken where the CPU has FMA and AVX2) or a
// plain one. Their results differ in the last bit for a few inputs in ten
// thousand, so that a long stream of variates differs between them. A probe
// of a few such inputs tells which path runs.
#ifndef VARIATES_TESTS_LIBM_LEVEL_H
#define VARIATES_TESTS_LIBM_LEVEL_H

#include <optional>
#include <string>

// Recorded with glibc 2.36: "fma" where the CPU has FMA and AVX2, "plain"
// elsewhere (or under GLIBC_TUNABLES=glibc.cpu.hwcaps=-FMA,-AVX2).
enum class LibmLevel { fma, plain };
constexpr int kLibmLevels = 2;  // the number of LibmLevel values

// The level whose results at the probe's inputs this libm gives, or none
// for a libm that no level records (another glibc, or another code path).
std::optional<LibmLevel> libm_level();

// "fma" or "plain".
const char *libm_level_name(LibmLevel level);

// The glibc version and this libm's results at the probe's inputs, one
// "exp(-0x1.e1p-3) = ..." a line: what a new level records.
std::string libm_probe_report();

#endif
