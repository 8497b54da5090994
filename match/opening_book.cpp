/*
 * Loads a book of openings by replaying each line in a fresh ChessGame, so every word is checked
 * against the position the words before it reached. The first bad word throws, so a caller gets
 * the whole book or nothing.
 */
#include "match/opening_book.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "game/chess_game.h"

std::vector<Opening> ReadOpenings(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read openings file '" + path + "'");
  std::vector<Opening> openings;
  std::string text;
  for (int line = 1; std::getline(file, text); ++line) {
    std::istringstream words(text);
    std::string word;
    if (!(words >> word) || word.starts_with('#')) continue;
    Opening opening{line, {}};
    ChessGame game;
    do {
      const std::optional<BoardMove> move = UciToMove(word);
      const std::vector<BoardMove> legalMoves = LegalMoves(game.Snapshot());
      // A pawn's bare "e7e8" fails here, since LegalMoves lists that step only with a promotion
      // piece.
      const bool legal = move && std::ranges::find(legalMoves, *move) != legalMoves.end();
      if (!legal) {
        throw std::runtime_error(path + " line " + std::to_string(line) + ": '" + word +
                                 "' is not a legal move");
      }
      // PerformMove takes only squares, so the promotion piece must be set before it.
      game.SetPromotionPiece(move->Promotion != 0 ? move->Promotion : 'Q');
      game.PerformMove(move->From, move->To);
      opening.Moves.push_back(*move);
    } while (words >> word);
    openings.push_back(std::move(opening));
  }
  if (openings.empty()) throw std::runtime_error("openings file '" + path + "' holds no opening");
  return openings;
}
