// Day numbers and civil dates now live in the engine, beside the Julian days
// they convert to.
#pragma once

#include "engine/day_number.h"
