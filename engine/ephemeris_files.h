// The span of the Swiss Ephemeris files (sepl_18.se1, semo_18.se1): where the
// engine asks for them, and elsewhere chooses the built-in Moshier theory
// outright, so that the library does not look for files first. Private to
// the engine.
#pragma once

// The files begin at JD 2378496.5 TT (1800-01-01 0h): asked at that instant,
// the Moon still comes from them but the Sun, seen 8 minutes of light earlier,
// does not. They serve up to past 2400-01-01 (JD 2597641.5). A day of margin
// at each end keeps every evaluation of a search, and a rise or set searched
// over the following day, on one side.
inline constexpr double kEphemerisFilesFirstJd = 2378496.5 + 1.0;  // 1800-01-02
inline constexpr double kEphemerisFilesLastJd = 2597641.5 - 1.0;   // 2399-12-31

// Whether an instant (UT or TT alike, given the margin) lies where the files serve.
constexpr bool Ephemeris_Files_Cover(double jd) {
  return jd >= kEphemerisFilesFirstJd && jd <= kEphemerisFilesLastJd;
}
