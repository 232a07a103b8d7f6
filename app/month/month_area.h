// The month page as a widget of the toolkit: it draws the page it was given
// at its own size, says which day a click falls on, and takes PageUp and
// PageDown as a month back and forward.
#pragma once

#include <cstdint>
#include <memory>

#include "app/toolkit/base.h"
#include "calendar/month_page.h"

class WSCmonthArea : public WSCbase {
 public:
  WSCmonthArea(WSCbase* parent, const char* name);
  // Shows `page` with the day `selected` (a day number) framed.
  void setPage(const tagMonthPage& page, std::int32_t selected);
  const tagMonthPage& page() const { return *page_; }
  std::int32_t selected() const { return selected_; }
  // Called with the day clicked, and with -1 or +1 for PageUp and PageDown.
  void setDayHandler(void (*handler)(const tagCivilDate& day));
  void setStepHandler(void (*handler)(int months));

  // For the widget behind it.
  void pressAt(double x, double y);
  void step(int months) const;

 private:
  std::unique_ptr<tagMonthPage> page_;
  std::int32_t selected_ = 0;
  void (*day_handler_)(const tagCivilDate&) = nullptr;
  void (*step_handler_)(int) = nullptr;
};
