#include "app/views/shown_views.h"

#include <bit>

#include "app/adapters/line_records.h"
#include "app/selection/selected_date.h"
#include "app/window/widgets.h"
#include "calendar/tables/kyuureki_table.h"

tagShownViews shown_views;

tagShownDate Shown_Selected_Date(const void* widget) {
  return {std::bit_cast<std::uint64_t>(year_g), std::bit_cast<std::uint64_t>(month_g),
          std::bit_cast<std::uint64_t>(day_g), widget};
}

bool Views_Show_Selected_Date() {
  return newvdra_001 != nullptr && History_max == kKyuurekiCount && shown_views.terms == Shown_Selected_Date(newlist_001) &&
         shown_views.phases == Shown_Selected_Date(newlist_002) &&
         shown_views.line == Shown_Selected_Date(newlist_000) &&
         shown_views.grid_filled == Shown_Selected_Date(newvdra_001) &&
         shown_views.grid_drawn == Shown_Selected_Date(newvdra_001) &&
         shown_views.grid_image == newvdra_001->imageVersion();
}
