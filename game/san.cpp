/*
 * Turns moves on a position into algebraic and UCI text and back, and lists the half-moves of a
 * game record. Both SAN directions lean on IsLegalByRules: the reader breaks the text into a
 * WrittenMove and tries the 64 squares as origin, while the writer asks which twin pieces could
 * also reach the target. Writing SAN also plays the move through AfterMove, since the check mark
 * depends on the resulting position. For a record, RecordPosition rebuilds the board, RecordMove
 * takes the move from it, and SanMoveList writes the lines. The functions share no state between
 * calls.
 */
#include "game/san.h"

#include <algorithm>
#include <cstdlib>

#include "game/rules.h"

namespace {


// A rival must have the identical piece letter, so the other side's pieces drop out, and a twin
// that may not legally go to the target does not count. The file is preferred: with knights on b8
// and f6 both able to reach d7, the result is "b". With rooks on e1 and e3 bound for e2 the file
// is shared, so the rank "1" is given.
std::string Disambiguation(const PositionSnapshot& pos, const BoardMove& move) {
  bool rival = false, sameFile = false, sameRank = false;
  for (int s = 1; s <= kSquareCount; ++s) {
    const Square other = static_cast<Square>(s);
    if (other == move.From || pos.Board[other] != pos.Board[move.From]) continue;
    if (!IsLegalByRules(pos, other, move.To)) continue;
    rival = true;
    sameFile |= SquareFile(other) == SquareFile(move.From);
    sameRank |= SquareRank(other) == SquareRank(move.From);
  }
  if (!rival) return "";
  const std::string name = SquareText(move.From);
  if (!sameFile) return name.substr(0, 1);
  if (!sameRank) return name.substr(1, 1);
  // The file and the rank may be shared with two different rivals: a queen on h4 with twins on e4
  // and h1, all bound for e1, gets "h4".
  return name;
}

// Expects the position after the move, where the side to move is the one that may be in check.
// Stalemate gets no mark, because the check test comes first.
std::string CheckMark(const PositionSnapshot& after) {
  if (!InCheck(after)) return "";
  return HasLegalMoveByRules(after) ? "+" : "#";
}

// What a SAN text says of its move; 0 or None where it says nothing.
struct WrittenMove {
  char kind = 'P';  // upper case
  int fromFile = 0, fromRank = 0;
  Square to = None;
  char promotion = 0;
  int castle = 0;  // 1 king side, 2 queen side
};

// Works inward from both ends: promotion off the back, piece letter off the front, target off the
// back, and the rest is the origin. The target can be read from the last two characters only once
// the promotion is gone. "Ng1f3" gives kind N, target f3, file 7 and rank 1. On false, `written`
// may be partly filled.
bool ParseSan(std::string_view san, WrittenMove& written) {
  if (san == "O-O" || san == "0-0") {
    written.castle = 1;
    return true;
  }
  if (san == "O-O-O" || san == "0-0-0") {
    written.castle = 2;
    return true;
  }
  if (san.size() >= 2 && san[san.size() - 2] == '=') {
    written.promotion = UpperCase(san.back());
    if (!IsPromotionKind(written.promotion)) return false;
    san.remove_suffix(2);
  } else if (san.size() >= 3 && IsPromotionKind(san.back()) &&
             (san[san.size() - 2] == '8' || san[san.size() - 2] == '1')) {
    written.promotion = san.back();
    san.remove_suffix(1);
  }
  // A capital piece letter other than a pawn's names the piece.
  if (!san.empty() && PieceSide(san.front()) == 1 && PieceKind(san.front()) > 0) {
    // Case decides here: "Bxc6" is a bishop's move, while "bxc6" keeps kind 'P' and gets file 2
    // below.
    written.kind = san.front();
    san.remove_prefix(1);
  }
  if (san.size() < 2) return false;
  written.to = SquareNamed(san.substr(san.size() - 2));
  if (written.to == None) return false;
  san.remove_suffix(2);
  // Between the piece and the target: the file and rank it comes from, then a capture or a dash.
  if (!san.empty() && (san.back() == 'x' || san.back() == '-' || san.back() == ':'))
    san.remove_suffix(1);
  if (!san.empty() && FileOfLetter(san.front()) != 0) {
    written.fromFile = FileOfLetter(san.front());
    san.remove_prefix(1);
  }
  if (!san.empty() && RankOfDigit(san.front()) != 0) {
    written.fromRank = RankOfDigit(san.front());
    san.remove_prefix(1);
  }
  // A pawn that names no file moves straight ahead: "d5" never means a capture onto d5.
  if (written.kind == 'P' && written.fromFile == 0) written.fromFile = SquareFile(written.to);
  // Leftover characters make the text unreadable: "Nxxd4" still holds one "x" at this point.
  return san.empty();
}

bool Matches(const PositionSnapshot& pos, const WrittenMove& written, Square from) {
  const char piece = pos.Board[from];
  if (PieceSide(piece) != (pos.WhiteToMove ? 1 : 0)) return false;
  // Castling text leaves kind at its default 'P', so the king needs a test of its own.
  if (written.castle != 0) {
    if (!IsKing(piece)) return false;
  } else if (UpperCase(piece) != written.kind) {
    return false;
  }
  if (written.fromFile != 0 && SquareFile(from) != written.fromFile) return false;
  if (written.fromRank != 0 && SquareRank(from) != written.fromRank) return false;
  return true;
}

Square CastlingTarget(const PositionSnapshot& pos, int castle) {
  const CanStillCastle right = pos.WhiteToMove ? (castle == 1 ? WhiteKingSide : WhiteQueenSide)
                                               : (castle == 1 ? BlackKingSide : BlackQueenSide);
  return kCastlingRooks[right].kingTo;
}

}  // namespace

