#include "calendar/almanac_year.h"

#include <cmath>

#include "calendar/civil_day.h"
#include "calendar/day_number.h"
#include "engine/true_sky.h"

Sky_Result<tagSeasonInstants> Season_Instants(int year) {
  const double new_year = Jst_Midnight(Day_Number(year, 1, 1));
  double found[9];
  tagSkyTheories theories;
  for (int i = 0; i < 9; ++i) {
    const Sky_Result<double> crossing = True_Sun_Longitude_Crossing(kSeasonLongitudes[i], new_year);
    theories |= crossing.theories();
    if (!crossing) return Sky_Failure{crossing.message(), theories};
    found[i] = *crossing;
  }
  return {tagSeasonInstants{found[0], found[1], found[2], found[3], found[4], {found[5], found[6], found[7], found[8]}},
          theories};
}

Sky_Result<std::vector<tagHoliday>> National_Holidays_Of_Year(int year) {
  if (year < kHolidayFirstYear || year > kHolidayLastYear) return {std::vector<tagHoliday>{}, {}};
  const double new_year = Jst_Midnight(Day_Number(year, 1, 1));
  const Sky_Result<double> vernal = True_Sun_Longitude_Crossing(0.0, new_year);
  const Sky_Result<double> autumnal = True_Sun_Longitude_Crossing(180.0, new_year);
  const tagSkyTheories theories = vernal.theories() | autumnal.theories();
  if (!vernal) return Sky_Failure{vernal.message(), theories};
  if (!autumnal) return Sky_Failure{autumnal.message(), theories};
  return {National_Holidays(year, Jst_Day_Number(*vernal), Jst_Day_Number(*autumnal)), theories};
}

Sky_Result<std::vector<tagZassetsu>> Zassetsu_Of_Year(int year) {
  const Sky_Result<tagSeasonInstants> instants = Season_Instants(year);
  if (!instants) return instants.failure();
  return {Zassetsu(*instants), instants.theories()};
}
