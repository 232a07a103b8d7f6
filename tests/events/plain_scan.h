// The year scan as plainly as it can be written, to hold the real one to: every
// day from one midnight to the next, both ends of every interval evaluated
// afresh with the full Sun and Moon positions on every pass.
#pragma once

#include <optional>
#include <vector>

#include "events/day_search.h"

struct PlainEvent {
  double angle;
  double jd;
  bool operator==(const PlainEvent&) const = default;
};

// What one rule of the search needs: the angle with the full positions, the
// step of the targets, and the window, measured from the day's end for
// phases and from its start for terms.
struct PlainRule {
  tagScanSky (*sky)(double t);
  int step;
  double window;
  bool window_on_end;
};

extern const PlainRule kPlainPhases;
extern const PlainRule kPlainTerms;

// The trisection of one interval; 0 when it holds no event. `target` receives
// the target angle of the last pass, `last` (if given) the positions of the
// last evaluation.
double plain_search(const PlainRule& rule, double t0, double t1, double* target, tagScanSky* last = nullptr);

struct PlainScan {
  std::vector<PlainEvent> events;
  std::optional<tagScanSky> last_sky;  // the positions evaluated last; none if nothing was
};

// The events of the 1 + floor(days) days from 00:00 Japan Standard Time of
// 1 January of `year`, consecutive midnights (also across 1582's reform), at
// most 59 of them.
PlainScan plain_year_scan(const PlainRule& rule, double year, double days);
