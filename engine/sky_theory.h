// Which theory gave the true Sun and Moon. Between 1800 and 2399 the Swiss
// Ephemeris files serve; elsewhere, or where the files cannot be read (a
// missing package, SE_EPHE_PATH naming an empty folder), the library's
// built-in Moshier theory does, whose instants may differ by about a second.
// The library falls back by itself; each answer of the engine says which
// served it (engine/sky_result.h), so that the programs can say so.
#pragma once

struct tagSkyTheories {
  bool files = false;             // some position came from the files
  bool moshier = false;           // some position came from the Moshier theory
  bool files_unreadable = false;  // the files should have served one but could not be read

  friend bool operator==(const tagSkyTheories&, const tagSkyTheories&) = default;

  // Every theory of either: what a computation that asked both used.
  friend constexpr tagSkyTheories operator|(const tagSkyTheories& a, const tagSkyTheories& b) {
    return {a.files || b.files, a.moshier || b.moshier, a.files_unreadable || b.files_unreadable};
  }
  constexpr tagSkyTheories& operator|=(const tagSkyTheories& other) { return *this = *this | other; }
};

// The theory of one call into the library: the files were asked for (or
// not), and whether they served.
constexpr tagSkyTheories Sky_Theory_Served(bool files_asked, bool files_served) {
  if (files_served) return {true, false, false};
  return {false, true, files_asked};
}
