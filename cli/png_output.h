// The drawing area's picture as PNG bytes.
#pragma once

#include <string>

// The drawing area newvdra_001 as its procedures left it, at the area's own
// size, encoded as PNG into `png`. False when Qt could not encode it.
bool drawing_area_png(std::string& png);
