// The place of the rising and setting times the window shows: one of the 47
// prefectural capitals or a place by latitude and longitude, chosen in the
// 暦要項 window and kept for the next run. Until one is chosen, the
// almanac's own observer (34.8°N, 135°E).
#pragma once

#include <string>

#include "calendar/places.h"

// The place chosen, as the settings keep it.
tagPlace Window_Place();

// Its name as the window shows it (Shift_JIS): 「那覇」 or 「北緯34.80 東経135.00」.
std::string Window_Place_Name();

// Takes a place as typed (Shift_JIS, Read_Place): true and kept for the next
// run when it names one, false and nothing changed otherwise.
bool Choose_Window_Place(const std::string& cp932_text);
