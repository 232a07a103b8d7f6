#include "app/adapters/scan_records.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

tagScratch Moon_pos{};
tagScratch Sun_pos{};
double year0 = 0.0;
double month0 = 0.0;
double day0 = 0.0;
double hour0 = 0.0;
tagPosition Sun{};
tagPosition Moon{};
double latitude0 = 0.0;
double longitude0 = 0.0;
tagEvent Tsuki[kEventTableSize]{};
tagEvent Sekki24[kEventTableSize]{};

namespace {

// The fields a Sun position writes; the others keep what they held.
void show_sun(const tagPosition& s) {
  Sun.lam = s.lam;
  Sun.bet = s.bet;
  Sun.semi = s.semi;
  Sun.x = s.x;
  Sun.y = s.y;
  Sun.z = s.z;
  Sun.dist = s.dist;
  Sun.ra = s.ra;
  Sun.dec = s.dec;
  Sun.az = s.az;
  Sun.el = s.el;
}

void show_scan(const tagYearScan& scan, tagScratch& table) {
  year0 = scan.year;
  month0 = 1;
  day0 = 1;
  hour0 = scan.start_hour;
  const int count = static_cast<int>(std::min<std::size_t>(scan.events.size(), kScanMaxEvents));
  for (int k = 1; k <= count; ++k) {
    table.angle[k] = scan.events[k - 1].angle;
    table.jd[k] = scan.events[k - 1].jd;
  }
  set_scratch_count(table, count);
  if (!scan.last_sky) return;
  latitude0 = kObserverLatitude;
  longitude0 = kObserverLongitude;
  show_sun(scan.last_sky->sun);
}

// The fields a geocentric Moon position writes; the others keep what they held.
void show_moon(const tagPosition& m) {
  Moon.lam = m.lam;
  Moon.bet = m.bet;
  Moon.semi = m.semi;
  Moon.dist = m.dist;
  Moon.mag = m.mag;
  Moon.ra = m.ra;
  Moon.dec = m.dec;
  Moon.node = m.node;
  Moon.ecc = m.ecc;
  Moon.ecc_anom = m.ecc_anom;
}

int show_table(const std::vector<tagEvent>& events, tagEvent* table) {
  const int count = static_cast<int>(std::min<std::size_t>(events.size(), kEventTableSize));
  std::copy(events.begin(), events.begin() + count, table);
  if (count > 0) {
    const tagEvent& last = events[count - 1];
    year0 = last.year;
    month0 = last.month;
    day0 = last.day;
    hour0 = last.hour;
  }
  return count;
}

}  // namespace

int scratch_count(const tagScratch& table) {
  std::int32_t count = 0;
  std::memcpy(&count, &table.angle[0], sizeof count);
  return count;
}

void set_scratch_count(tagScratch& table, int count) {
  const std::int32_t stored = count;
  std::memcpy(&table.angle[0], &stored, sizeof stored);
}

void Show_Phase_Scan(const tagYearScan& scan) {
  show_scan(scan, Moon_pos);
  if (scan.last_sky) show_moon(scan.last_sky->moon);
}

void Show_Term_Scan(const tagYearScan& scan) { show_scan(scan, Sun_pos); }

int Show_Phase_Table(const std::vector<tagEvent>& events, const tagYearScan& scan) {
  Show_Phase_Scan(scan);
  return show_table(events, Tsuki);
}

int Show_Term_Table(const std::vector<tagEvent>& events, const tagYearScan& scan) {
  Show_Term_Scan(scan);
  return show_table(events, Sekki24);
}

void Moon_year_koyomi1(double jd_start, double days) { Show_Phase_Scan(Scan_Year_Phases(jd_start, days)); }

void Sun_year_koyomi1(double jd_start, double days) { Show_Term_Scan(Scan_Year_Terms(jd_start, days)); }

int Moon_year_Cal0(double year, int days) {
  const tagEventTable table = Phase_Event_Table(year, days);
  return Show_Phase_Table(table.events, table.scan);
}

int Sun_year_Cal0(double year, int days) {
  const tagEventTable table = Term_Event_Table(year, days);
  return Show_Term_Table(table.events, table.scan);
}
