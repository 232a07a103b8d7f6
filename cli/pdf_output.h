// The month pages as PDF bytes, for sorafumi-cli-pdf.
#pragma once

#include <string>

#include "calendar/calendar_options.h"

// The PDF of the civil month (or the twelve months of `year` when
// `whole_year`) into `pdf`; false with `error` (one line) when it cannot be drawn.
bool month_pages_pdf(int year, int month, bool whole_year, const tagCalendarOptions& options, std::string& pdf,
                     std::string& error);
