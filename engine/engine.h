// ChessEngine: the computer player's own position model, move generation, evaluation and
// iterative-deepening alpha-beta search. Plain C++, no I/O, no allocation while searching.
//
// Contract:
// - One object holds everything in fixed-size arrays (about 1 MB: keep it on the heap). A newly
//   constructed engine has every PV entry zero; PV and PVLength then live as long as the object, so
//   one search orders the first iteration of the next. A "newly created engine" is a new object.
// - Square indices, piece and colour codes and EngineMove are those of engine/move.h.
// - Host use, all on one thread except StopRequested:
//     ReadBoard(snapshot)      sets the position (Ply 0); call it before anything else.
//     LegalMoves()             the legal moves of the current position, in generation order.
//     PlayMove(move)           plays a move permanently if it is one of LegalMoves() (From, To and
//                              Promote compared); the resulting position becomes the new root.
//     Snapshot()               reads the current position back.
//     SetGameHistory(earlier)  the game's positions before the one the next Think searches,
//                              oldest first (that position itself not included), for Think's
//                              repetition guard. That Think uses them and forgets them: a host
//                              sets them before every search that should have the guard.
//     Think(depth)             searches the current position (a whole search: it prepares the
//                              evaluation, clears History, runs iterations 1..depth); the result
//                              is PV[0][0]. When the side to move has no legal move, PV[0][0]
//                              keeps its previous value. Nodes then counts every AlphaBeta and
//                              Quiescence call of that search, the guard's included.
//     Perft(depth), Divide(depth)  leaf counts of legal move sequences.
// - The repetition guard, the one use of the game history, works at the root only and leaves the
//   tree alone: with no history (the default) Think is exactly the search described above. When
//   the search ran to its depth unstopped, its score is at least kGuardScore and its move would
//   make a position stand for the third time, or let a reply of the opponent do so (by
//   PositionKey, counted over the history and the current position), Think searches again to the
//   same depth without the root moves that would do so (and within RootMoves when set). The
//   other move is played when that search, too, runs to its end and scores above 0: PV holds its
//   line, and OnIteration reports its last iteration once more (Nodes: the whole second search).
//   Otherwise PV is as the first search left it. The guard allocates (the history's keys), outside
//   the tree search.
// - StopRequested may be set from another thread at any time; the search then unwinds from
//   wherever it is, the capture search included (each AlphaBeta and Quiescence call looks at it
//   on entry and before each move), the position ends at the root, and no further iteration runs
//   or is reported. The host clears it before the next Think.
// - OnIteration, when set, is called after every completed iteration of Think (never after a
//   stopped one), on the searching thread.
// - Two optional limits for Think, set by the host before it and kept until changed: RootMoves
//   (when RootMoveCount > 0, only those root moves are searched; From, To and Promote compared)
//   and NodeLimit (once Nodes exceeds it, the search stops as if StopRequested were set, and
//   StopRequested stays set). Left at their defaults they change neither the tree nor Nodes.
// - The per-ply tables hold kMaxPly plies; a node at ply kMaxPly - 1 returns its static
//   evaluation, which only a long run of checks can reach. The move list holds kMaxMovesPerPly
//   entries for every ply, more than any position can generate.
// - GenerateMoves, MakeMove and UnmakeMove work at the current Ply and leave it one deeper or one
//   shallower; a host that uses them directly pairs every successful MakeMove with UnmakeMove.
//   MakeMove takes only a move generated for the current position; moves from outside (a user,
//   a protocol) go through PlayMove, which looks them up first.
// - Color and Piece are public for reading; only ReadBoard, MakeMove and UnmakeMove change them,
//   because the square sets and table scores derived from them must follow.
// - Positions that never arise in play are searched without harm: a pawn on its own last rank
//   has no move, a castling right without its king and rook on their home squares gives no
//   castling move, an en passant square other than an empty square passed over by an enemy pawn
//   that stands right behind it gives no en passant capture, and a side without a king (never in
//   check) or with several kings (the first one, in square order, counts) is searched normally.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/move.h"
#include "game/square.h"

