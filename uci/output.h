// The engine's side of the protocol stream: whole lines, written by the session thread and the
// search thread alike.
//
// Contract: the stream must outlive the object. Each line is written in one piece, followed by a
// newline and a flush, so that lines of two threads never mix and a GUI sees every line at once.
#pragma once

#include <mutex>
#include <ostream>
#include <string_view>

class UciOutput {
 public:
  explicit UciOutput(std::ostream& stream) : stream_(stream) {}

  void Line(std::string_view text);

 private:
  std::mutex mutex_;
  std::ostream& stream_;
};
