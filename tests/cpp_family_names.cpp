// Every family of the table has its function in the C++ layer: a family
// without one stops this file from compiling, naming it.
#include "variates.hpp"
#include "variates_family_names.h"

namespace family_names {
#define VARIATES_USING(family) using variates::family;
VARIATES_FAMILY_NAMES(VARIATES_USING)
}  // namespace family_names
