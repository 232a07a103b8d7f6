#include "events/precise_events.h"

#include <cmath>
#include <limits>

#include "engine/jst.h"
#include "engine/jst_time.h"

namespace {

constexpr double kSecondsPerDay = 86400.0;

// Seconds since the JST midnight that begins Julian day number 0.
double jst_seconds(double jd) { return (jd + kJstDayShift) * kSecondsPerDay; }

}  // namespace

long long Jst_day_number(double jd) {
  // Far beyond any calendar (or NaN): one day number for all.
  const std::optional<tagJstTime> shown = Jst_Time(jd);
  return shown ? shown->day : std::numeric_limits<long long>::min();
}

bool Near_jst_midnight(double jd, double sigma_s) {
  const double s = jst_seconds(jd);
  const double into_day = s - kSecondsPerDay * std::floor(s / kSecondsPerDay);
  return std::fmin(into_day, kSecondsPerDay - into_day) < sigma_s;
}

std::vector<tagPreciseEvent> Match_precise_events(const std::vector<tagEvent>& traditional,
                                                  const std::vector<tagTrueEvent>& truth) {
  std::vector<tagPreciseEvent> out;
  out.reserve(truth.size());
  for (const tagTrueEvent& t : truth) {
    tagPreciseEvent p{t.angle, t.jd, t.delta_t_s, t.sigma_s, std::nullopt, false, false};
    double best = kPairingWindowDays;
    for (const tagEvent& e : traditional) {
      if (e.angle != t.angle) continue;
      const double apart = std::fabs(e.jd - t.jd);
      if (apart <= best) {
        best = apart;
        p.traditional_jd = e.jd;
      }
    }
    if (p.traditional_jd) p.date_differs = Jst_day_number(t.jd) != Jst_day_number(*p.traditional_jd);
    p.date_uncertain = Near_jst_midnight(t.jd, t.sigma_s);
    out.push_back(p);
  }
  return out;
}

const tagPreciseEvent* Find_precise_event(const std::vector<tagPreciseEvent>& events, const tagEvent& traditional) {
  for (const tagPreciseEvent& p : events)
    if (p.traditional_jd && *p.traditional_jd == traditional.jd && p.angle == traditional.angle) return &p;
  return nullptr;
}

Precise_year Precise_events_of_year(double year, const std::vector<tagEvent>& traditional_terms,
                                    const std::vector<tagEvent>& traditional_phases) {
  const std::shared_ptr<const True_year_events> truth = Shared_true_events(year);
  return {Match_precise_events(traditional_terms, truth->terms),
          Match_precise_events(traditional_phases, truth->phases), truth->error, truth->theories};
}
