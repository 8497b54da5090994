// The rules checked against an independent move generator. Random legal games (fixed seeds) are
// played from a few starting boards; at every position the set of (from, to) pairs that
// IsLegalMove accepts over all 64 x 64 pairs must equal the set generated here, and after every
// move the board, en passant square and castling rights must equal those of the reference
// make-move.
//
// The reference is written differently on purpose: a plain 8 x 8 board indexed by file and rank
// from 0, pseudo-legal moves generated piece by piece, and attacks found by looking at every
// enemy piece rather than by walking out from the king. Where the house rules differ from
// tournament chess it follows the house rules:
// - a board without a Black king counts as Black in check, without a White king as White safe;
// - castling needs the rook letter of the king's colour on the corner and the right in the set;
//   B1/B8 must be empty but may be attacked;
// - a diagonal pawn step onto the en passant square is allowed whatever stands next to it;
// - promotions always give a queen (the game's default promotion piece), and the four promotion
//   choices are one (from, to) pair anyway;
// - once a draw rule has ended the game no move is legal at all.
//
// How the game ends is modelled here from the rules of chess as well (ModelGame): mate and
// stalemate from the generator, then a dead position (king against king; king and one bishop or
// one knight against king; bishops alone, all on squares of one colour), a position standing for
// the third time (same side to move, pieces, castling rights, and en passant square where a pawn
// can legally take there), and fifty moves of each side without a pawn move or capture, in that
// order. Outcome() and the events of every move are compared with it, along the random games here
// and along games played by the match tool's own game loop (level against level, and random
// players), which must also stop exactly where the model says the game is over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/chess_game.h"
#include "game/san.h"
#include "game_recorder.h"
#include "match/game_play.h"
#include "match/player.h"

