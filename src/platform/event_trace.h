#pragma once
// Where the replay tool's --trace lines go; the program reports menus, messages, panel
// lines and its exit here when a trace is attached.
#include <string>

namespace gyro {

class EventTrace {
 public:
  virtual ~EventTrace() = default;
  virtual void Line(const std::string& line) = 0;
};

}  // namespace gyro
