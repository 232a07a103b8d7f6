#include "app/strip/true_instants_switch.h"

#include "app/selection/entry_feedback.h"
#include "app/window/refresh.h"
#include "app/selection/selected_date.h"
#include "app/toolkit/settings.h"
#include "app/views/shown_event_tables.h"
#include "app/window/widgets.h"

namespace {

constexpr const char* kSettingKey = "true_instants";

}  // namespace

void Load_True_Instants_Switch() {
  const bool shown = toolkit_setting(kSettingKey, "0") == "1";
  Show_True_Instants(shown);
  if (newvtog_026 != nullptr) newvtog_026->setPropertyV(WSNvalue(), static_cast<unsigned char>(shown ? 1 : 0));
}

void switch_true_instants(WSCbase* w) {
  const bool shown = static_cast<int>(w->getProperty(WSNvalue())) != 0;
  Show_True_Instants(shown);
  toolkit_store_setting(kSettingKey, shown ? "1" : "0");
  // Every view again for the same date, the grid included.
  wareki_refresh(w);
  const std::string error = shown ? Shown_Event_Tables(year_g).error : std::string();
  if (!error.empty()) Show_Error("真の時刻を計算できないため、従来の時刻を表示しています（" + error + "）");
}