namespace {

using Pair = std::pair<int, int>;  // square ordinals 1..64

struct Ref {
  std::string board;  // 64 characters, rank 8 first
  bool white = true;
  int castle = 15;  // bits: 1 White king side, 2 White queen side, 4 Black king side, 8 Black q.
  int ep = -1;      // index 0..63 of the en passant square, or -1
};

int Index(int f, int r) {
  return (7 - r) * 8 + f;
}  // f, r from 0
bool OnBoard(int f, int r) {
  return f >= 0 && f < 8 && r >= 0 && r < 8;
}
bool IsWhitePiece(char c) {
  return c != ' ' && std::string_view("PNBRQK").find(c) != std::string_view::npos;
}
bool IsBlackPiece(char c) {
  return c != ' ' && std::string_view("pnbrqk").find(c) != std::string_view::npos;
}
bool Own(char c, bool white) {
  return white ? IsWhitePiece(c) : IsBlackPiece(c);
}
char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

const int kKnight[8][2] = {{1, 2}, {2, 1}, {2, -1}, {1, -2}, {-1, -2}, {-2, -1}, {-2, 1}, {-1, 2}};
const int kKing[8][2] = {{1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}};

// Whether any piece of side byWhite attacks square (tf, tr).
bool Attacked(const std::string& b, int tf, int tr, bool byWhite) {
  for (int f = 0; f < 8; ++f) {
    for (int r = 0; r < 8; ++r) {
      const char c = b[Index(f, r)];
      if (!Own(c, byWhite)) continue;
      const int df = tf - f, dr = tr - r;
      switch (Lower(c)) {
        case 'p':
          if (std::abs(df) == 1 && dr == (byWhite ? 1 : -1)) return true;
          break;
        case 'n':
          if ((std::abs(df) == 1 && std::abs(dr) == 2) || (std::abs(df) == 2 && std::abs(dr) == 1))
            return true;
          break;
        case 'k':
          if (std::max(std::abs(df), std::abs(dr)) == 1) return true;
          break;
        default: {
          const bool diagonal = std::abs(df) == std::abs(dr) && df != 0;
          const bool straight = (df == 0) != (dr == 0);
          const char p = Lower(c);
          if (!((diagonal && (p == 'b' || p == 'q')) || (straight && (p == 'r' || p == 'q'))))
            break;
          const int sf = (df > 0) - (df < 0), sr = (dr > 0) - (dr < 0);
          bool clear = true;
          for (int x = f + sf, y = r + sr; x != tf || y != tr; x += sf, y += sr)
            if (b[Index(x, y)] != ' ') clear = false;
          if (clear) return true;
        }
      }
    }
  }
  return false;
}

// The side's king is safe: the first king letter in board order is not attacked.
bool KingSafe(const std::string& b, bool white) {
  const std::size_t k = b.find(white ? 'K' : 'k');
  if (k == std::string::npos) return white;
  const int f = static_cast<int>(k % 8), r = 7 - static_cast<int>(k / 8);
  return !Attacked(b, f, r, !white);
}

std::string Moved(std::string b, int from, int to) {
  const char piece = b[from];
  b[from] = ' ';
  b[to] = piece;
  return b;
}

void AddCastling(const Ref& p, int kingFrom, std::vector<Pair>& out) {
  struct Option {
    int bit, corner, to;
    std::vector<int> empty, safe;
  };
  const bool w = p.white;
  const int e = w ? Index(4, 0) : Index(4, 7);
  if (kingFrom != e) return;
  const int r = w ? 0 : 7;
  const Option options[] = {
      {w ? 1 : 4, Index(7, r), Index(6, r), {Index(5, r), Index(6, r)}, {4, 5, 6}},
      {w ? 2 : 8, Index(0, r), Index(2, r), {Index(1, r), Index(2, r), Index(3, r)}, {4, 3, 2}},
  };
  for (const Option& o : options) {
    if (!(p.castle & o.bit) || p.board[o.corner] != (w ? 'R' : 'r')) continue;
    bool ok = std::all_of(o.empty.begin(), o.empty.end(), [&](int s) { return p.board[s] == ' '; });
    for (int f : o.safe) ok = ok && KingSafe(Moved(p.board, e, Index(f, r)), w);
    if (ok) out.emplace_back(e + 1, o.to + 1);
  }
}

std::vector<Pair> ReferenceMoves(const Ref& p) {
  std::vector<Pair> pseudo;
  const std::string& b = p.board;
  const auto add = [&](int from, int f, int r) {
    if (OnBoard(f, r) && !Own(b[Index(f, r)], p.white)) pseudo.emplace_back(from, Index(f, r));
  };
  for (int f = 0; f < 8; ++f) {
    for (int r = 0; r < 8; ++r) {
      const int from = Index(f, r);
      const char c = b[from];
      if (!Own(c, p.white)) continue;
      switch (Lower(c)) {
        case 'p': {
          const int dir = p.white ? 1 : -1, home = p.white ? 1 : 6;
          if (OnBoard(f, r + dir) && b[Index(f, r + dir)] == ' ') {
            add(from, f, r + dir);
            if (r == home && b[Index(f, r + 2 * dir)] == ' ') add(from, f, r + 2 * dir);
          }
          for (int df : {-1, 1}) {
            if (!OnBoard(f + df, r + dir)) continue;
            const int t = Index(f + df, r + dir);
            if (Own(b[t], !p.white) || t == p.ep) add(from, f + df, r + dir);
          }
          break;
        }
        case 'n':
          for (const auto& d : kKnight) add(from, f + d[0], r + d[1]);
          break;
        case 'k':
          for (const auto& d : kKing) add(from, f + d[0], r + d[1]);
          break;
        default: {
          const char piece = Lower(c);
          for (const auto& d : kKing) {
            const bool diagonal = d[0] != 0 && d[1] != 0;
            if (diagonal ? piece == 'r' : piece == 'b') continue;
            for (int x = f + d[0], y = r + d[1]; OnBoard(x, y); x += d[0], y += d[1]) {
              add(from, x, y);
              if (b[Index(x, y)] != ' ') break;
            }
          }
        }
      }
    }
  }
  std::vector<Pair> legal;
  for (const auto& [from, to] : pseudo) {
    std::string after = Moved(b, from, to);
    // En passant: the captured pawn stands beside the capturing one, on the rank it came from.
    if (Lower(b[from]) == 'p' && to == p.ep) after[Index(to % 8, 7 - from / 8)] = ' ';
    if (KingSafe(after, p.white)) legal.emplace_back(from + 1, to + 1);
  }
  for (int s = 0; s < 64; ++s)
    if (b[s] == (p.white ? 'K' : 'k')) AddCastling(p, s, legal);
  std::sort(legal.begin(), legal.end());
  return legal;
}

// Plays from -> to (ordinals) the way a chess player would, with the house rules for rights:
// any move from or to a corner or king square takes the rights that depend on it.
Ref ReferenceMake(Ref p, int from, int to) {
  const int o = from - 1, t = to - 1;
  std::string& b = p.board;
  const char piece = b[o];
  b = Moved(b, o, t);
  const int tf = t % 8, tr = 7 - t / 8, orank = 7 - o / 8;
  if (Lower(piece) == 'p' && t == p.ep) b[Index(tf, piece == 'P' ? 4 : 3)] = ' ';
  if (piece == 'P' && tr == 7) b[t] = 'Q';
  if (piece == 'p' && tr == 0) b[t] = 'q';
  if (Lower(piece) == 'k' && std::abs(tf - o % 8) == 2) {
    const bool kingSide = tf == 6;
    const int rookFrom = Index(kingSide ? 7 : 0, tr), rookTo = Index(kingSide ? 5 : 3, tr);
    b = Moved(b, rookFrom, rookTo);
  }
  p.ep = (Lower(piece) == 'p' && std::abs(tr - orank) == 2) ? (o + t) / 2 : -1;
  const std::pair<int, int> rights[] = {{Index(0, 0), 2}, {Index(4, 0), 3},  {Index(7, 0), 1},
                                        {Index(0, 7), 8}, {Index(4, 7), 12}, {Index(7, 7), 4}};
  for (const auto& [square, lost] : rights)
    if (o == square || t == square) p.castle &= ~lost;
  p.white = !p.white;
  return p;
}

bool IsSpecial(const Ref& p, const Pair& m) {
  const char piece = Lower(p.board[m.first - 1]);
  const int t = m.second - 1;
  const bool castles = piece == 'k' && std::abs((m.first - 1) % 8 - t % 8) == 2;
  const bool pawnSpecial = piece == 'p' && (t == p.ep || t / 8 == 0 || t / 8 == 7);
  return castles || pawnSpecial;
}

std::vector<Pair> AcceptedMoves(const ChessGame& game) {
  std::vector<Pair> out;
  for (int o = 0; o <= 64; ++o)
    for (int t = 0; t <= 64; ++t)
      if (game.IsLegalMove(static_cast<Square>(o), static_cast<Square>(t))) out.emplace_back(o, t);
  return out;
}

// The position as the repetition rule sees it.
std::string RepetitionIdentity(const Ref& p) {
  int ep = -1;
  for (const auto& [from, to] : ReferenceMoves(p))
    if (to - 1 == p.ep && Lower(p.board[from - 1]) == 'p' && (from - to) % 8 != 0) ep = p.ep;
  return p.board + (p.white ? "w" : "b") + std::to_string(p.castle) + " " + std::to_string(ep);
}

// Chess's list of dead positions, with each side's one king.
bool ModelDead(const std::string& board) {
  if (std::count(board.begin(), board.end(), 'K') != 1 ||
      std::count(board.begin(), board.end(), 'k') != 1)
    return false;
  std::string others;
  std::set<int> bishopColours;
  for (int i = 0; i < 64; ++i) {
    const char c = board[i];
    if (c == ' ' || Lower(c) == 'k') continue;
    others += Lower(c);
    if (Lower(c) == 'b') bishopColours.insert((i % 8 + i / 8) % 2);
  }
  if (others.empty() || others == "b" || others == "n") return true;
  return others.find_first_not_of('b') == std::string::npos && bishopColours.size() == 1;
}

// A side without pawn, rook or queen, and with nothing, one bishop or one or two knights besides
// its king: what OnNoMatingMaterial reports when it holds for both.
bool ModelLacksMatingMaterial(const std::string& board, bool white) {
  std::string pieces;
  for (char c : board)
    if (Own(c, white) && Lower(c) != 'k') pieces += Lower(c);
  return pieces.empty() || pieces == "b" || pieces == "n" || pieces == "nn";
}

// A game as the rules of chess see it: its positions so far and the half-moves since the last
// pawn move or capture.
class ModelGame {
 public:
  explicit ModelGame(Ref start) : position_(std::move(start)) {
    identities_.push_back(RepetitionIdentity(position_));
  }
  const Ref& Position() const { return position_; }

