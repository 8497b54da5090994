// Engines set up on a FEN position, for the engine and UCI tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "engine/engine.h"
#include "uci/fen.h"

// A newly created engine that has read the position of `fen`; a FEN the reader refuses fails the
// calling test.
inline std::unique_ptr<engine::ChessEngine> EngineAt(std::string_view fen) {
  PositionSnapshot snapshot;
  std::string error;
  EXPECT_TRUE(ParseFen(fen, snapshot, error)) << fen << ": " << error;
  auto e = std::make_unique<engine::ChessEngine>();
  e->ReadBoard(snapshot);
  return e;
}
