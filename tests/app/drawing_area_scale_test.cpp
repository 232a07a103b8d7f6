// The drawing area on a screen scaled by 2, as a desktop at 200 % has it: a
// process of its own, since the scale is read when the application starts.
// The image holds two device pixels per window pixel, and what is drawn at
// window coordinates lands where the screen shows them, drawn at the
// device's resolution rather than enlarged.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "app/toolkit/toolkit.h"
#include "qt_probe.h"

namespace {

// Columns of the image's device pixels, within [x0, x1), that hold ink.
int inked_columns(const QImage& img, int x0, int x1, int y0, int y1) {
  int n = 0;
  for (int x = x0; x < x1; ++x)
    for (int y = y0; y < y1; ++y)
      if ((img.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
        ++n;
        break;
      }
  return n;
}

TEST(DrawingAreaScale, DrawsAtTheDevicesResolution) {
  setenv("QT_SCALE_FACTOR", "2", 1);
  toolkit_ensure_application();
  WSCmainWindow window(nullptr, "window");
  window.setPropertyV(WSNwidth(), static_cast<unsigned short>(200));
  window.setPropertyV(WSNheight(), static_cast<unsigned short>(100));
  WSCvdrawingArea area(&window, "area");
  area.initialize();
  area.setPropertyV(WSNwidth(), static_cast<unsigned short>(150));
  area.setPropertyV(WSNheight(), static_cast<unsigned short>(60));
  window.setVisible(1);
  area.redraw();
  probe_process_events();

  const QImage& img = area.image();
  ASSERT_EQ(img.devicePixelRatio(), 2.0);
  EXPECT_GE(img.width(), 300);
  EXPECT_GE(img.height(), 120);
  area.setForeColor("#ffffff");
  area.drawFillRect(0, 0, 150, 60);
  area.setForeColor("#000000");
  area.drawFillRect(100, 40, 10, 10);  // window pixels 100..110, 40..50
  EXPECT_EQ(img.pixel(205, 85) & 0xFFFFFF, 0u);
  EXPECT_EQ(img.pixel(195, 85) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(img.pixel(205, 75) & 0xFFFFFF, 0xFFFFFFu);
  // A line of text a window pixel wide would stand on pairs of equal device
  // columns if enlarged; drawn at the device's resolution its strokes are
  // finer: some ink column has a blank neighbour of the same pair.
  area.drawString(2, 2, 100, 20, 1, 0, "Sorafumi", -2);
  const int device_columns = inked_columns(img, 0, 200, 0, 40);
  int lone = 0;
  for (int x = 0; x + 1 < 200; x += 2) lone += inked_columns(img, x, x + 1, 0, 40) != inked_columns(img, x + 1, x + 2, 0, 40);
  EXPECT_GT(device_columns, 40);
  EXPECT_GT(lone, 0);
}

}  // namespace
