// The Moon: mean elements in Julian centuries since 1800, five periodic terms
// on the mean anomaly, Kepler's equation for a fixed eccentricity, a fixed
// inclination plus one latitude term, and an elliptic distance.
#pragma once

#include "engine/position.h"

// Writes lam, bet, semi, dist, mag (the age in days), ra, dec, node, ecc and
// ecc_anom of `out` for Julian day `jd`; the other fields keep what they
// held. Mode 0 is geocentric. Any other mode corrects for parallax as seen
// from latitude `lat`, longitude `lon` and also writes phase, az and el (the
// horizontal coordinates as seen by `observer`). The Sun of the same instant,
// which the age needs, goes to `sun` when it is given (Sun_Position's fields).
void Moon_Position(double jd, tagPosition* out, int mode, double lat, double lon, const tagObserver& observer,
                   tagPosition* sun = nullptr);

// The geocentric ecliptic longitude alone (degrees, 0 to below 360): the same
// value as Moon_Position's `lam` in mode 0, at a fraction of its cost.
double moon_longitude(double jd);
