/*
 * Holds the lock through the flush, so concurrent lines take turns.
 */
#include "uci/output.h"

void UciOutput::Line(std::string_view text) {
  std::lock_guard lock(mutex_);
  stream_ << text << '\n';
  stream_.flush();
}
