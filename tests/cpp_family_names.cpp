// Every family of the one list has its function in the C++ layer: a family
// without one stops this file from compiling, naming it.
#include "variates.hpp"
#include "variates_functions.h"

namespace family_names {
#define VARIATES_USING(family, python, r) using variates::family;
VARIATES_FAMILIES(VARIATES_USING)
}  // namespace family_names
