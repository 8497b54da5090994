// A FEN text the test takes to be valid, read into a position; a text the reader refuses fails
// the test that gave it.
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "game/fen.h"

inline FenPosition Read(std::string_view text) {
  FenPosition fen;
  std::string error;
  EXPECT_TRUE(ParseFen(text, fen, error)) << text << ": " << error;
  return fen;
}
