#include "app/month/month_print_dialog.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include "app/month/month_print.h"
#include "app/toolkit/base.h"

void Print_Month_Pages_Dialog(WSCbase* window, const std::vector<tagMonthPage>& pages) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  printer.setDocName(QStringLiteral("Sorafumi"));
  QPrintDialog dialog(&printer, window != nullptr ? window->qtWidget() : nullptr);
  if (dialog.exec() != QDialog::Accepted) return;
  Paint_Month_Pages(printer, pages);
}
