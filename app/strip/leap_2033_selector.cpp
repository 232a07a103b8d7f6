#include "app/strip/leap_2033_selector.h"

#include <string>

#include "app/window/procedures.h"
#include "app/toolkit/settings.h"
#include "app/views/calendar_choice.h"

WSCvbtn* newvbtn_030 = nullptr;

namespace {

constexpr const char* kSettingKey = "leap_2033";

// At the right end of the strip, beside the button 暦要項.
constexpr short kX = 865;
constexpr short kY = 572;
constexpr unsigned short kWidth = 120;
constexpr unsigned short kHeight = 28;

const char* label_of(Leap2033 reading) {
  switch (reading) {
    case Leap2033::kEleventh:
      return "閏月 2033年11月";
    case Leap2033::kFirstOf2034:
      return "閏月 2034年1月";
    case Leap2033::kSeventh:
      break;
  }
  return "閏月 2033年7月";
}

Leap2033 next_of(Leap2033 reading) {
  switch (reading) {
    case Leap2033::kSeventh:
      return Leap2033::kEleventh;
    case Leap2033::kEleventh:
      return Leap2033::kFirstOf2034;
    case Leap2033::kFirstOf2034:
      break;
  }
  return Leap2033::kSeventh;
}

}  // namespace

void Show_Leap_2033_Reading(Leap2033 reading) {
  Set_Window_Calendar_Options({reading});
  if (newvbtn_030 != nullptr) newvbtn_030->setPropertyV(WSNlabelString(), label_of(reading));
}

void next_leap_2033_reading(WSCbase* w) {
  const Leap2033 next = next_of(Window_Calendar_Options().leap_2033);
  Show_Leap_2033_Reading(next);
  toolkit_store_setting(kSettingKey, std::to_string(Leap_2033_Number(next)));
  wareki(w);
}

void Make_Leap_2033_Selector(WSCbase* parent) {
  newvbtn_030 = new WSCvbtn(parent, "newvbtn_030");
  newvbtn_030->initialize();
  newvbtn_030->setPropertyV(WSNname(), "newvbtn_030");
  newvbtn_030->setPropertyV(WSNtoolTip(),
                            "2033〜34年の閏月をどこに置くかを選びます：2033年閏7月（暦表どおり）・2033年閏11月・2034年閏1月。押すと切り替わります（sorafumi-cli では --leap-2033 7|11|1）");
  newvbtn_030->setPropertyV(WSNx(), kX);
  newvbtn_030->setPropertyV(WSNy(), kY);
  newvbtn_030->setPropertyV(WSNwidth(), kWidth);
  newvbtn_030->setPropertyV(WSNheight(), kHeight);
  newvbtn_030->setPropertyV(WSNvis(), uchar{1});
  auto* procedure = new WSCprocedure("new_ep", WSEV_ACTIVATE);
  procedure->setFunction(next_leap_2033_reading, "next_leap_2033_reading");
  newvbtn_030->attachProcedure(procedure);
  const std::string stored = toolkit_setting(kSettingKey, "7");
  Show_Leap_2033_Reading(Leap_2033_From_Text(stored).value_or(Leap2033::kSeventh));
}