namespace engine {

inline constexpr int kMaxPly = 64;
// Bound of one position's pseudo-legal moves: at most 27 targets for any piece on any square
// (a queen in the centre; a promoting pawn has at most 3 targets times 4 pieces), plus two
// castling and two en passant moves.
inline constexpr int kMaxMovesPerPly = 64 * 27 + 4;
inline constexpr int kMaxMoves = kMaxPly * kMaxMovesPerPly;
inline constexpr std::int32_t kMateScore = 10000;
// Added to the score of the principal variation's move; History stays below kHistoryLimit so that
// no ordering score can overflow.
inline constexpr std::int32_t kPVBonus = 10000000;
inline constexpr std::int32_t kHistoryLimit = INT32_MAX - kPVBonus;
// The root score from which Think's repetition guard declines to repeat a position a third time:
// a pawn and a half, a lead a repetition draw would throw away.
inline constexpr std::int32_t kGuardScore = 150;

// What makes two positions the same position for the repetition rule: the same side to move, the
// same pieces on the same squares, the same castling rights, and the same en passant possibility
// (an en passant square counts only when an en passant capture is legal there).
struct PositionKey {
  std::array<std::uint8_t, 64> Squares{};  // 6 * colour + piece + 1; 0 for an empty square
  std::uint8_t SideToMove = White;
  std::uint8_t CastleRights = 0;
  std::int8_t EnPassant = -1;  // the en passant target only when a capture there is legal
  bool operator==(const PositionKey&) const = default;
};

// The generated moves of all plies and their ordering scores, in two parallel arrays so that
// PickMove scans the scores alone. The arrays hold the worst case of every ply at once, almost a
// megabyte, of which a search fills a few thousand entries: they start zeroed in memory the system
// maps only where it is first written, so an engine costs its host only what its searches use.
struct MoveStack {
  MoveStack();
  EngineMove* Move;
  std::int32_t* Score;

 private:
  struct Arrays {
    EngineMove Move[kMaxMoves];
    std::int32_t Score[kMaxMoves];
  };
  struct Free {
    void operator()(Arrays* arrays) const;
  };
  std::unique_ptr<Arrays, Free> arrays_;
};

struct UndoRecord {
  EngineMove Move;
  std::int32_t Captured = Empty;
  std::int32_t CastleRights = 0;
  std::int32_t EnPassantTarget = -1;
};

// What Think reports after each completed iteration.
struct SearchIteration {
  int Depth = 0;
  std::int32_t Score = 0;      // value of the root search, for the side to move
  std::uint64_t Nodes = 0;     // AlphaBeta and Quiescence calls of this iteration
  std::vector<EngineMove> PV;  // the root's principal variation
};

class ChessEngine {
 public:
  ChessEngine();

  // Position and move generation.
  void ReadBoard(const PositionSnapshot& snapshot);
  PositionSnapshot Snapshot() const;
  void GenerateMoves();
  void GenerateCaptures();
  void AddMove(int from, int to, int flags);
  void AddPromotions(int from, int to, int flags);
  bool MakeMove(EngineMove move);
  void UnmakeMove();
  bool InCheck(int side) const;
  bool IsAttacked(int square, int bySide) const;

  // Evaluation.
  void PrepareEvaluation();
  std::int32_t Evaluate() const;

  // Search.
  void Think(int depth);
  std::int32_t AlphaBeta(std::int32_t alpha, std::int32_t beta, int depth);
  std::int32_t Quiescence(std::int32_t alpha, std::int32_t beta);
  void PickMove(int i);
  void BoostPVMove();

  // Host helpers (not used by the search).
  std::vector<EngineMove> LegalMoves();
  bool PlayMove(EngineMove move);
  void SetGameHistory(std::vector<PositionSnapshot> earlier);
  // The current position's key for the repetition rule (it tries the en passant captures, so the
  // position is used, and left as it was).
  PositionKey KeyForRepetition();
  std::uint64_t Perft(int depth);
  std::vector<std::pair<EngineMove, std::uint64_t>> Divide(int depth);

  // Debug builds: true when the arrays describe a sound position.
  bool IsConsistent() const;