  // promotion: the piece a pawn reaching the last rank becomes, upper case.
  void Play(int from, int to, char promotion = 'Q') {
    const char piece = position_.board[from - 1];
    const bool pawn = Lower(piece) == 'p';
    const bool capture = position_.board[to - 1] != ' ';
    quiet_ = pawn || capture ? 0 : quiet_ + 1;
    position_ = ReferenceMake(position_, from, to);
    if (pawn && (to <= 8 || to > 56))
      position_.board[to - 1] = piece == 'P' ? promotion : static_cast<char>(promotion + 32);
    identities_.push_back(RepetitionIdentity(position_));
  }

  bool InCheck() const { return !KingSafe(position_.board, position_.white); }
  bool CanMove() const { return !ReferenceMoves(position_).empty(); }
  bool Threefold() const {
    return std::count(identities_.begin(), identities_.end() - 1, identities_.back()) >= 2;
  }
  bool FiftyMoves() const { return quiet_ >= 100; }

  GameOutcome Outcome() const {
    if (!CanMove()) {
      if (!InCheck()) return GameOutcome::Stalemate;
      return position_.white ? GameOutcome::BlackMates : GameOutcome::WhiteMates;
    }
    if (ModelDead(position_.board)) return GameOutcome::DeadPosition;
    if (Threefold()) return GameOutcome::Threefold;
    if (FiftyMoves()) return GameOutcome::FiftyMoves;
    return GameOutcome::Ongoing;
  }