std::vector<BoardMove> LegalMoves(const PositionSnapshot& pos) {
  std::vector<BoardMove> moves;
  const int side = pos.WhiteToMove ? 1 : 0;
  for (int o = 1; o <= kSquareCount; ++o) {
    // An empty square has side -1 and so matches neither player.
    if (PieceSide(pos.Board[o]) != side) continue;
    for (int t = 1; t <= kSquareCount; ++t) {
      const Square from = static_cast<Square>(o), to = static_cast<Square>(t);
      if (!IsLegalByRules(pos, from, to)) continue;
      if (!IsPromotion(pos.Board, from, to)) {
        moves.push_back({from, to, 0});
        continue;
      }
      for (char piece : kPromotionKinds) moves.push_back({from, to, piece});
    }
  }
  return moves;
}

PositionSnapshot AfterMove(const PositionSnapshot& pos, const BoardMove& move) {
  // The game's steps, in the game's order, with no events between them.
  PositionSnapshot next = pos;
  BoardCells& b = next.Board;
  // The piece moves first because the steps below look for it on its target square.
  MovePiece(b, move.From, move.To);
  // The pawn already stands on its target, hence the same square twice.
  if (IsPromotion(b, move.To, move.To)) PromotePawn(b, move.To, move.Promotion);
  // This needs the en passant square from before the move, so it reads `pos`; `next` gets its new
  // one just below.
  if (const Square passed = PassedPawnSquare(b[move.To], move.To, pos.EnPassant); passed != None)
    b[passed] = ' ';
  next.EnPassant = EnPassantAfter(b[move.To], move.From, move.To);
  MoveCastlingRook(b, move.From, move.To);
  next.CastlingAllowed = RightsAfterMove(next.CastlingAllowed, move.From, move.To);
  next.WhiteToMove = !pos.WhiteToMove;
  return next;
}

std::string MoveToSan(const PositionSnapshot& pos, const BoardMove& move) {
  const char kind = UpperCase(pos.Board[move.From]);
  const int fileStep = SquareFile(move.To) - SquareFile(move.From);
  std::string san;
  // Two files is a king's castling step: e1 to g1 is 7 - 5 = 2, e1 to c1 is 3 - 5 = -2.
  if (kind == 'K' && (fileStep == 2 || fileStep == -2)) {
    san = fileStep > 0 ? "O-O" : "O-O-O";
  } else {
    // A pawn's diagonal step is a capture, en passant included.
    const bool capture = PieceSide(pos.Board[move.To]) >= 0 || (kind == 'P' && fileStep != 0);
    if (kind == 'P') {
      if (capture) san += SquareText(move.From).front();
    } else {
      san += kind;
      san += Disambiguation(pos, move);
    }
    if (capture) san += 'x';
    san += SquareText(move.To);
    if (IsPromotion(pos.Board, move.From, move.To)) {
      san += '=';
      san += move.Promotion != 0 ? UpperCase(move.Promotion) : 'Q';
    }
  }
  return san + CheckMark(AfterMove(pos, move));
}

std::optional<BoardMove> SanToMove(const PositionSnapshot& pos, std::string_view san) {
  std::string error;
  return SanToMove(pos, san, error);
}

