// Calls per case of rand() and of the maths, CBLAS and LAPACK routines the
// library uses, in the counting build, where the suite program carries its
// own definitions of those symbols that count and pass the call on.
#ifndef VARIATES_BENCH_COUNTING_H
#define VARIATES_BENCH_COUNTING_H

#include <map>
#include <string>

namespace suite::counting {

bool available();
void reset();
std::map<std::string, long> counts();

}  // namespace suite::counting

#endif
