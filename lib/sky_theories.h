// The theories an answer of the core carries, as the library's Ephemeris.
#pragma once

#include "engine/sky_theory.h"
#include "sorafumi/result.h"

namespace sorafumi::detail {

inline Ephemeris ephemeris_of(const tagSkyTheories& used) {
  if (used.moshier) return Ephemeris::moshier;
  if (used.files) return Ephemeris::files;
  return Ephemeris::none;
}

// The result with the theories of its computation.
template <class T>
Result<T> with_ephemeris(Result<T> result, const tagSkyTheories& used) {
  result.set_ephemeris(ephemeris_of(used));
  return result;
}

}  // namespace sorafumi::detail