  std::atomic<bool> StopRequested{false};
  std::function<void(const SearchIteration&)> OnIteration;
  std::array<EngineMove, kMaxMovesPerPly> RootMoves{};
  int RootMoveCount = 0;
  std::uint64_t NodeLimit = UINT64_MAX;
  std::uint64_t Nodes = 0;  // AlphaBeta and Quiescence calls since the start of Think

  // Evaluation tables.
  std::int32_t PieceSquare[2][6][64]{};

  // Derived from Color and Piece, kept in step by every change of a square: the squares of each
  // side's pieces by code (bit i = square i), all squares of each side, and each side's sum of
  // PieceSquare over its pieces. They make the attack test, the square loops and Evaluate cheap.
  std::uint64_t PieceBits[2][6]{};
  std::uint64_t ColorBits[2]{};
  std::int32_t TableScore[2]{};

  // Pawn-structure scores by pawn placement, valid for the current PieceSquare (see
  // PawnStructure); PrepareEvaluation empties it.
  struct PawnEntry {
    std::uint64_t WhitePawns = ~std::uint64_t{0};
    std::uint64_t BlackPawns = ~std::uint64_t{0};
    std::int32_t Score[2] = {0, 0};
  };
  static constexpr int kPawnCacheSize = 1 << 13;
  mutable std::array<PawnEntry, kPawnCacheSize> PawnCache{};

  // Position.
  std::int32_t Color[64]{};
  std::int32_t Piece[64]{};
  std::int32_t SideToMove = White;
  std::int32_t OtherSide = Black;
  std::int32_t CastleRights = 0;
  std::int32_t EnPassantTarget = -1;
  std::int32_t Ply = 0;
  MoveStack MoveList;
  std::int32_t ListStart[kMaxPly + 1]{};
  std::int32_t ListEnd[kMaxPly]{};

  // Search.
  std::int32_t History[64][64]{};
  UndoRecord UndoStack[kMaxPly]{};
  EngineMove PV[kMaxPly][kMaxPly]{};
  std::int32_t PVLength[kMaxPly]{};
  bool FollowPV = false;

 private:
  // Every change of a square goes through these two, which keep PieceBits, ColorBits and
  // TableScore in step with Color and Piece.
  void Put(int sq, int color, int piece) {
    const std::uint64_t bit = std::uint64_t{1} << sq;
    Color[sq] = color;
    Piece[sq] = piece;
    PieceBits[color][piece] |= bit;
    ColorBits[color] |= bit;
    TableScore[color] += PieceSquare[color][piece][sq];
  }
  void Clear(int sq) {
    const int color = Color[sq];
    if (color == Empty) return;
    const int piece = Piece[sq];
    const std::uint64_t bit = std::uint64_t{1} << sq;
    PieceBits[color][piece] &= ~bit;
    ColorBits[color] &= ~bit;
    TableScore[color] -= PieceSquare[color][piece][sq];
    Color[sq] = Empty;
    Piece[sq] = Empty;
  }
  void RebuildDerivedState();
  // MakeMove for a caller that knows whether the side to move is in check; notInCheck true lets
  // it skip the attack test for moves that cannot expose the king.
  bool MakeMove(EngineMove move, bool notInCheck);
  bool MayExposeKing(EngineMove move, int moved, bool notInCheck) const;
  const PawnEntry& PawnStructure() const;
  bool SliderAttacks(int square, int bySide, int slider) const;
  void SetPV(EngineMove m);
  std::int32_t ValueAtPlyCap(std::int32_t alpha, std::int32_t beta);
  bool CastlingPiecesHome(int king, int rook) const;
  bool IsRootMove(EngineMove m) const;
  void AddEnPassant();
  std::uint64_t PerftAtPly(int depth);
  std::int32_t Iterate(int depth, bool report);
  void Report(int depth, std::int32_t score, std::uint64_t nodes);
  void AvoidThirdRepetition(int depth);
  std::vector<PositionKey> KeysOfGameHistory();
  bool ThirdTimeWithinOneMove(const std::vector<PositionKey>& seen);
  bool EnPassantIsLegal();

  std::vector<PositionSnapshot> EarlierPositions;  // see SetGameHistory
};

}  // namespace engine
