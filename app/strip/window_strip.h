// The strip below the drawing area. Its first row: steps of a year, a month
// and a day back, today, and a day, a month and a year forward; the era-date
// entry; the button 暦要項; the check box 真の時刻. Its right end stays free
// for a selector of its own. The second row: the selected day's holiday,
// 雑節 and 暦注 (十二直, 九星, 選日, 七十二候), then the message line. The drawing area ends at y 564; the window at y 640.
#pragma once

struct tagStripRect {
  short x, y;
  unsigned short width, height;
};

inline constexpr unsigned short kWindowHeight = 640;

inline constexpr short kStripButtonsY = 572;
inline constexpr unsigned short kStripButtonHeight = 28;
inline constexpr unsigned short kStepWidth = 44;
inline constexpr short kStepPitch = kStepWidth + 3;
constexpr tagStripRect step_button(int i) {
  return {static_cast<short>(10 + kStepPitch * i), kStripButtonsY, kStepWidth, kStripButtonHeight};
}
inline constexpr tagStripRect kPreviousYearButton = step_button(0);
inline constexpr tagStripRect kPreviousMonthButton = step_button(1);
inline constexpr tagStripRect kPreviousDayButton = step_button(2);
inline constexpr tagStripRect kTodayButton = step_button(3);
inline constexpr tagStripRect kNextDayButton = step_button(4);
inline constexpr tagStripRect kNextMonthButton = step_button(5);
inline constexpr tagStripRect kNextYearButton = step_button(6);
// The era-date entry (its field and button), the button 暦要項 and the check box.
inline constexpr tagStripRect kEraEntryRoom{346, kStripButtonsY, 280, kStripButtonHeight};
inline constexpr unsigned short kEraButtonWidth = 52;
inline constexpr tagStripRect kEraField{kEraEntryRoom.x, kStripButtonsY, kEraEntryRoom.width - kEraButtonWidth - 4,
                                        kStripButtonHeight};
inline constexpr tagStripRect kEraButton{kEraEntryRoom.x + kEraEntryRoom.width - kEraButtonWidth, kStripButtonsY,
                                         kEraButtonWidth, kStripButtonHeight};
inline constexpr tagStripRect kAlmanacButton{634, kStripButtonsY, 70, kStripButtonHeight};
inline constexpr tagStripRect kTrueInstantsBox{712, kStripButtonsY, 92, kStripButtonHeight};
// The button 月の暦, then the selector of 2033 at the right end.
inline constexpr tagStripRect kMonthButton{812, kStripButtonsY, 48, kStripButtonHeight};
inline constexpr short kStripFreeX = 865;

inline constexpr short kStripLineY = 606;
// The day's names take 70 bytes of IPAGothic: a holiday and a 雑節, then its 暦注.
inline constexpr tagStripRect kDayNamesLine{10, kStripLineY, 420, 24};
inline constexpr tagStripRect kMessageLine{440, kStripLineY, 545, 24};
