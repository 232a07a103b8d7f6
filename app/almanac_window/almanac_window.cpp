#include "app/almanac_window/almanac_window.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/almanac_window/almanac_window_text.h"
#include "app/window/place_choice.h"
#include "app/selection/selected_date.h"
#include "app/views/calendar_choice.h"
#include "app/window/geometry.h"
#include "app/window/widgets.h"
#include "calendar/almanac.h"
#include "calendar/almanac_notes.h"
#include "calendar/almanac_year.h"
#include "calendar/eclipse_text.h"
#include "calendar/annotations.h"
#include "calendar/date_years.h"
#include "engine/eclipses.h"
#include "engine/position.h"
#include "engine/sky_theory.h"
#include "engine/true_sky.h"
#include "events/event_names.h"
#include "events/precise_events.h"

namespace {

using uchar = unsigned char;
using ushort = unsigned short;

// Two columns: the year's days on the left, the true instants on the right.
constexpr short kLeftX = 10;
constexpr ushort kLeftWidth = 340;
constexpr short kRightX = 360;
constexpr ushort kRightWidth = 625;
constexpr ushort kLineHeight = 20;
constexpr uchar kItemHeight = 16;

// Where the ephemeris files should serve (1800 to 2399) but cannot be read,
// the library's Moshier theory serves instead.
constexpr const char* kMoshierNote =
    "天体暦ファイルを読めないため、Moshier理論で計算しました（真の時刻が1秒ほど違うことがあります）。";

constexpr const char* kPreciseNote =
    "差は従来の時刻－真の時刻、σはΔTの不確かさ（秒）。日付が違う: 真の日付が従来と違う。"
    "日付が不確か: 真の時刻が0時からσ以内。";

tagAlmanacWindow widgets;

// The date the window shows, as the date entry held it.
struct tagShownDay {
  double year = 0, month = 0, day = 0;
  bool shown = false;
} shown_day;

WSCvlabel* make_label(const char* name, short x, short y, ushort width, const char* text = "") {
  auto* label = new WSCvlabel(widgets.window, name);
  label->initialize();
  label->setPropertyV(WSNlabelString(), text);
  label->setPropertyV(WSNalignmentH(), uchar{0});
  label->setPropertyV(WSNname(), name);
  label->setPropertyV(WSNvis(), uchar{1});
  Set_Geometry(label, x, y, width, kLineHeight);
  return label;
}

WSClist* make_list(const char* name, short x, short y, ushort width, ushort height) {
  auto* list = new WSClist(widgets.window, name);
  list->initialize();
  list->setPropertyV(WSNitemHeight(), kItemHeight);
  list->setPropertyV(WSNname(), name);
  Set_Geometry(list, x, y, width, height);
  list->setPropertyV(WSNvis(), uchar{1});
  return list;
}

void fill();

// Enter in the field of the place: a place it names is kept and shown; any
// other text is framed in red and the error line says what is read.
void choose_place(WSCbase*) {
  const std::string typed = widgets.place->getProperty(WSNlabelString()).text();
  if (!Choose_Window_Place(typed)) {
    widgets.place->setPropertyV(WSNframeColor(), "#ff0000");
    widgets.error->setPropertyV(WSNlabelString(),
                                "場所として読めません。都道府県庁所在地の名前（那覇）か、緯度,経度（26.21,127.68）で書きます。");
    return;
  }
  widgets.place->setPropertyV(WSNframeColor(), "");
  fill();
}

void build() {
  widgets.window = new WSCmainWindow(nullptr, "almwin000");
  widgets.window->initialize();
  widgets.window->setPropertyV(WSNname(), "almwin000");
  widgets.window->setPropertyV(WSNtitleString(), "暦要項 - Sorafumi");
  widgets.window->setPropertyV(WSNx(), short{60});
  widgets.window->setPropertyV(WSNy(), short{90});
  widgets.window->setPropertyV(WSNwidth(), kAlmanacWindowWidth);
  widgets.window->setPropertyV(WSNheight(), kAlmanacWindowHeight);

  widgets.title = make_label("almlab_000", kLeftX, 10, 130);
  widgets.place_caption = make_label("almlab_012", kLeftX + 136, 10, 44, "観測地");
  widgets.place = new WSCvifield(widgets.window, "almifi_013");
  widgets.place->initialize();
  widgets.place->setPropertyV(WSNname(), "almifi_013");
  widgets.place->setPropertyV(WSNtoolTip(),
                              "日月の出入りの場所：都道府県庁所在地の名前（那覇、東京）か、緯度,経度（26.21,127.68）。Enterで決まり、次回も保たれます");
  widgets.place->setPropertyV(WSNvis(), uchar{1});
  Set_Geometry(widgets.place, kLeftX + 180, 8, kLeftWidth - 180, 24);
  auto* place_ep = new WSCprocedure("new_ep", WSEV_ACTIVATE);
  place_ep->setFunction(choose_place, "choose_place");
  widgets.place->attachProcedure(place_ep);
  widgets.day = make_label("almlab_001", kRightX, 10, kRightWidth);
  widgets.captions[0] = make_label("almlab_002", kLeftX, 40, kLeftWidth, "国民の祝日");
  widgets.captions[1] = make_label("almlab_003", kRightX, 40, kRightWidth, "二十四節気　真の時刻と従来の時刻（日本標準時）");
  widgets.terms_header = make_label("almlab_004", kRightX, 60, kRightWidth, Precise_rows_header().c_str());
  widgets.holidays = make_list("almlist_000", kLeftX, 60, kLeftWidth, 160);
  widgets.terms = make_list("almlist_001", kRightX, 80, kRightWidth, 210);
  widgets.captions[2] = make_label("almlab_005", kLeftX, 226, kLeftWidth, "雑節");
  widgets.captions[3] = make_label("almlab_006", kRightX, 300, kRightWidth, "月の満ち欠け　真の時刻と従来の時刻（日本標準時）");
  widgets.phases_header = make_label("almlab_007", kRightX, 320, kRightWidth, Precise_rows_header().c_str());
  widgets.zassetsu = make_list("almlist_002", kLeftX, 246, kLeftWidth, 160);
  widgets.captions[4] = make_label("almlab_011", kLeftX, 412, kLeftWidth, "天赦日・一粒万倍日");
  widgets.senjitsu = make_list("almlist_004", kLeftX, 432, kLeftWidth, 118);
  widgets.phases = make_list("almlist_003", kRightX, 340, kRightWidth, 210);
  widgets.notes[0] = make_label("almlab_008", kLeftX, 558, 975, kZassetsuBefore1873Note);
  widgets.notes[1] = make_label("almlab_009", kLeftX, 578, 975, kPreciseNote);
  widgets.error = make_label("almlab_010", kLeftX, 598, 880);
  widgets.error->setPropertyV(WSNforeColor(), "#c00000");

  widgets.close = new WSCvbtn(widgets.window, "almbtn_011");
  widgets.close->initialize();
  widgets.close->setPropertyV(WSNlabelString(), "閉じる");
  widgets.close->setPropertyV(WSNname(), "almbtn_011");
  widgets.close->setPropertyV(WSNtoolTip(), "この窓を閉じます（Esc、Ctrl+W）");
  widgets.close->setPropertyV(WSNshortcut(), "Esc;Ctrl+W");
  widgets.close->setPropertyV(WSNvis(), uchar{1});
  Set_Geometry(widgets.close, 905, 604, 80, 28);
  auto* ep = new WSCprocedure("new_ep", WSEV_ACTIVATE);
  ep->setFunction(close_almanac_window, "close_almanac_window");
  widgets.close->attachProcedure(ep);
}

template <typename Day>
void fill_days(WSClist* list, const Sky_Result<std::vector<Day>>& days, const char* none) {
  list->delAll();
  if (!days) {
    list->addItem("（計算できませんでした）", -1);
    return;
  }
  if (days->empty()) list->addItem(none, -1);
  for (const Day& d : *days) list->addItem(Almanac_date_line(d.day, d.name).c_str(), -1);
}

void fill_instants(WSClist* list, const std::vector<tagPreciseEvent>& events, std::string (*name)(double)) {
  list->delAll();
  for (const tagPreciseEvent& e : events) list->addItem(Precise_row(name(e.angle), e).c_str(), -1);
}

void fill() {
  const int year = static_cast<int>(year_g);
  char title[64];
  std::snprintf(title, sizeof title, "%d年の暦要項", year);
  widgets.title->setPropertyV(WSNlabelString(), title);

  std::string error;
  const auto holidays = National_Holidays_Of_Year(year);
  if (!holidays) error = holidays.message();
  fill_days(widgets.holidays, holidays, "（国民の祝日は1948年7月20日から）");
  const auto zassetsu = Zassetsu_Of_Year(year);
  if (!zassetsu) error = zassetsu.message();
  fill_days(widgets.zassetsu, zassetsu, "（なし）");
  const auto senjitsu = Senjitsu_Of_Year(year, kTenshabi | kIchiryuuManbaibi, Window_Calendar_Options());
  // Every theory the window's texts came from (the eclipses say their own).
  tagSkyTheories theories = holidays.theories() | zassetsu.theories() | senjitsu.theories();
  widgets.senjitsu->delAll();
  if (!senjitsu) {
    error = senjitsu.message();
    widgets.senjitsu->addItem("（計算できませんでした）", -1);
  } else {
    for (const std::string& line : Senjitsu_lines(*senjitsu)) widgets.senjitsu->addItem(line.c_str(), -1);
  }

  // The year's tables and true instants, which the lists have just asked for
  // and their caches keep.
  const auto events = Almanac_Year_Events(year_g);
  const Precise_year precise = Precise_events_of_year(year_g, events->terms, events->phases);
  if (!precise.error.empty()) error = precise.error;
  theories |= precise.theories;
  fill_instants(widgets.terms, precise.terms, Term_name);
  fill_instants(widgets.phases, precise.phases, Phase_name);
  // The year's eclipses after the phases they belong to, as the observer sees them.
  const tagYearEclipses eclipses = Cached_Year_Eclipses(year, kObserverLatitude, kObserverLongitude);
  if (!eclipses.error.empty()) error = eclipses.error;
  widgets.phases->addItem("── 日食・月食（観測地 北緯34.8° 東経135°）──", -1);
  for (const std::string& line : Eclipse_lines(eclipses, "観測地")) widgets.phases->addItem(line.c_str(), -1);

  const tagCivilDate date =
      Date_Read_As(year, static_cast<int>(month_g), static_cast<int>(day_g));
  const std::int32_t day = Day_Number(date.year, date.month, date.day);
  const tagPlace at = Window_Place();
  const auto almanac_day = Almanac_Day(day, at.latitude, at.longitude);
  widgets.place->setBuf(WSGFgetUCS2(Window_Place_Name().c_str(), static_cast<long>(Window_Place_Name().size())));
  if (!almanac_day) error = almanac_day.message();
  theories |= almanac_day.theories();
  const std::optional<tagAlmanacDay> shown =
      almanac_day ? std::optional<tagAlmanacDay>(*almanac_day) : std::optional<tagAlmanacDay>();
  widgets.day->setPropertyV(WSNlabelString(), Almanac_day_line(day, shown).c_str());

  // The selected day is computed afresh each time, so a file that cannot
  // be read is noticed even when the year's instants were kept.
  const std::string note = !error.empty()                               ? "天体の計算に失敗しました: " + error
                           : (theories | eclipses.theories).files_unreadable ? std::string(kMoshierNote)
                                                                  : std::string();
  widgets.error->setPropertyV(WSNlabelString(), note.c_str());
  shown_day = {year_g, month_g, day_g, true};
}

}  // namespace

void open_almanac_window(WSCbase*) {
  const bool first = widgets.window == nullptr;
  if (first) build();
  fill();
  // Beside the main window the first time, not over its lists; later where
  // the person left it.
  const bool shown = static_cast<int>(widgets.window->getProperty(WSNvis())) != 0;
  if (first && newwin000 != nullptr) widgets.window->placeBeside(*newwin000);
  widgets.window->setVisible(1);
  if (!shown && newwin000 != nullptr && first) widgets.window->placeBeside(*newwin000);
}

void close_almanac_window(WSCbase*) {
  if (widgets.window != nullptr) widgets.window->setVisible(0);
}

void Follow_almanac_window() {
  if (widgets.window == nullptr || static_cast<int>(widgets.window->getProperty(WSNvis())) == 0) return;
  if (shown_day.shown && shown_day.year == year_g && shown_day.month == month_g && shown_day.day == day_g) return;
  fill();
}

const tagAlmanacWindow& Almanac_window() { return widgets; }
