/*
 * Appends flushed lines to a file; until Open succeeds, Line writes nothing.
 */
#include "app/trace_file.h"

namespace gyro {

bool TraceFile::Open(const std::string& path) {
  out_.open(path, std::ios::binary | std::ios::app);
  return out_.is_open();
}

void TraceFile::Line(const std::string& line) {
  out_ << line << '\n';
  out_.flush();
}

}  // namespace gyro
