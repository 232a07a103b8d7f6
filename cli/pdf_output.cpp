#include "cli/pdf_output.h"

#include <QBuffer>

#include "cli/qt_messages.h"
#include "app/month/month_print.h"

bool month_pages_pdf(int year, int month, bool whole_year, const tagCalendarOptions& options, std::string& pdf,
                     std::string& error) {
  const std::vector<tagMonthPage> pages =
      whole_year ? Year_Month_Pages(year, options) : std::vector<tagMonthPage>{Month_Page(year, month, options)};
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  if (!Write_Month_Pages_Pdf(buffer, pages, error)) {
    const std::string qt = last_qt_problem();
    if (!qt.empty()) error += ": " + qt;
    return false;
  }
  pdf.assign(buffer.data().constData(), static_cast<std::size_t>(buffer.data().size()));
  return true;
}