  // The events about the end of the game that the move just played must fire, in order.
  std::vector<std::string> EndEvents(const std::string& move) const {
    std::vector<std::string> out;
    const GameOutcome outcome = Outcome();
    const bool mate = outcome == GameOutcome::WhiteMates || outcome == GameOutcome::BlackMates;
    if (InCheck()) out.push_back("OnCheck " + move);
    if (mate) out.push_back("OnMate " + move);
    if (outcome == GameOutcome::Stalemate) out.push_back("OnStaleMate " + move);
    if (ModelLacksMatingMaterial(position_.board, true) &&
        ModelLacksMatingMaterial(position_.board, false))
      out.push_back("OnNoMatingMaterial");
    if (CanMove() && Threefold()) out.push_back("OnThreefoldPosition");
    if (CanMove() && FiftyMoves()) out.push_back("OnFiftyMoves");
    if (outcome != GameOutcome::Ongoing && !mate) out.push_back("OnDraw");
    return out;
  }

 private:
  Ref position_;
  std::vector<std::string> identities_;
  int quiet_ = 0;
};

// The events of the last move that EndEvents speaks of.
std::vector<std::string> EndEventsOf(const RecordingGame& game) {
  std::vector<std::string> out;
  for (const std::string& e : game.Events())
    for (const char* name : {"OnCheck", "OnMate", "OnStaleMate", "OnNoMatingMaterial",
                             "OnThreefoldPosition", "OnFiftyMoves", "OnDraw"})
      if (e.starts_with(std::string(name) + " ") || e == name) out.push_back(e);
  return out;
}

struct Start {
  const char* name;
  std::string board;
};

const Start kStarts[] = {
    {"Initial", std::string(InitialPosition)},
    // Both sides can castle either way after a few moves; bishops and queens see far.
    {"OpenBackRanks", BoardText({"r...k..r", "pppbqppp", "..n..n..", "....p...", "....P...",
                                 "..N..N..", "PPPBQPPP", "R...K..R"})},
    // Passed pawns on both sides: promotions and en passant chances.
    {"RacingPawns", BoardText({"....k...", ".P.p.p..", "........", "....P...", "...p....",
                               "........", "..P.P.p.", "....K..."})},
};

void PlayRandomGame(const Start& start, std::uint32_t seed, int maxPlies) {
  SCOPED_TRACE(std::string(start.name) + " seed " + std::to_string(seed));
  const std::string& board = start.board;
  ASSERT_EQ(board.size(), 64u);
  RecordingGame game;
  game.SetPosition(board);
  ModelGame model(Ref{board});
  std::mt19937 rng(seed);

  for (int ply = 0; ply < maxPlies; ++ply) {
    const Ref& ref = model.Position();
    SCOPED_TRACE("ply " + std::to_string(ply) + " position [" + ref.board + "]");
    const GameOutcome outcome = model.Outcome();
    ASSERT_EQ(game.Outcome(), outcome);
    const std::vector<Pair> expected =
        outcome == GameOutcome::Ongoing ? ReferenceMoves(ref) : std::vector<Pair>{};
    ASSERT_EQ(AcceptedMoves(game), expected);
    ASSERT_EQ(game.HasLegalMove(), !expected.empty());
    if (expected.empty()) return;

    // Castling, en passant and promotion are rare in random play; take one half of the time
    // when it is there, so the make-move comparison sees them often.
    std::vector<Pair> special;
    std::copy_if(expected.begin(), expected.end(), std::back_inserter(special),
                 [&ref](const Pair& m) { return IsSpecial(ref, m); });
    const std::vector<Pair>& pool = !special.empty() && rng() % 2 ? special : expected;
    const auto [from, to] = pool[rng() % pool.size()];
    game.log.clear();
    const PositionSnapshot before = game.Snapshot();
    ASSERT_TRUE(game.PerformMove(static_cast<Square>(from), static_cast<Square>(to)));
    model.Play(from, to);
    // The notation's make-move, which promotes to a queen when no piece is named, must agree.
    ASSERT_EQ(AfterMove(before, {static_cast<Square>(from), static_cast<Square>(to), 0}),
              game.Snapshot());
    ASSERT_EQ(EndEventsOf(game), model.EndEvents(SquareName(static_cast<Square>(from)) + " " +
                                                 SquareName(static_cast<Square>(to))));
    ASSERT_EQ(game.Position(), ref.board);
    ASSERT_EQ(game.WhiteToMove(), ref.white);
    ASSERT_EQ(game.EnPassant(), ref.ep < 0 ? None : static_cast<Square>(ref.ep + 1));
    ASSERT_EQ(game.CastlingAllowed().Bits(), ref.castle);
  }
}

TEST(RulesDifferentialTest, RandomGamesAgreeWithIndependentGenerator) {
  for (const Start& start : kStarts)
    for (std::uint32_t seed = 1; seed <= 12; ++seed) PlayRandomGame(start, seed, 160);
}

// Shuffling knights reaches the repetition rule through random play too rarely; this walks into
// it on purpose, so the comparison covers a position where nothing is legal.
TEST(RulesDifferentialTest, ThreefoldPositionAllowsNothing) {
  ChessGame game;
  const Pair shuffle[] = {{G1, F3}, {G8, F6}, {F3, G1}, {F6, G8}};
  for (int round = 0; round < 2; ++round)
    for (const auto& [from, to] : shuffle)
      ASSERT_TRUE(game.PerformMove(static_cast<Square>(from), static_cast<Square>(to)));
  EXPECT_TRUE(AcceptedMoves(game).empty());
  EXPECT_FALSE(game.HasLegalMove());
}

// A player of the match tool that picks a legal move at random (seeded), promoting to a queen: its
// games run long, into bare kings, the fifty-move rule and now and then a repetition.
class RandomPlayer : public Player {
 public:
  explicit RandomPlayer(std::uint32_t seed) : rng_(seed) {}
  void NewGame() override {}
  BoardMove Choose(const PositionSnapshot& position, const std::vector<std::string>&) override {
    std::vector<BoardMove> moves = LegalMoves(position);
    std::erase_if(moves, [](const BoardMove& m) { return m.Promotion != 0 && m.Promotion != 'Q'; });
    return moves[rng_() % moves.size()];
  }

