// Compile-time checks of the square vocabulary: a change that breaks an ordinal or a helper
// stops the build here rather than in a game.
#include "game/square.h"

static_assert(A8 == 1 && E8 == 5 && H8 == 8 && A1 == 57 && E1 == 61 && H1 == 64);
static_assert(SquareFile(A8) == 1 && SquareRank(A8) == 8);
static_assert(SquareFile(H1) == 8 && SquareRank(H1) == 1);
static_assert(SquareFile(None) == 0);
static_assert(SquareAt(5, 1) == E1 && SquareAt(9, 1) == None && SquareAt(1, 0) == None);
static_assert(PieceSide(' ') == -1 && PieceSide('\0') == -1);
static_assert(PieceSide('K') == 1 && PieceSide('k') == 0);
static_assert(CastleSet{WhiteKingSide}.Bits() == 1 && CastleSet{WhiteQueenSide}.Bits() == 2);
static_assert(CastleSet{BlackKingSide}.Bits() == 4 && CastleSet{BlackQueenSide}.Bits() == 8);
static_assert(SquareNamed("a8") == A8 && SquareNamed("e1") == E1 && SquareNamed("h1") == H1);
static_assert(SquareNamed("i1") == None && SquareNamed("a9") == None && SquareNamed("e") == None &&
              SquareNamed("E1") == None && SquareNamed("e10") == None);
static_assert(InitialPosition.substr(0, 8) == "rnbqkbnr" && InitialPosition[H2 - 1] == 'P' &&
              InitialPosition[E4 - 1] == ' ' && InitialPosition.substr(56) == "RNBQKBNR");
static_assert(sizeof(Square) == 1 && sizeof(CastleSet) == 1);
