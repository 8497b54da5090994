/*
 * Plays one game from its opening to its end and records it. The opening's moves and the players'
 * moves take the same path through the play lambda, which checks a move, settles its promotion
 * piece, records it and performs it. The outcome it stores after each move stops both loops;
 * material and result are worked out once at the end.
 */
#include "match/game_play.h"

#include "game/chess_game.h"
#include "game/pgn.h"
#include "game/rules.h"

namespace {

// A rook against a knight and a pawn gives 5 - 4 = 1. Cells that belong to neither side add
// nothing.
int MaterialBalance(const BoardCells& board) {
  int balance = 0;
  for (int s = 1; s <= kSquareCount; ++s) {
    const char c = board[s];
    const int value = PieceValueInPawns(c);
    balance += PieceSide(c) == 1 ? value : PieceSide(c) == 0 ? -value : 0;
  }
  return balance;
}

}  // namespace

const char* EndingText(GameOutcome how) {
  switch (how) {
    case GameOutcome::WhiteMates:
    case GameOutcome::BlackMates:
      return "checkmate";
    case GameOutcome::Stalemate:
      return "stalemate";
    case GameOutcome::DeadPosition:
      return "dead position";
    case GameOutcome::Threefold:
      return "threefold repetition";
    case GameOutcome::FiftyMoves:
      return "fifty-move rule";
    case GameOutcome::WhiteResigns:
    case GameOutcome::BlackResigns:
      return "resignation";
    case GameOutcome::WhiteLosesOnTime:
    case GameOutcome::BlackLosesOnTime:
    case GameOutcome::DrawnOnTime:
      return "time forfeit";
    case GameOutcome::Ongoing:
      return "ply limit";
  }
  return "";
}

const char* ResultText(GameOutcome how) {
  // A game stopped at the ply limit counts as a draw here; everything else is scored as in PGN.
  return how == GameOutcome::Ongoing ? kDrawResult.data() : PgnResult(how);
}

PlayedGame PlayGame(const Opening& opening, Seat white, Seat black, int maxPlies) {
  ChessGame game;
  PlayedGame played;
  std::vector<std::string> uciMoves;
  const auto play = [&](BoardMove move, const std::string& by) {
    if (!game.IsLegalMove(move.From, move.To)) {
      throw PlayerError(by + " played the illegal move " + MoveToUci(move) + " after " +
                        std::to_string(played.San.size()) + " half-moves");
    }
    // Taken before the move is performed, because the promotion test and the SAN text both need
    // the position the move starts from.
    const PositionSnapshot before = game.Snapshot();
    // A pawn reaching its last rank without a piece named becomes a queen, as on the board; a
    // piece named for any other move is dropped.
    const bool promotes = IsPromotion(before.Board, move.From, move.To);
    if (!promotes) move.Promotion = 0;
    if (promotes && move.Promotion == 0) move.Promotion = 'Q';
    played.Moves.push_back(move);
    played.San.push_back(MoveToSan(before, move));
    // Set for every move, with 'Q' when there is no promotion, so that a piece chosen for an
    // earlier move does not carry over.
    game.SetPromotionPiece(move.Promotion != 0 ? move.Promotion : 'Q');
    game.PerformMove(move.From, move.To);
    uciMoves.push_back(MoveToUci(move));
    played.How = game.Outcome();
  };

  for (const BoardMove& move : opening.Moves) {
    // An opening may itself end the game; its remaining moves are then left out.
    if (played.How != GameOutcome::Ongoing) break;
    play(move, "the opening of line " + std::to_string(opening.Line));
  }
  // San already holds the opening's moves, so they count towards the limit. An opening of 8
  // half-moves with maxPlies 6 is played in full, and no player is asked for a move.
  while (played.How == GameOutcome::Ongoing && static_cast<int>(played.San.size()) < maxPlies) {
    const Seat& seat = game.WhiteToMove() ? white : black;
    play(seat.Who->Choose(game.Snapshot(), uciMoves), "'" + seat.Name + "'");
  }

  played.Material = MaterialBalance(game.Board());
  played.Result = ResultText(played.How);
  return played;
}
