// A push button; its procedures run when it is pressed, by the pointer or by
// one of its WSNshortcut keys.
#pragma once

#include <vector>

#include "app/toolkit/base.h"

class QShortcut;

class WSCvbtn : public WSCbase {
 public:
  WSCvbtn(WSCbase* parent, const char* name);

 protected:
  bool applyProperty(const std::string& name, const WSCvariant& value) override;

 private:
  std::vector<QShortcut*> shortcuts_;  // owned by the Qt button
};
