// A top-level window of a fixed size; its children sit at absolute positions
// inside it.
#pragma once

#include "app/toolkit/base.h"

// A rectangle on the screen, in pixels.
struct tagScreenRect {
  int x, y, width, height;
};

// Where a window of `width` by `height` (frame included) goes beside a window
// whose frame is `main`, on a screen whose free area is `screen`: to its
// right, else to its left, else at the screen's right edge and `kept` pixels
// below main's top, so that what lies there stays in view; moved up only as
// far as the screen's bottom asks. Returns the top-left corner, and the size
// that lies on the screen: smaller than asked only on a screen smaller than
// the window.
tagScreenRect toolkit_place_beside(const tagScreenRect& main, int width, int height, const tagScreenRect& screen,
                                   int kept);

class WSCmainWindow : public WSCbase {
 public:
  WSCmainWindow(WSCbase* parent, const char* name);
  void initialize() override;
  // Moves this window beside `other` on other's screen (toolkit_place_beside),
  // keeping the top 130 pixels of other's inside in view.
  // On a screen smaller than this window it takes the size that lies on the
  // screen, and its children scroll (scrollWithin).
  void placeBeside(const WSCmainWindow& other);
  // Shows the window at `width` by `height`, at most its own size, with the
  // children it has now in a scroll area of that size; a second call resizes it.
  void scrollWithin(int width, int height);

 protected:
  bool applyProperty(const std::string& name, const WSCvariant& value) override;
  int defaultHeight() const override { return 480; }
};