 private:
  std::mt19937 rng_;
};

Opening OpeningOf(std::initializer_list<const char*> uci) {
  Opening opening;
  for (const char* move : uci) opening.Moves.push_back(*UciToMove(move));
  return opening;
}

// Replays a game of the match tool move by move beside the model: the match never plays past the
// end, Outcome() and the end events agree with the model at every move, and the game's recorded
// end and result are the model's (or the ply limit).
void CheckMatchGame(const PlayedGame& played, int maxPlies, std::map<GameOutcome, int>& ends) {
  RecordingGame game;
  ModelGame model(Ref{std::string(InitialPosition)});
  for (std::size_t ply = 0; ply < played.San.size(); ++ply) {
    SCOPED_TRACE("ply " + std::to_string(ply) + " " + played.San[ply] + " position [" +
                 model.Position().board + "]");
    ASSERT_EQ(model.Outcome(), GameOutcome::Ongoing) << "the match played on after the end";
    const std::optional<BoardMove> move = SanToMove(game.Snapshot(), played.San[ply]);
    ASSERT_TRUE(move);
    const char promotion = move->Promotion != 0 ? move->Promotion : 'Q';
    game.SetPromotionPiece(promotion);
    game.log.clear();
    ASSERT_TRUE(game.PerformMove(move->From, move->To));
    model.Play(move->From, move->To, promotion);
    ASSERT_EQ(game.Position(), model.Position().board);
    ASSERT_EQ(game.Outcome(), model.Outcome());
    ASSERT_EQ(EndEventsOf(game),
              model.EndEvents(SquareName(move->From) + " " + SquareName(move->To)));
  }
  const GameOutcome end = model.Outcome();
  EXPECT_EQ(played.How, end);
  if (end == GameOutcome::Ongoing) {
    EXPECT_EQ(played.San.size(), static_cast<std::size_t>(maxPlies));
  }
  EXPECT_EQ(played.Result, end == GameOutcome::WhiteMates   ? "1-0"
                           : end == GameOutcome::BlackMates ? "0-1"
                                                            : "1/2-1/2");
  ++ends[end];
}

const Opening kOpenings[] = {
    OpeningOf({"e2e4", "e7e5", "g1f3", "b8c6"}),
    OpeningOf({"d2d4", "d7d5", "c2c4", "e7e6"}),
    OpeningOf({"e2e4", "c7c5", "g1f3", "d7d6"}),
    OpeningOf({"c2c4", "g8f6", "b1c3", "e7e5"}),
};

TEST(GameEndModelTest, MatchGamesEndWhereTheRulesOfChessSay) {
  std::map<GameOutcome, int> ends;
  PlayerSetup novice, middle;
  novice.Depth = 1;
  middle.Depth = 2;
  const auto a = MakePlayer(novice), b = MakePlayer(middle);
  for (const Opening& opening : kOpenings) {
    for (const auto& [white, black] :
         {std::pair{a.get(), a.get()}, std::pair{a.get(), b.get()}, std::pair{b.get(), a.get()}}) {
      white->NewGame();
      black->NewGame();
      CheckMatchGame(PlayGame(opening, {white, "white"}, {black, "black"}, 300), 300, ends);
    }
  }
  for (std::uint32_t seed = 1; seed <= 16; ++seed) {
    RandomPlayer white(seed), black(seed + 100);
    const Opening& opening = kOpenings[seed % std::size(kOpenings)];
    CheckMatchGame(PlayGame(opening, {&white, "white"}, {&black, "black"}, 600), 600, ends);
  }
  // The games reach the endings the draw rules are about, so none of them goes unchecked.
  for (const GameOutcome o :
       {GameOutcome::DeadPosition, GameOutcome::Threefold, GameOutcome::FiftyMoves})
    EXPECT_GT(ends[o], 0) << testing::PrintToString(o);
  EXPECT_GT(ends[GameOutcome::WhiteMates] + ends[GameOutcome::BlackMates], 0);
}

}  // namespace
