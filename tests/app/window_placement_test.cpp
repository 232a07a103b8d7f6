// Where a second window opens beside the main one, on screens of several sizes.
#include <gtest/gtest.h>

#include "app/toolkit/main_window.h"

namespace {

struct PlacementCase {
  const char* screen_name;
  tagScreenRect screen;
  int x, y;  // expected top-left
};

// The main window's frame at (20, 50), 995 by 670; the new one 995 by 670
// too; the top 160 pixels of the main window (title bar and lists) kept.
TEST(WindowPlacement, BesideTheMainWindowOrBelowItsTop) {
  const tagScreenRect main{20, 50, 995, 670};
  const PlacementCase cases[] = {
      {"wide enough to the right", {0, 0, 2560, 1440}, 20 + 995 + 8, 50},
      {"1920 by 1080: right edge, below the lists", {0, 0, 1920, 1080}, 1920 - 995, 50 + 160},
      {"1280 by 800: moved up only to fit", {0, 0, 1280, 800}, 1280 - 995, 800 - 670},
      {"smaller than the window", {0, 0, 800, 600}, 0, 0},
  };
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.screen_name);
    const tagScreenRect at = toolkit_place_beside(main, 995, 670, c.screen, 160);
    EXPECT_EQ(at.x, c.x);
    EXPECT_EQ(at.y, c.y);
  }
  // Room on the left only: to the left.
  const tagScreenRect right_main{1200, 50, 995, 670};
  const tagScreenRect at = toolkit_place_beside(right_main, 995, 670, {0, 0, 2200, 1200}, 160);
  EXPECT_EQ(at.x, 1200 - 8 - 995);
  EXPECT_EQ(at.y, 50);
}

}  // namespace
