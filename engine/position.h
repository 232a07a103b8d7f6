// The record in which an ephemeris routine leaves the position of one body,
// and the observer of horizontal coordinates. The routines write only the
// record they are given and read only their arguments.
#pragma once

#include "engine/julian_day.h"

struct tagPosition {
  char code[8];       // star designation (CP932), written only by the star routines
  char name[24];      // star name (CP932), written only by the star routines
  double lam;         // ecliptic longitude; the Sun's is not reduced and can pass 360
  double bet;         // ecliptic latitude
  double semi;        // apparent semidiameter
  double x, y, z;     // ecliptic rectangular coordinates, astronomical units
  double geo_dist;    // a comet's distance from the Earth
  double dist;        // Sun: radius vector (AU); Moon: distance in Earth radii
  double mag;         // the Moon's age in days; a magnitude for other bodies
  double ra;          // right ascension, degrees, 0 to below 360
  double dec;         // declination
  double elong;       // a comet's elongation
  double phase;       // the Moon's elongation from the Sun, radians (topocentric only)
  double axis;        // a planet's semi-major axis
  double mean_lon;    // a planet's mean longitude
  double helio_lon;   // a planet's heliocentric longitude
  double number;      // a star's catalogue number
  double az;          // azimuth from the south point, positive toward the west
  double el;          // geometric elevation
  double node;        // the Moon's ascending node
  double ecc;         // the Moon's orbital eccentricity
  double ecc_anom;    // the Moon's eccentric anomaly, radians
};

// Where horizontal coordinates (azimuth and elevation) are seen from.
struct tagObserver {
  double latitude;   // degrees, north positive
  double longitude;  // degrees, east positive
};

// The almanac's observer: on the meridian of Japan Standard Time, at 34.8
// degrees north, where the phase and term scans and the day's rise and set
// times stand.
inline constexpr double kObserverLatitude = 34.8;
inline constexpr double kObserverLongitude = kJstLongitude;
inline constexpr tagObserver kAlmanacObserver{kObserverLatitude, kObserverLongitude};
