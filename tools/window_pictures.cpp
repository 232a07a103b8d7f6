// Pictures of the window in use for the README: the era-date entry with its
// confirmation and note, the tool tip of a list line, the true instants, and
// the 暦要項 window. Run it inside a display, e.g.
// `xvfb-run -a -s "-screen 0 1280x800x24" build/tools/window_pictures OUTDIR`.
// Writes OUTDIR/era-entry.png, OUTDIR/list-tooltip.png, OUTDIR/true-instants.png
// OUTDIR/almanac-window.png, OUTDIR/month-page.png (the month window of May
// 2024).
#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <QToolTip>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/almanac_window/almanac_window.h"
#include "app/month/month_window.h"
#include "app/window/startup.h"
#include "app/window/widgets.h"
#include "engine/true_sky.h"

namespace {

void settle(int ms = 600) {
  for (int i = 0; i < ms / 50; ++i) {
    QApplication::processEvents();
    QThread::msleep(50);
  }
}

void set_text(WSCvifield* field, const char* utf8) {
  static_cast<QLineEdit*>(field->qtWidget())->setText(QString::fromUtf8(utf8));
}

void press_enter(WSCvifield* field) { emit static_cast<QLineEdit*>(field->qtWidget())->returnPressed(); }

bool save(const QPixmap& picture, const std::string& path) {
  if (picture.save(QString::fromStdString(path))) return true;
  std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return false;
}

// The screen under a window and the tool tip shown over it.
QPixmap screen_around(QWidget* w) {
  QRect r = w->window()->frameGeometry();
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->inherits("QTipLabel") && top->isVisible()) r = r.united(top->frameGeometry().adjusted(0, 0, 10, 10));
  return QApplication::primaryScreen()->grabWindow(0, r.x(), r.y(), r.width(), r.height());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: window_pictures OUTDIR\n");
    return 2;
  }
  const std::string out = argv[1];
  // The check box 真の時刻 keeps its state in the settings: not the user's.
  setenv("XDG_CONFIG_HOME", "/tmp/sorafumi-window-pictures-config", 1);
  QApplication app(argc, argv);
  _newproject();
  _font_init_();
  _mouse_init_();
  _create_win_newwin000();
  settle(1200);

  bool ok = true;
  set_text(newvifi_018, "元亀4年8月1日");
  press_enter(newvifi_018);
  settle();
  ok &= save(newwin000->qtWidget()->grab(), out + "/era-entry.png");

  set_text(newvifi_000, "2026");
  set_text(newvifi_001, "3");
  set_text(newvifi_003, "1");
  press_enter(newvifi_000);
  settle();
  auto* terms = static_cast<QListWidget*>(newlist_001->qtWidget());
  for (int row = 1; row < terms->count(); ++row) {
    if (!terms->item(row)->text().contains(QString::fromUtf8("春分"))) continue;
    terms->scrollToItem(terms->item(row));
    terms->setCurrentRow(row);
    settle(200);
    const QPoint at = terms->visualItemRect(terms->item(row)).center();
    QToolTip::showText(terms->viewport()->mapToGlobal(at), terms->item(row)->toolTip(), terms->viewport());
    break;
  }
  settle();
  ok &= save(screen_around(newwin000->qtWidget()), out + "/list-tooltip.png");
  QToolTip::hideText();

  // 夏至 2023 at its true instant, 23:57:50 on 6/21, and the grid marked so.
  set_text(newvifi_000, "2023");
  set_text(newvifi_001, "6");
  set_text(newvifi_003, "21");
  press_enter(newvifi_000);
  static_cast<QCheckBox*>(newvtog_026->qtWidget())->click();
  settle();
  ok &= save(newwin000->qtWidget()->grab(), out + "/true-instants.png");
  static_cast<QCheckBox*>(newvtog_026->qtWidget())->click();

  set_text(newvifi_000, "2026");
  set_text(newvifi_001, "12");
  set_text(newvifi_003, "11");
  press_enter(newvifi_000);
  open_almanac_window(newvbtn_020);
  settle(1000);
  ok &= save(Almanac_window().window->qtWidget()->grab(), out + "/almanac-window.png");
  close_almanac_window(newvbtn_020);

  // The month page of May 2024: Golden Week, the new moon on 旧4月1日.
  set_text(newvifi_000, "2024");
  set_text(newvifi_001, "5");
  set_text(newvifi_003, "8");
  press_enter(newvifi_000);
  open_month_window(newvbtn_027);
  settle(1000);
  ok &= save(Month_window().window->qtWidget()->grab(), out + "/month-page.png");
  close_month_window(newvbtn_027);

  True_Sky_Close();
  return ok ? 0 : 1;
}
