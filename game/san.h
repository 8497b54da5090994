// Moves of the game core as squares, and their standard algebraic notation (SAN): written for the
// move list and PGN, read back from what any chess program writes.
//
// Contract:
// - A BoardMove is a move of the game core: from and to squares (A8..H1) and, for a pawn reaching
//   its last rank, the promotion piece as an upper-case letter N, B, R or Q (0 otherwise).
// - Moves are judged by the rules of movement alone (IsLegalByRules): no draw rule refuses a move
//   here, so a game that played on past an automatic draw can still be read and written.
// - LegalMoves lists every legal move of the side to move, a promotion once per piece.
// - AfterMove plays a legal move on a position as ChessGame::PerformMove does: captures, en
//   passant, promotion (a missing piece promotes to a queen), the castling rook, the castling
//   rights and the new en passant square (set after every double step, as the game sets it).
// - MoveToSan needs a legal move. It writes "e4", "Nf3", "exd6" (en passant too), "e8=Q",
//   "O-O", "O-O-O"; a piece that another of its kind could replace is named by its file, else its
//   rank, else both ("Nbd7", "R1e2", "Qh4e1"); "+" marks check and "#" mate.
// - SanToMove reads SAN leniently: "0-0" and "0-0-0", a missing or extra "x", a promotion without
//   "=", needless disambiguation and squares written in full ("Ng1f3", "e2-e4"), trailing "+",
//   "#", "!" and "?" are all accepted. The text must name exactly one legal move; otherwise it
//   returns nothing and, when asked, says why in one line ("'Nd2' is not a legal move").
// - MoveToUci / UciToMove: the long algebraic text of the UCI protocol ("e2e4", "e7e8q"); UciToMove
//   checks the form only, not legality.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/record.h"
#include "game/square.h"

struct BoardMove {
  Square From = None;
  Square To = None;
  char Promotion = 0;
  bool operator==(const BoardMove&) const = default;
};

std::vector<BoardMove> LegalMoves(const PositionSnapshot& pos);
PositionSnapshot AfterMove(const PositionSnapshot& pos, const BoardMove& move);

std::string MoveToSan(const PositionSnapshot& pos, const BoardMove& move);
std::optional<BoardMove> SanToMove(const PositionSnapshot& pos, std::string_view san);
std::optional<BoardMove> SanToMove(const PositionSnapshot& pos, std::string_view san,
                                   std::string& error);

std::string MoveToUci(const BoardMove& move);
std::optional<BoardMove> UciToMove(std::string_view text);

// The position of the record at (move, white), as the game showed it there. An entry never written
// gives an empty board.
PositionSnapshot RecordPosition(const GameRecord& record, int move, bool white);
// The half-move the record holds from (move, white) to the position after it, with the promotion
// piece read from that next position; nothing when the entry holds no move the rules allow.
std::optional<BoardMove> RecordMove(const GameRecord& record, int move, bool white);

// One line of the move list in SAN: the half-move played from position (Move, White).
struct SanMoveLine {
  int Move = 1;
  bool White = true;
  std::string San;   // with its check mark
  std::string Text;  // "12. Nf3" for White; for Black the SAN after 14 blanks, or "12... Nf6"
                     // when the record starts with Black to move
};

// Every half-move of the record from its start to its end, whatever position is shown.
std::vector<SanMoveLine> SanMoveList(const GameRecord& record);
