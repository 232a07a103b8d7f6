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

// The 暦要項 window (995 by 640, with a title bar of 30: 995 by 670) on the
// two common laptop screens, with and without a panel, wherever the main
// window stands: it lies wholly on the screen, and over the main window's
// lists only where the screen leaves no room below them.
TEST(WindowPlacement, TheAlmanacWindowLiesOnLaptopScreens) {
  struct Case {
    const char* name;
    tagScreenRect screen;  // the free area
    tagScreenRect main;
    int x, y;
  };
  const Case cases[] = {
      {"1280x800, main at its first place", {0, 0, 1280, 800}, {20, 50, 995, 670}, 285, 130},
      {"1280x800 with a top panel of 28", {0, 28, 1280, 772}, {20, 50, 995, 670}, 285, 130},
      {"1280x800, main at the top left", {0, 0, 1280, 800}, {0, 0, 995, 670}, 285, 130},
      {"1366x768, main at its first place", {0, 0, 1366, 768}, {20, 50, 995, 670}, 371, 98},
      {"1366x768 with a bottom panel of 40", {0, 0, 1366, 728}, {20, 50, 995, 670}, 371, 58},
      {"1366x768, main at the right", {0, 0, 1366, 768}, {371, 98, 995, 670}, 371, 98},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const tagScreenRect at = toolkit_place_beside(c.main, 995, 670, c.screen, 160);
    EXPECT_EQ(at.x, c.x);
    EXPECT_EQ(at.y, c.y);
    EXPECT_EQ(at.width, 995);
    EXPECT_EQ(at.height, 670);
    EXPECT_GE(at.x, c.screen.x);
    EXPECT_GE(at.y, c.screen.y);
    EXPECT_LE(at.x + at.width, c.screen.x + c.screen.width);
    EXPECT_LE(at.y + at.height, c.screen.y + c.screen.height);
  }
}

// A screen lower than the window: the window keeps to it, shorter.
TEST(WindowPlacement, AScreenLowerThanTheWindowShortensIt) {
  const tagScreenRect at = toolkit_place_beside({0, 0, 995, 670}, 995, 670, {0, 0, 1024, 600}, 160);
  EXPECT_EQ(at.y, 0);
  EXPECT_EQ(at.height, 600);
  EXPECT_EQ(at.width, 995);
}

}  // namespace
