#pragma once
// The replay tool's --trace file: each line appended as it happens, bytes as the program
// holds them (code page 437), flushed at once so that a stopped run loses nothing.
#include <fstream>
#include <string>

#include "platform/event_trace.h"

namespace gyro {

class TraceFile final : public EventTrace {
 public:
  // Opens path for appending; false when it cannot be written.
  bool Open(const std::string& path);
  void Line(const std::string& line) override;

 private:
  std::ofstream out_;
};

}  // namespace gyro
