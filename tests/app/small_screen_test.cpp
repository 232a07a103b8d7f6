// The 暦要項 window on a laptop screen of 1280 by 800, offscreen: it lies
// wholly on the screen with 閉じる in view; a window taller than its screen
// scrolls. A process of its own, because the offscreen screen is set before
// the application starts.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/almanac_window/almanac_window.h"
#include "app/toolkit/toolkit.h"
#include "main_window_fixture.h"
#include "qt_probe.h"
// The window's lists ask the ephemeris for their true instants.
#include "support/close_true_sky.h"

namespace {

void use_laptop_screen() {
  const std::string path = "/tmp/sorafumi-screen-1280x800-" + std::to_string(getpid()) + ".json";
  if (std::FILE* f = std::fopen(path.c_str(), "w")) {
    std::fputs(R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1280, "height": 800,)"
               R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})",
               f);
    std::fclose(f);
  }
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + path).c_str(), 1);
}

bool lies_within(const ProbeRect& inner, const ProbeRect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

TEST(SmallScreen, TheAlmanacWindowLiesWhollyOnA1280By800Screen) {
  use_laptop_screen();
  build_main_window_once();
  probe_process_events();
  const ProbeRect screen = probe_available_screen(newwin000);
  ASSERT_EQ(screen.width, 1280);
  ASSERT_EQ(screen.height, 800);

  open_almanac_window(nullptr);
  probe_process_events();
  const tagAlmanacWindow& w = Almanac_window();
  ASSERT_TRUE(probe_is_visible(w.window));
  const ProbeRect at = probe_screen_geometry(w.window);
  EXPECT_TRUE(lies_within(at, screen)) << at.x << "," << at.y << " " << at.width << "x" << at.height;
  // Its whole size (the frame around it aside), and 閉じる, on its last line, on the screen.
  EXPECT_EQ(probe_geometry(w.window).width, kAlmanacWindowWidth);
  EXPECT_EQ(probe_geometry(w.window).height, kAlmanacWindowHeight);
  EXPECT_TRUE(lies_within(probe_global_geometry(w.close), screen));
  // It fits, so nothing scrolls.
  EXPECT_EQ(probe_window_scroll(w.window).width, 0);
}

// A window taller than the screen takes the screen's height and its children
// scroll: every one of them at its place on the page, and reachable.
TEST(SmallScreen, AWindowTallerThanItsScreenScrolls) {
  build_main_window_once();
  auto* window = new WSCmainWindow(nullptr, "small_screen_test_window");
  window->initialize();
  window->setPropertyV(WSNwidth(), static_cast<unsigned short>(995));
  window->setPropertyV(WSNheight(), static_cast<unsigned short>(900));
  auto* last = new WSCvbtn(window, "small_screen_test_close");
  last->initialize();
  last->setPropertyV(WSNy(), static_cast<short>(860));
  window->setVisible(1);
  window->placeBeside(*newwin000);
  probe_process_events();

  const ProbeRect screen = probe_available_screen(window);
  const ProbeRect at = probe_screen_geometry(window);
  EXPECT_TRUE(lies_within(at, screen)) << at.x << "," << at.y << " " << at.width << "x" << at.height;
  EXPECT_EQ(at.height, 800);
  const ProbeRect scroll = probe_window_scroll(window);
  EXPECT_EQ(scroll.width, 995);
  EXPECT_EQ(scroll.height, 900);
  EXPECT_GE(scroll.y, 900 - 800);  // the scroll bar reaches the page's last 100 pixels
  EXPECT_EQ(probe_geometry(last).y, 860);
  EXPECT_TRUE(probe_is_visible(last));
}

}  // namespace
