// Which instants the lists and the grid's marks show: the traditional ones,
// or the true ones (those the lists' tool tips give) when the check box
// 真の時刻 asks for them.
#pragma once

#include <string>
#include <vector>

#include "events/event_tables.h"

// Whether the views are to show the true instants.
bool True_Instants_Shown();
void Show_True_Instants(bool shown);

// The tables the views show for `year`: the true instants when they are asked
// for and could be computed, else the traditional tables. `error` is set when
// the true instants were asked for and failed.
struct tagShownEventTables {
  std::vector<tagEvent> terms;
  std::vector<tagEvent> phases;
  bool true_instants = false;
  std::string error;
};
tagShownEventTables Shown_Event_Tables(double year);
