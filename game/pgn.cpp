/*
 * Converts games between PGN text, PgnGame values and the game record. Reading is one pass over
 * the text that yields game after game: tags first, then the start position, then the movetext,
 * where each move is resolved against the position left by the moves before it. The first fault
 * stops the storing of moves, but the scan goes on to the end of that game so that the next one
 * can be read. Writing replays the moves from the start position to get the notation and number of
 * each. A game taken from the record gets its moves first, then its tags and result.
 */
#include "game/pgn.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cctype>

#include "game/rules.h"
#include "game/time_control.h"

namespace {

constexpr std::array<std::string_view, 7> kSevenTagRoster = {"Event", "Site",  "Date",  "Round",
                                                             "White", "Black", "Result"};
constexpr std::array<std::string_view, 4> kResults = {kWhiteWonResult, kBlackWonResult, kDrawResult,
                                                      kUnfinishedResult};
constexpr std::size_t kMaxLine = 79;

bool IsResult(std::string_view word) {
  return std::find(kResults.begin(), kResults.end(), word) != kResults.end();
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// Characters that end a word of the movetext, besides blanks.
bool IsDelimiter(char c) {
  return std::string_view("{}();[]\"").find(c) != std::string_view::npos;
}

// A word of the movetext that is no move: a move number ("12.", "12...", "..."), an annotation mark
// on its own ("!", "?!") or the "e.p." some programs add after an en passant capture.
bool IsMoveNumberOrMark(std::string_view word) {
  if (word == "e.p.") return true;
  // For "12..." digits is 2 and only dots follow, so the word is skipped; "..." gives 0 and the
  // same answer. "12.e4" has a letter after the dot and is left for ReadWord to split.
  const std::size_t digits = word.find_first_not_of("0123456789");
  if (digits == std::string_view::npos) return false;  // digits alone are no move number
  if (word.find_first_not_of('.', digits) == std::string_view::npos) return true;
  return digits == 0 && word.find_first_not_of("!?") == std::string_view::npos;
}

// Reads a text of games front to back, keeping the line number for messages.
class PgnReader {
 public:
  explicit PgnReader(std::string_view text) : text_(text) {
    if (text_.starts_with("\xEF\xBB\xBF")) at_ = 3;
  }

  std::vector<PgnGame> ReadAll() {
    std::vector<PgnGame> games;
    while (SkipToGame()) games.push_back(ReadGame());
    return games;
  }

 private:
  bool AtEnd() const { return at_ >= text_.size(); }
  // The zero at the end of the text equals none of the characters the parser looks for, so callers
  // can compare without asking AtEnd first.
  char Peek() const { return AtEnd() ? '\0' : text_[at_]; }
  bool AtLineStart() const { return at_ == 0 || text_[at_ - 1] == '\n'; }

  // Needs a character left to read. Moving on this way keeps line_ in step with at_; CR LF counts
  // as one line because only the line feed is counted.
  void Advance() {
    if (text_[at_] == '\n') ++line_;
    ++at_;
  }

  void SkipLine() {
    while (!AtEnd() && Peek() != '\n') Advance();
  }

  // Skips blanks and '%' escape lines; true when something else follows.
  bool SkipBlanks() {
    while (!AtEnd()) {
      if (IsBlank(Peek())) {
        Advance();
      } else if (Peek() == '%' && AtLineStart()) {
        SkipLine();
      } else {
        return true;
      }
    }
    return false;
  }

  // Skips a comment in braces; false when the text ends first.
  bool SkipBraceComment() {
    // Kept for the message: when the closing brace is missing, the scan has run to the end of the
    // text and line_ no longer tells where the comment began.
    const int opened = line_;
    Advance();
    while (!AtEnd() && Peek() != '}') Advance();
    if (AtEnd()) return Fail(opened, "a comment '{' is never closed");
    Advance();
    return true;
  }

  // Skips what lies between games (blanks and comments); true when a game follows.
  bool SkipToGame() {
    while (SkipBlanks()) {
      if (Peek() == '{') {
        if (!SkipBraceComment()) return false;
      } else if (Peek() == ';') {
        SkipLine();
      } else {
        return true;
      }
    }
    return false;
  }

  // Returns a view into the text up to the next blank or delimiter. It is empty, with nothing
  // consumed, when one of these comes first, so ReadMovetext handles delimiters before it calls
  // ReadWord; otherwise its loop would stand still.
  std::string_view Word() {
    const std::size_t start = at_;
    while (!AtEnd() && !IsBlank(Peek()) && !IsDelimiter(Peek())) Advance();
    return text_.substr(start, at_ - start);
  }

  // Records the first fault of the game being read; always false.
  bool Fail(int line, const std::string& why) {
    // The constant false lets a caller report a fault and return in one statement.
    if (game_.Error.empty()) game_.Error = "line " + std::to_string(line) + ": " + why;
    return false;
  }

  // The order matters: the FEN is applied once the tags are read, and position_ must hold the
  // start before the first move is resolved. Clearing fenLine_ keeps the FEN of an earlier game
  // out of this one.
  PgnGame ReadGame() {
    game_ = PgnGame{};
    game_.Line = line_;
    fenLine_ = 0;
    while (SkipBlanks() && Peek() == '[') ReadTag();
    if (game_.Error.empty()) SetUpStart();
    position_ = game_.Start.Position;
    ReadMovetext();
    return std::move(game_);
  }

  // [Name "value"], with '\"' and '\\' escaped in the value. A faulty tag ends at its line's end.
  void ReadTag() {
    const int line = line_;
    Advance();
    const auto fail = [&](const std::string& why) {
      Fail(line, why);
      SkipLine();
    };
    SkipBlanks();
    const std::string_view name = Word();
    if (name.empty() || !std::isalnum(static_cast<unsigned char>(name.front()))) {
      return fail("a tag has no name");
    }
    while (Peek() == ' ' || Peek() == '\t') Advance();
    if (Peek() != '"') return fail("tag " + std::string(name) + " has no value in quotes");
    Advance();
    std::string value;
    // A line feed also stops the value, so a missing quote costs one line instead of swallowing
    // the text up to the next quote.
    while (!AtEnd() && Peek() != '"' && Peek() != '\n') {
      // Steps over the backslash so that the escaped character itself is added below; a backslash
      // before any other character stays in the value.
      if (Peek() == '\\' && at_ + 1 < text_.size() &&
          (text_[at_ + 1] == '"' || text_[at_ + 1] == '\\'))
        Advance();
      value += Peek();
      Advance();
    }
    if (Peek() != '"') return fail("the value of tag " + std::string(name) + " is never closed");
    Advance();
    while (Peek() == ' ' || Peek() == '\t') Advance();
    if (Peek() != ']') return fail("tag " + std::string(name) + " is not closed by ']'");
    Advance();
    if (name == "FEN") {
      fen_ = value;
      fenLine_ = line;
    } else if (name != "SetUp" && game_.Tag(name).empty()) {
      game_.SetTag(name, std::move(value));  // of a tag given twice, the first counts
    }
  }

  void SetUpStart() {
    // Lines count from 1, so 0 means that this game had no FEN tag, and Start keeps the initial
    // position.
    if (fenLine_ == 0) return;
    std::string error;
    if (!ParseFen(fen_, game_.Start, error) || !CheckPlayable(game_.Start, error))
      Fail(fenLine_, error);
  }

  // Moves up to the end of the game; after a fault the rest of the game is skipped.
  void ReadMovetext() {
    int depth = 0;       // of variations
    int openedLine = 0;  // of the outermost variation open
    while (SkipBlanks()) {
      const char c = Peek();
      // Outside variations a bracket opens the tags of the next game and is left unread for it.
      // Inside one it is reported below as an unexpected delimiter.
      if (c == '[' && depth == 0) break;
      if (c == '{') {
        const std::size_t opened = at_ + 1;
        const int line = line_;
        if (!SkipBraceComment()) break;
        // at_ is now one past the closing brace. With '{' at 10 and '}' at 14, opened is 11 and
        // at_ is 15, which gives the 3 characters between them.
        if (depth == 0) ReadClockComment(text_.substr(opened, at_ - 1 - opened), line);
      } else if (c == ';') {
        SkipLine();
      } else if (c == '(') {
        if (depth++ == 0) openedLine = line_;
        Advance();
      } else if (c == ')') {
        if (depth == 0) Fail(line_, "')' closes no variation");
        // Stays at 0 after a stray ')', so that a result marker behind it still ends the game.
        depth = std::max(depth - 1, 0);
        Advance();
      } else if (c == '$') {
        Advance();
        const std::string_view nag = Word();
        if (nag.empty() || nag.find_first_not_of("0123456789") != std::string_view::npos)
          Fail(line_, "'$' is not followed by a number");
      } else if (IsDelimiter(c)) {
        Fail(line_, std::string("unexpected '") + c + "'");
        Advance();
      } else if (ReadWord(depth)) {
        break;
      }
    }
    if (depth > 0) Fail(openedLine, "a variation '(' is never closed");
    // Adds empty entries for moves played after the last clock comment, so that Clocks is as long
    // as Moves.
    if (!game_.Clocks.empty()) game_.Clocks.resize(game_.Moves.size());
  }

  // A clock comment keeps its time for the move before it; one that cannot be read is noted.
  void ReadClockComment(std::string_view comment, int line) {
    const std::optional<std::string_view> argument = ClockCommandArgument(comment);
    // Moves are no longer stored after a fault, so a later clock comment would otherwise overwrite
    // the time of the last move read.
    if (!argument || !game_.Error.empty() || game_.Moves.empty()) return;
    const std::optional<int> ms = ParseClockReading(*argument);
    if (!ms) {
      game_.Warnings.push_back("line " + std::to_string(line) + ": the clock time '" +
                               std::string(argument->substr(0, 20)) + "' is not read");
      return;
    }
    // Moves without a time get empty entries: with one entry and three moves, the second stays
    // empty and the third takes this time. A second clock comment after the same move replaces the
    // first.
    game_.Clocks.resize(game_.Moves.size());
    game_.Clocks.back() = *ms;
  }

  // One word of the movetext; true when it ends the game.
  bool ReadWord(int depth) {
    const int line = line_;
    std::string_view word = Word();
    // Tested before the fault check below, so that a faulty game still ends at its marker and the
    // next one starts in the right place.
    if (IsResult(word) && depth == 0) {
      if (game_.Tag("Result").empty()) game_.SetTag("Result", std::string(word));
      return true;
    }
    if (depth > 0 || !game_.Error.empty() || IsResult(word) || IsMoveNumberOrMark(word))
      return false;
    // A move number written against its move: "12.e4", "12...Nf6".
    const std::size_t digits = word.find_first_not_of("0123456789");
    // For "12.e4" digits is 2 and the first character past the dot is at 3, which leaves "e4".
    // Such a character exists, because IsMoveNumberOrMark has already taken numbers followed by
    // dots alone. "0-0" has no dot after its digit and stays whole.
    if (digits > 0 && digits < word.size() && word[digits] == '.') {
      word.remove_prefix(word.find_first_not_of('.', digits));
    }
    std::string error;
    const std::optional<BoardMove> move = SanToMove(position_, word, error);
    if (!move) return Fail(line, error);
    game_.Moves.push_back(*move);
    position_ = AfterMove(position_, *move);
    return false;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int line_ = 1;
  PgnGame game_;
  PositionSnapshot position_;
  std::string fen_;
  int fenLine_ = 0;
};

// A tag on its line; a line break in a value becomes a blank.
std::string TagLine(std::string_view name, std::string_view value) {
  std::string line = "[" + std::string(name) + " \"";
  for (char c : value) {
    // ReadTag undoes these two escapes; left bare, a quote would end the value early when the text
    // is read back.
    if (c == '"' || c == '\\') line += '\\';
    line += c == '\n' || c == '\r' ? ' ' : c;
  }
  return line + "\"]\n";
}

// Tokens joined by blanks into lines of at most kMaxLine characters.
class LineFiller {
 public:
  void Put(const std::string& token) {
    // The 1 is the joining blank: a line of 76 characters still takes a token of 2, making 79,
    // while a token of 3 starts a new line.
    if (!line_.empty() && line_.size() + 1 + token.size() > kMaxLine) Break();
    if (!line_.empty()) line_ += ' ';
    line_ += token;
  }
  std::string Finish() {
    // The line being filled reaches text_ only through Break, so the last one has to be flushed
    // here.
    Break();
    return std::move(text_);
  }

 private:
  void Break() {
    text_ += line_ + "\n";
    line_.clear();
  }
  std::string text_, line_;
};

}  // namespace

std::string PgnGame::Tag(std::string_view name) const {
  for (const PgnTag& t : Tags)
    if (t.Name == name) return t.Value;
  return "";
}

void PgnGame::SetTag(std::string_view name, std::string value) {
  for (PgnTag& t : Tags) {
    if (t.Name == name) {
      // A tag that exists keeps its place, so changing a value does not alter the order in which
      // WritePgn puts the tags.
      t.Value = std::move(value);
      return;
    }
  }
  Tags.push_back({std::string(name), std::move(value)});
}

std::vector<PgnGame> ReadPgn(std::string_view text) {
  return PgnReader(text).ReadAll();
}

std::string WritePgn(const PgnGame& game) {
  std::string text;
  // Used for both the Result tag and the closing marker, so the two agree. A tag that is missing
  // or holds any other text gives "*".
  const std::string result =
      IsResult(game.Tag("Result")) ? game.Tag("Result") : std::string(kUnfinishedResult);
  for (std::string_view name : kSevenTagRoster) {
    const std::string value = name == "Result" ? result : game.Tag(name);
    text += TagLine(name, value.empty() ? "?" : value);
  }
  // Both tags are derived from Start, which is why entries of these names in Tags are passed over
  // below.
  if (ToFen(game.Start) != kStartFen)
    text += TagLine("SetUp", "1") + TagLine("FEN", ToFen(game.Start));
  for (const PgnTag& t : game.Tags) {
    const bool roster =
        std::find(kSevenTagRoster.begin(), kSevenTagRoster.end(), t.Name) != kSevenTagRoster.end();
    if (!roster && t.Name != "SetUp" && t.Name != "FEN") text += TagLine(t.Name, t.Value);
  }
  text += '\n';

  LineFiller movetext;
  PositionSnapshot pos = game.Start.Position;
  int number = game.Start.MoveNumber;
  for (std::size_t i = 0; i < game.Moves.size(); ++i) {
    const BoardMove& move = game.Moves[i];
    // Notation and the next position both rely on this. The check vanishes in builds with NDEBUG,
    // so callers must supply legal moves.
    assert(IsLegalByRules(pos, move.From, move.To));
    if (pos.WhiteToMove) movetext.Put(std::to_string(number) + ".");
    // Black's move carries a number only when it opens the game: from move 12 with Black to move
    // the text runs "12... Nf6 13. e4", as number grows after each move by Black.
    if (!pos.WhiteToMove && i == 0) movetext.Put(std::to_string(number) + "...");
    movetext.Put(MoveToSan(pos, move));
    // Clocks may be empty, hence the index test. The comment goes in as one token, blank included,
    // so LineFiller cannot break it.
    if (i < game.Clocks.size() && game.Clocks[i])
      movetext.Put("{[%clk " + ClockReadingText(*game.Clocks[i]) + "]}");
    if (!pos.WhiteToMove) ++number;
    pos = AfterMove(pos, move);
  }
  if (!game.Comment.empty()) {
    std::string comment = game.Comment;
    // A closing brace inside the text would end the comment early, and the rest would be read as
    // moves.
    std::erase(comment, '}');
    movetext.Put("{" + comment + "}");
  }
  movetext.Put(result);
  return text + movetext.Finish() + "\n";
}

const char* PgnResult(GameOutcome outcome) {
  switch (outcome) {
    case GameOutcome::Ongoing:
      // data() can serve as a C string here because the result constants are views of whole string
      // literals.
      return kUnfinishedResult.data();
    case GameOutcome::WhiteMates:
    case GameOutcome::BlackMates:
    case GameOutcome::WhiteResigns:
    case GameOutcome::BlackResigns:
    case GameOutcome::WhiteLosesOnTime:
    case GameOutcome::BlackLosesOnTime:
      return WhiteWins(outcome) ? kWhiteWonResult.data() : kBlackWonResult.data();
    // Only the draws are left, on the board or on time. A new outcome that is not a draw needs a
    // case of its own above.
    default:
      return kDrawResult.data();
  }
}

void SetPgnResult(PgnGame& game, GameOutcome outcome) {
  game.SetTag("Result", PgnResult(outcome));
  const bool onTime = outcome == GameOutcome::WhiteLosesOnTime ||
                      outcome == GameOutcome::BlackLosesOnTime ||
                      outcome == GameOutcome::DrawnOnTime;
  game.SetTag("Termination", outcome == GameOutcome::Ongoing ? "unterminated"
                             : onTime                        ? "time forfeit"
                                                             : "normal");
}

PgnGame RecordToPgn(const GameRecord& record) {
  PgnGame game;
  int move = record.RecordStartMove;
  bool white = record.RecordStartWhite;
  game.Start =
      FenPosition{RecordPosition(record, move, white), record.At(move, white).HalfMoveClock, move};
  // The record's end names the position after the last move, not a move to copy. From move 1,
  // White, to an end at move 2, White, the loop takes both halves of move 1 and stops.
  while (move < record.RecordEndMove ||
         (move == record.RecordEndMove && white && !record.RecordEndWhite)) {
    const std::optional<BoardMove> played = RecordMove(record, move, white);
    if (!played) break;
    game.Moves.push_back(*played);
    if (!white) ++move;
    white = !white;
  }
  return game;
}

PgnGame CasualGamePgn(const GameRecord& record, GameOutcome outcome, std::string white,
                      std::string black, std::string date) {
  PgnGame game = RecordToPgn(record);
  // Replaces the whole tag list, so it must come before SetPgnResult, which appends Result and
  // Termination to it.
  game.Tags = {{"Event", "Casual game"},    {"Site", "?"},
               {"Date", std::move(date)},   {"Round", "-"},
               {"White", std::move(white)}, {"Black", std::move(black)}};
  SetPgnResult(game, outcome);
  return game;
}
