// The timing build: rand() and the maths routines are the C library's own.
#include "counting.h"

namespace suite::counting {

bool available()
{
    return false;
}
void reset() {}
std::map<std::string, long> counts()
{
    return {};
}

}  // namespace suite::counting
