// Rising and setting of the true Sun and Moon at a place, from the Swiss
// Ephemeris (swe_rise_trans_true_hor): the instant the body's upper limb (or
// centre) meets the sea-level horizon, with the standard refraction of 35'08"
// that the national almanac uses. Topocentric, so the Moon's parallax counts.
// Instants are Julian days on the UT scale.
//
// Each answer is a Sky_Result (engine/sky_result.h) with the theories that
// served; a call the library refuses comes back with no value and its
// message, never as an instant of 0.
#pragma once

#include "engine/sky_result.h"

enum class Horizon_Body { Sun, Moon };
enum class Horizon_Event { Rise, Set };
enum class Disc_Point { Upper_Limb, Centre };

enum class Horizon_Status {
  Found,  // jd_ut holds the instant
  None    // the body does not rise (set) within the span
};

struct tagHorizonCrossing {
  Horizon_Status status;
  double jd_ut;  // meaningful only when Found
};

// The first rise (set) of `body` at or after `jd_from` and before `jd_to`,
// seen from `latitude` degrees north and `longitude` degrees east at sea level.
Sky_Result<tagHorizonCrossing> Horizon_Crossing(Horizon_Body body, Horizon_Event event, double jd_from,
                                                double jd_to, double latitude, double longitude,
                                                Disc_Point point = Disc_Point::Upper_Limb);

// Both crossings of one body within a span of a day or so: the first rise and
// the first set at or after `jd_from` and before `jd_to`, as Horizon_Crossing
// finds each, for about a third of its cost. The body's altitude is sampled
// once an hour over the span and each change of side refined; between 55
// degrees of latitude north and south no altitude turns within an hour near
// the horizon, so no crossing hides between two samples. Nearer the poles
// this asks Horizon_Crossing for each.
struct tagHorizonDay {
  tagHorizonCrossing rise;
  tagHorizonCrossing set;
};
Sky_Result<tagHorizonDay> Horizon_Crossings(Horizon_Body body, double jd_from, double jd_to, double latitude,
                                            double longitude, Disc_Point point = Disc_Point::Upper_Limb);
