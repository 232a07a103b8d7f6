#include "app/date_selection.h"
#include "app/procedures.h"

// A refused field keeps the date shown; the field says why.
void wareki(WSCbase* w) { Commit_Date_Fields(w); }
