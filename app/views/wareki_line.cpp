#include "app/views/wareki_line.h"

#include <string>

#include "app/views/calendar_choice.h"
#include "app/window/widgets.h"
#include "app/adapters/line_records.h"

void Wareki_Line(double year, const tagKyuurekiDate& date, const tagWarekiLabels& labels) {
  const std::string line = Wareki_Line_Text(year, date, labels, Window_Calendar_Options());
  newlist_000->delAll();
  newlist_000->addItem(line.c_str(), -1);
}
