// The print dialog of the month window: the page shown, or its whole year,
// to a printer or a PDF file through the system's print dialog.
#pragma once

#include <vector>

#include "calendar/month_page.h"

class WSCbase;

// Asks for a printer (or a file) and prints the pages, each on a sheet of A4
// portrait; nothing when the person cancels.
void Print_Month_Pages_Dialog(WSCbase* window, const std::vector<tagMonthPage>& pages);
