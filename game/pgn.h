// Games in Portable Game Notation (PGN): read from what chess programs write, written in the
// standard's export form.
//
// Contract:
// - A PgnGame holds its tags in order, except SetUp and FEN: those are its Start, which is the
//   initial position unless a FEN tag names another. Moves are the game's half-moves from Start,
//   each legal by the rules of movement alone (game/san.h): a game that played on past an automatic
//   draw is read and written whole, and the game judges where it ended.
// - The Result tag is the game's result. The reader takes it from the movetext's termination
//   marker when the tag is missing (a game without either gets no Result tag); a marker that
//   disagrees with the tag is ignored.
// - ReadPgn reads every game of a text. It accepts missing tags, move numbers with "." or "..."
//   (their values are not checked) or none, SAN as SanToMove reads it, comments in braces or after
//   ';', variations in parentheses (nested), NAGs ("$14") and annotation marks, '%' escape lines,
//   CR LF line ends, a UTF-8 byte order mark and lines of any length; comments, variations and NAGs
//   are skipped, but for the clock comments after moves ("{[%clk 0:04:58]}"), whose times are
//   kept in Clocks; one that cannot be read is left out, with a line in Warnings. A game ends at its termination marker ("1-0", "0-1", "1/2-1/2", "*"), at the
//   next tag or at the end of the text.
// - A game that cannot be read keeps the tags and moves read before the fault and gets an Error
//   naming the line and the reason ("line 12: 'Nf9' is not a move"); the reader goes on with the
//   next game. A FEN tag must hold a position CheckPlayable accepts.
// - WritePgn writes one game: the Seven Tag Roster in its order (a missing tag as "?", a missing
//   Result as "*"), then SetUp "1" and FEN when Start is not the initial position, then the other
//   tags in their order; a blank line; the movetext in SAN with move numbers (a game that starts
//   with Black to move begins "12..."), Comment in braces when not empty, and the result as
//   termination marker, in lines of at most 79 characters; then a blank line. A move with a time
//   in Clocks is followed by its clock comment (whole seconds), which a line break never splits. Tag values have '"'
//   and '\' escaped. Moves must be legal from Start, as the reader and the game record give them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/fen.h"
#include "game/outcome.h"
#include "game/record.h"
#include "game/san.h"

struct PgnTag {
  std::string Name, Value;
  bool operator==(const PgnTag&) const = default;
};

struct PgnGame {
  std::vector<PgnTag> Tags;
  FenPosition Start = InitialFenPosition();
  std::vector<BoardMove> Moves;
  std::string Comment;  // written before the result; the reader skips comments
  // The time left on the mover's clock after each move (its increment added), in milliseconds,
  // by the moves' index; empty, or as long as Moves with nothing for a move without one.
  std::vector<std::optional<int>> Clocks;
  // What was read past without stopping the game ("line 12: ..."), in the order found.
  std::vector<std::string> Warnings;
  int Line = 0;         // where the game begins in the text read, 1 for the first line
  std::string Error;    // empty for a game read whole

  // The tag's value, or "" when the game has no such tag.
  std::string Tag(std::string_view name) const;
  // Replaces the tag's value, or appends the tag.
  void SetTag(std::string_view name, std::string value);
};

std::vector<PgnGame> ReadPgn(std::string_view text);
std::string WritePgn(const PgnGame& game);

// "1-0", "0-1", "1/2-1/2", and "*" for a game still going.
const char* PgnResult(GameOutcome outcome);
// Sets Result from the outcome, and Termination: "time forfeit" for a fallen flag (a loss or a
// draw on time), "normal" for any other finished game (a resignation included), "unterminated"
// for one still going.
void SetPgnResult(PgnGame& game, GameOutcome outcome);

// The game of a record: Start is the record's first position (its move number, side, castling
// rights, en passant square and half-move clock), Moves its half-moves up to the record's end,
// whatever position is shown. No tags.
PgnGame RecordToPgn(const GameRecord& record);
// A game played on this board, ready to save: the record's game with Event "Casual game", Site
// "?", the date given ("YYYY.MM.DD", "????.??.??" when unknown), Round "-", the players' names
// (e.g. "Player" and "Brenvik NORMAL"), and the result and termination of `outcome`, the game's
// outcome at the end of the record.
PgnGame CasualGamePgn(const GameRecord& record, GameOutcome outcome, std::string white,
                      std::string black, std::string date);
