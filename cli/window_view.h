// What the almanac window shows, read back from its widgets and the year
// grid's globals: what the tests hold sorafumi-cli's output against.
#pragma once

#include "cli/almanac_view.h"

// Reads the window as its last refresh left it.
AlmanacView read_almanac_view();
