// A widget's place and size in its window, set in one call: the windows that
// lay their widgets out by hand all need it.
#pragma once

#include "app/toolkit/toolkit.h"

inline void Set_Geometry(WSCbase* w, short x, short y, unsigned short width, unsigned short height) {
  w->setPropertyV(WSNx(), x);
  w->setPropertyV(WSNy(), y);
  w->setPropertyV(WSNwidth(), width);
  w->setPropertyV(WSNheight(), height);
}