std::optional<BoardMove> SanToMove(const PositionSnapshot& pos, std::string_view san,
                                   std::string& error) {
  const std::string quoted = "'" + std::string(san) + "'";
  std::string_view text = san;
  while (!text.empty() && std::string_view("+#!?").find(text.back()) != std::string_view::npos)
    text.remove_suffix(1);
  WrittenMove written;
  if (!ParseSan(text, written)) {
    error = quoted + " is not a move";
    return std::nullopt;
  }
  const Square to = written.castle != 0 ? CastlingTarget(pos, written.castle) : written.to;
  std::optional<BoardMove> found;
  for (int s = 1; s <= kSquareCount; ++s) {
    const Square from = static_cast<Square>(s);
    if (!Matches(pos, written, from) || !IsLegalByRules(pos, from, to)) continue;
    // A king on f1 could reach g1 with a plain step, and "O-O" must not pick that move.
    if (written.castle != 0 && !CastlingOf(pos.Board[from], from, to)) continue;
    // Text and move must agree: "e8" without a piece fails for a pawn reaching the last rank, and
    // so does "Nf3=Q".
    if (IsPromotion(pos.Board, from, to) != (written.promotion != 0)) continue;
    // The scan goes on after a first match so that a second one can expose the text as ambiguous.
    if (found) {
      error = quoted + " is ambiguous";
      return std::nullopt;
    }
    found = BoardMove{from, to, written.promotion};
  }
  if (!found) error = quoted + " is not a legal move";
  return found;
}

std::string MoveToUci(const BoardMove& move) {
  std::string text = SquareText(move.From) + SquareText(move.To);
  if (move.Promotion != 0) text += LowerCase(move.Promotion);
  return text;
}

std::optional<BoardMove> UciToMove(std::string_view text) {
  if (text.size() != 4 && text.size() != 5) return std::nullopt;
  const Square from = SquareNamed(text.substr(0, 2));
  const Square to = SquareNamed(text.substr(2, 2));
  if (from == None || to == None) return std::nullopt;
  BoardMove move{from, to, 0};
  if (text.size() == 5) {
    const char piece = UpperCase(text[4]);
    if (!IsPromotionKind(piece)) return std::nullopt;
    move.Promotion = piece;
  }
  return move;
}

PositionSnapshot RecordPosition(const GameRecord& record, int move, bool white) {
  const MoveInfo& e = record.At(move, white);
  PositionSnapshot pos;
  pos.Board.fill(' ');
  pos.Board[0] = pos.Board[kBoardCells - 1] = '\0';
  // Character 0 lands in cell 1, which is A8. A short text leaves the remaining squares blank, and
  // a long one is cut at 64.
  std::copy_n(e.PositionText.begin(), std::min<std::size_t>(e.PositionText.size(), kSquareCount),
              pos.Board.begin() + 1);
  pos.WhiteToMove = white;
  pos.CastlingAllowed = e.AllowedCastling;
  pos.EnPassant = e.EnPassantSq;
  return pos;
}

std::optional<BoardMove> RecordMove(const GameRecord& record, int move, bool white) {
  const MoveInfo& e = record.At(move, white);
  const PositionSnapshot pos = RecordPosition(record, move, white);
  if (!IsLegalByRules(pos, e.OldSq, e.NewSq)) return std::nullopt;
  BoardMove played{e.OldSq, e.NewSq, 0};
  if (IsPromotion(pos.Board, e.OldSq, e.NewSq)) {
    // The position after White's move has the same number with Black to move; after Black's it has
    // the next number with White to move.
    const MoveInfo& next = white ? record.At(move, false) : record.At(move + 1, true);
    // Ordinals start at 1 and text at 0, so a pawn arriving on E8 = 5 is read from character 4.
    // Without a full text, or with a letter that is no promotion piece, the move counts as a
    // queen's.
    const char arrived =
        next.PositionText.size() == kSquareCount ? next.PositionText[e.NewSq - 1] : 'Q';
    played.Promotion = IsPromotionKind(UpperCase(arrived)) ? UpperCase(arrived) : 'Q';
  }
  return played;
}

std::vector<SanMoveLine> SanMoveList(const GameRecord& record) {
  std::vector<SanMoveLine> lines;
  for (int m = record.RecordStartMove; m <= record.RecordEndMove; ++m) {
    for (bool white : {true, false}) {
      if (m == record.RecordStartMove && !record.RecordStartWhite && white) continue;
      // The end entry is a position from which no half-move is listed: a record from move 1 White
      // to move 3 White gives four lines.
      if (m == record.RecordEndMove && white == record.RecordEndWhite) return lines;
      // The "--" stays when RecordMove finds no move, so the half-move keeps its line.
      SanMoveLine line{m, white, "--", ""};
      if (const std::optional<BoardMove> move = RecordMove(record, m, white))
        line.San = MoveToSan(RecordPosition(record, m, white), *move);
      if (white) {
        line.Text = std::to_string(m) + ". " + line.San;
      } else if (lines.empty()) {
        line.Text = std::to_string(m) + "... " + line.San;
      } else {
        line.Text = std::string(14, ' ') + line.San;
      }
      lines.push_back(std::move(line));
    }
  }
  return lines;
}
