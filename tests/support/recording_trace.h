#pragma once
// Keeps every trace line the program reports, in order.
#include <string>
#include <vector>

#include "platform/event_trace.h"

namespace gyro {

class RecordingTrace : public EventTrace {
 public:
  void Line(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

}  // namespace gyro
