// The sampled search for a day's rise and set against the library's own
// search, which it stands in for: the same crossings, to well under a
// second, in every age the almanac covers and at places north and south.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/rise_set.h"
#include "support/close_true_sky.h"

namespace {

struct Place {
  double latitude, longitude;
};

TEST(HorizonCrossings, AgreeWithTheLibrarysSearchToASecond) {
  // Moshier's theory (-600, 1000) and the files (1900, 2026); the equator,
  // Japan, London, 55 degrees either side; 60 and 70 degrees ask the library.
  const double first_days[] = {1502000.5, 2086308.5, 2415020.5, 2461041.5};
  const Place places[] = {{34.8, 135.0}, {35.68, 139.77}, {0.0, 0.0},      {-33.9, 151.2},
                          {51.5, -0.1},  {55.0, 37.6},    {-55.0, -68.3}, {60.2, 24.9}, {70.0, 25.0}};
  int compared = 0;
  for (const double first : first_days) {
    for (int day = 0; day < 15; ++day) {
      const double from = first + day * 24.3 - 0.375;  // a spread of the Moon's ages and seasons
      for (const Place& p : places) {
        for (const Horizon_Body body : {Horizon_Body::Sun, Horizon_Body::Moon}) {
          const Sky_Result<tagHorizonDay> both = Horizon_Crossings(body, from, from + 1, p.latitude, p.longitude);
          const Sky_Result<tagHorizonCrossing> rise =
              Horizon_Crossing(body, Horizon_Event::Rise, from, from + 1, p.latitude, p.longitude);
          const Sky_Result<tagHorizonCrossing> set =
              Horizon_Crossing(body, Horizon_Event::Set, from, from + 1, p.latitude, p.longitude);
          ASSERT_TRUE(both && rise && set) << both.message() << rise.message() << set.message();
          EXPECT_EQ(both.theories(), rise.theories() | set.theories());
          const std::string at = "JD " + std::to_string(from) + " at " + std::to_string(p.latitude) + ", " +
                                 std::to_string(p.longitude) + (body == Horizon_Body::Sun ? " Sun" : " Moon");
          for (const auto& [sampled, library] : {std::pair{both->rise, *rise}, std::pair{both->set, *set}}) {
            ASSERT_EQ(sampled.status, library.status) << at;
            if (library.status == Horizon_Status::Found) {
              EXPECT_NEAR(sampled.jd_ut, library.jd_ut, 0.1 / 86400) << at;
              ++compared;
            }
          }
        }
      }
    }
  }
  EXPECT_GT(compared, 750);  // the Sun and the Moon rose and set on most of those days
}

TEST(HorizonCrossings, FailuresComeBackAsFailures) {
  for (const Sky_Result<tagHorizonDay>& failed :
       {Horizon_Crossings(Horizon_Body::Sun, NAN, 2460001.5, 34.8, 135.0),
        Horizon_Crossings(Horizon_Body::Moon, 2460000.5, 2460001.5, 34.8, 200.0),
        Horizon_Crossings(Horizon_Body::Moon, 2460000.5, 2460001.5, 80.0, 200.0)}) {
    EXPECT_FALSE(failed.ok());
    EXPECT_FALSE(failed.message().empty());
  }
  const Sky_Result<tagHorizonDay> found = Horizon_Crossings(Horizon_Body::Sun, 2460000.5, 2460001.5, 34.8, 135.0);
  ASSERT_TRUE(found);
  EXPECT_EQ(found->rise.status, Horizon_Status::Found);
  EXPECT_TRUE(found.message().empty());
  EXPECT_EQ(found.theories(), (tagSkyTheories{true, false, false}));
  // Before 1800 the built-in theory serves.
  EXPECT_EQ(Horizon_Crossings(Horizon_Body::Moon, 2000000.5, 2000001.5, 34.8, 135.0).theories(),
            (tagSkyTheories{false, true, false}));
}

}  // namespace
