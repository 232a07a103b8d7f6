#include "app/selection/date_selection.h"
#include "app/window/procedures.h"

// A refused field keeps the date shown; the field says why.
void wareki(WSCbase* w) { Commit_Date_Fields(w); }
