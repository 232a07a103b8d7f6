// A check box with its label. WSNvalue is 1 when it is ticked and 0 when it
// is not; its procedures run when the person ticks or clears it (pointer or
// WSNshortcut key), not when WSNvalue is set.
#pragma once

#include <vector>

#include "app/toolkit/base.h"

class QShortcut;

class WSCvtoggle : public WSCbase {
 public:
  WSCvtoggle(WSCbase* parent, const char* name);

 protected:
  bool applyProperty(const std::string& name, const WSCvariant& value) override;
  bool currentProperty(const std::string& name, WSCvariant& value) const override;

 private:
  std::vector<QShortcut*> shortcuts_;  // owned by the Qt check box
};
