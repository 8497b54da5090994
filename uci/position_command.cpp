/*
 * Sets up the starting position on the given engine, then replays the move words one by one,
 * looking each up among the legal moves of the position reached so far. The outputs are assigned
 * only after the last move is accepted, though by then, or on a bad move, the engine's own board
 * has already changed.
 */
#include "uci/position_command.h"

#include <algorithm>
#include <utility>

#include "game/fen.h"
#include "uci/move_text.h"

bool ReadPositionCommand(std::span<const std::string_view> words, engine::ChessEngine& board,
                         PositionSnapshot& out, std::vector<PositionSnapshot>& earlier,
                         std::string& error) {
  const auto movesWord = std::find(words.begin(), words.end(), "moves");
  std::string fen;
  if (!words.empty() && words.front() == "startpos") {
    // Without "moves" the search gives end(), which for a lone "startpos" equals begin() + 1 and
    // passes.
    if (movesWord != words.begin() + 1) {
      error = "position startpos may only be followed by moves";
      return false;
    }
    fen = kStartFen;
  } else if (!words.empty() && words.front() == "fen") {
    for (auto field = words.begin() + 1; field != movesWord; ++field) {
      fen += *field;
      fen += ' ';
    }
  } else {
    error = "position needs startpos or fen";
    return false;
  }

  PositionSnapshot position;
  if (!ParseFen(fen, position, error)) return false;
  board.ReadBoard(position);
  std::vector<PositionSnapshot> played;
  if (movesWord != words.end()) {
    for (auto word = movesWord + 1; word != words.end(); ++word) {
      const std::optional<engine::EngineMove> move = FindMove(*word, board.LegalMoves());
      if (!move) {
        error = "position move " + std::to_string(word - movesWord) + " '" + std::string(*word) +
                "' is not a legal move";
        return false;
      }
      // Taken before the move is played: after "e2e4 e7e5" the list holds the start and the
      // position after e2e4, but not the final one.
      played.push_back(board.Snapshot());
      board.PlayMove(*move);
    }
  }
  out = board.Snapshot();
  earlier = std::move(played);
  return true;
}

bool ReadPositionCommand(std::span<const std::string_view> words, engine::ChessEngine& board,
                         PositionSnapshot& out, std::string& error) {
  std::vector<PositionSnapshot> earlier;
  return ReadPositionCommand(words, board, out, earlier, error);
}
