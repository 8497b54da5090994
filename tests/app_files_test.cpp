// Games as files and on the clipboard: save and open (the dialogs answered as a person would),
// the hand-written PGN files of tests/data/pgn, copy and paste of games and positions, refused
// input that changes nothing, the question before an unfinished game is replaced, and the engine
// kept still while a dialog is open.
#include <deque>
#include <functional>

#include <QAbstractButton>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "app/saved_game.h"
#include "tests/app_fixture.h"
#include "tests/modal_answers.h"

namespace {

const QString kData = QStringLiteral(BRENVIK_TEST_DATA "/pgn/");

const ModalAnswers::Action kOk = ModalAnswers::Press("OK");
const ModalAnswers::Action kReplace = ModalAnswers::Press("Replace");
const ModalAnswers::Action kKeepPlaying = ModalAnswers::Press("Keep playing");

ModalAnswers::Action ChooseGameNumber(int row) {
  return [row](QWidget* dialog) {
    auto* list = dialog->findChild<QListWidget*>("games");
    ASSERT_NE(list, nullptr);
    list->setCurrentRow(row);
    static_cast<QDialog*>(dialog)->accept();
  };
}

std::string ReadFile(const QString& path) {
  std::string text;
  QString error;
  EXPECT_TRUE(LoadTextFile(path, text, error)) << error.toStdString();
  return text;
}

class FilesTest : public WindowTest {
 protected:
  // A new window as at a first start: no game kept from the one before.
  void OpenAfresh() {
    window_.reset();
    ForgetKeptGame();
    Open();
  }
  // What the window shows of the game: position, side, move number, record, list and tags.
  struct Shown {
    std::string position;
    bool white;
    int move;
    QStringList list;
    std::string pgn;
    bool operator==(const Shown&) const = default;
  };
  Shown Now() {
    return {Board().Position(), Board().WhiteToMove(), Board().CurrentMove(), ListLines(),
            WritePgn(window_->GameAsPgn())};
  }
  bool TwoPlayers() {
    return !Board().ComputerPlaysWhite() && !Board().ComputerPlaysBlack() &&
           window_->TwoPlayersPicture->isVisible() && !window_->NewGamePanel->isVisible();
  }

  QTemporaryDir folder_;
};

}  // namespace

TEST_F(FilesTest, ASavedGameOpensAgainWithItsMovesAndTags) {
  // A game against the computer, as White at NORMAL, unfinished.
  Click(window_->PlayWhiteArea);
  ASSERT_TRUE(Board().UserMove(E2, E4));
  ASSERT_TRUE(QTest::qWaitFor([&] { return HalfMovesListed() == 2; }, 30000));
  Settle();
  const QString path = folder_.filePath("game.pgn");
  ASSERT_TRUE(window_->SaveGameFile(path));
  const std::string saved = ReadFile(path);
  const std::vector<PgnGame> read = ReadPgn(saved);
  ASSERT_EQ(read.size(), 1u);
  const PgnGame& game = read.front();
  EXPECT_EQ(game.Tag("Event"), "Casual game");
  EXPECT_EQ(game.Tag("Site"), "?");
  EXPECT_EQ(game.Tag("Date"), QDate::currentDate().toString("yyyy.MM.dd").toStdString());
  EXPECT_EQ(game.Tag("Round"), "-");
  EXPECT_EQ(game.Tag("White"), "Player");
  EXPECT_EQ(game.Tag("Black"), "Brenvik NORMAL");
  EXPECT_EQ(game.Tag("Result"), "*");
  EXPECT_EQ(game.Tag("Termination"), "unterminated");
  EXPECT_EQ(game.Moves.size(), 2u);

  // At the next start: opened, it stands at its end as a game of two players, and saved again
  // it gives the same text.
  OpenAfresh();
  const QStringList list{ListLines()};
  EXPECT_TRUE(list.isEmpty());
  ASSERT_TRUE(window_->OpenGameFile(path));
  EXPECT_TRUE(TwoPlayers());
  EXPECT_EQ(HalfMovesListed(), 2);
  EXPECT_EQ(MarkedHalfMove(), 1);
  EXPECT_EQ(ListLines().front().left(6), "1. e4 ");
  EXPECT_TRUE(Board().WhiteToMove());
  const QString again = folder_.filePath("again.pgn");
  ASSERT_TRUE(window_->SaveGameFile(again));
  EXPECT_EQ(ReadFile(again), saved);

  // Played on, it keeps its players but is judged again.
  Play({{D2, D4}});
  const PgnGame onward = window_->GameAsPgn();
  EXPECT_EQ(onward.Tag("Black"), "Brenvik NORMAL");
  EXPECT_EQ(onward.Moves.size(), 3u);
  EXPECT_EQ(onward.Tag("Result"), "*");
}

TEST_F(FilesTest, AnOpenedGameKeepsItsTagsAndItsResultUntilItsMovesChange) {
  // The second game of the file: a draw agreed on move 10, which the board sees as going on.
  ModalAnswers answers{ChooseGameNumber(1)};
  ASSERT_TRUE(window_->OpenGameFile(kData + "annotated.pgn"));
  EXPECT_EQ(answers.Unanswered(), 0);
  PgnGame game = window_->GameAsPgn();
  EXPECT_EQ(game.Tag("White"), "Player");
  EXPECT_EQ(game.Tag("Event"), "") << "a missing tag stays missing";
  EXPECT_EQ(game.Tag("Result"), "1/2-1/2");
  EXPECT_EQ(ListLines().back(), "10. Nxd5 exd5");

  Play({{G2, G3}});
  game = window_->GameAsPgn();
  EXPECT_EQ(game.Tag("White"), "Player");
  EXPECT_EQ(game.Tag("Result"), "*");
  EXPECT_EQ(game.Tag("Termination"), "unterminated");

  // A new game is a casual game again.
  Click(window_->NewGameArea);
  ModalAnswers none{};
  Click(window_->TwoPlayersArea);
  game = window_->GameAsPgn();
  EXPECT_EQ(game.Tag("Event"), "Casual game");
  EXPECT_EQ(game.Tag("Black"), "Player");
}

TEST_F(FilesTest, HandWrittenGamesOpenWithTheirMoves) {
  const struct {
    const char* file;
    int game;  // -1: the file holds one game
    int halfMoves;
    const char* first;  // the list's first and last rows
    const char* last;
    const char* result;  // the Result tag written back
  } cases[] = {
      // Comments, variations, NAGs, annotation marks, a comment after ';', a mate.
      {"annotated.pgn", 0, 14, "1. e4 e5", "0-1", "0-1"},
      // Missing tags, "0-0", "7. Bh4 7... b6".
      {"annotated.pgn", 1, 20, "1. d4 d5", "10. Nxd5 exd5", "1/2-1/2"},
      // One long line, CR LF, a byte order mark, "1.e4" and "10.0-0-0".
      {"one-line-crlf.pgn", -1, 26, "1. e4 c5", "13. Ne2 Nh5", "*"},
      // Played past a threefold repetition: the whole game opens.
      {"played-past-draw.pgn", -1, 10, "1. Nf3 Nf6", "5. e4 e5", "*"},
      // A set position with Black to move at move 12, en passant, an underpromotion, a mate.
      {"set-up.pgn", -1, 9, "12... c5", "0-1", "0-1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.game));
    OpenAfresh();
    ModalAnswers answers{c.game >= 0 ? ChooseGameNumber(c.game) : kOk};
    ASSERT_TRUE(window_->OpenGameFile(kData + c.file));
    EXPECT_EQ(answers.Unanswered(), c.game >= 0 ? 0 : 1) << "no message";
    EXPECT_TRUE(TwoPlayers());
    EXPECT_EQ(HalfMovesListed(), c.halfMoves);
    EXPECT_EQ(MarkedHalfMove(), c.halfMoves - 1) << "at its end";
    EXPECT_EQ(ListLines().front(), c.first);
    EXPECT_EQ(ListLines().back(), c.last);
    EXPECT_EQ(window_->GameAsPgn().Tag("Result"), c.result);
  }
  // The mate that ends the set position's game is on the board.
  EXPECT_EQ(Board().Outcome(), GameOutcome::BlackMates);
  EXPECT_TRUE(window_->ResultBanner->isVisible());
}

TEST_F(FilesTest, CopyAndPasteCarryGamesAndPositionsWhateverHasTheFocus) {
  Click(window_->TwoPlayersArea);
  Play({{E2, E4}, {C7, C5}, {G1, F3}});
  QClipboard* clipboard = QGuiApplication::clipboard();

  // Ctrl+C from the list copies the game, not a cell.
  window_->MoveList->setFocus();
  Key(Qt::Key_C, Qt::ControlModifier, window_->MoveList);
  EXPECT_EQ(clipboard->text().toStdString(), WritePgn(window_->GameAsPgn()));
  const QString pgn = clipboard->text();

  // Ctrl+Shift+C copies the shown position with both clocks.
  Click(window_->BackArea);
  Key(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier, window_->MoveList);
  EXPECT_EQ(clipboard->text(), "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 2");

  // Ctrl+V: a position starts a game of two players there; the game copied comes back whole.
  clipboard->setText("  \n8/8/4k3/8/8/3K4/4P3/8 b - - 7 41\n");
  {
    ModalAnswers answers{kReplace};
    Key(Qt::Key_V, Qt::ControlModifier, window_->MoveList);
    EXPECT_EQ(answers.Unanswered(), 0) << "the game had moves and was not finished";
  }
  EXPECT_TRUE(TwoPlayers());
  EXPECT_FALSE(Board().WhiteToMove());
  EXPECT_EQ(Board().CurrentMove(), 41);
  EXPECT_EQ(Board().HalfMoveClock(), 7);
  EXPECT_EQ(HalfMovesListed(), 0);
  Play({{E6, E5}});
  EXPECT_EQ(ListLines(), QStringList{"41... Ke5"});

  clipboard->setText(pgn);
  ModalAnswers answers{kReplace};
  Key(Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(ListLines(), (QStringList{"1. e4 c5", "2. Nf3"}));
  EXPECT_EQ(WritePgn(window_->GameAsPgn()), pgn.toStdString());
}

TEST_F(FilesTest, RefusedInputIsNamedAndChangesNothing) {
  Click(window_->TwoPlayersArea);
  Play({{E2, E4}, {E7, E5}});
  Click(window_->BackArea);
  const Shown before = Now();
  const QString missing = folder_.filePath("missing.pgn");
  const struct {
    QString text;  // pasted; empty: the file `missing` is opened
    QString said;  // part of the message
  } cases[] = {
      {"[Event \"x\"]\n\n1. e4 e5\n2. Nf3 Nf6 3. Ke3 *\n", "line 4: 'Ke3' is not a legal move"},
      {"1. e4 e5 2. Nf9 *", "line 1: "},
      {"8/8/8/8/8/8/8/8 w - - 0 1", "line 1: FEN has no White king"},
      {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1", "line 1: FEN side to move"},
      {"\n\n8/8/4k3/8/8/8/4P3/4K2P w - - 0 1", "line 3: FEN has a pawn on h1"},
      {"   ", "nothing to paste"},
      {"", "missing.pgn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.toStdString());
    ModalAnswers answers{kOk};
    EXPECT_FALSE(c.text.isEmpty() ? window_->OpenGameFile(missing) : window_->PasteText(c.text));
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(answers.texts.front().contains(c.said)) << answers.texts.front().toStdString();
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(MarkedHalfMove(), 0);
  }
  // An empty file holds no game.
  const QString empty = folder_.filePath("empty.pgn");
  QString error;
  ASSERT_TRUE(SaveTextFile(empty, "", error));
  ModalAnswers answers{kOk};
  EXPECT_FALSE(window_->OpenGameFile(empty));
  ASSERT_EQ(answers.texts.size(), 1);
  EXPECT_TRUE(answers.texts.front().contains("no game")) << answers.texts.front().toStdString();
  EXPECT_EQ(Now(), before);
}

TEST_F(FilesTest, AnUnfinishedGameIsReplacedOnlyWhenThePlayerSaysSo) {
  const QString fen = "k7/8/1K6/8/8/8/8/7R w - - 0 1";
  // No moves yet: no question.
  {
    ModalAnswers answers{kKeepPlaying};
    ASSERT_TRUE(window_->PasteText(fen));
    EXPECT_EQ(answers.Unanswered(), 1);
  }
  Play({{H1, H7}});  // Black to move, not mated
  const std::string position = Board().Position();
  {
    ModalAnswers answers{kKeepPlaying};
    EXPECT_FALSE(window_->PasteText(kStartFen.data()));
    EXPECT_EQ(answers.Unanswered(), 0);
    EXPECT_EQ(Board().Position(), position);
    EXPECT_EQ(HalfMovesListed(), 1);
  }
  // A finished game is replaced without a question.
  Play({{A8, B8}, {H7, H8}});
  ASSERT_EQ(Board().Outcome(), GameOutcome::WhiteMates);
  ModalAnswers answers{kKeepPlaying};
  EXPECT_TRUE(window_->PasteText(kStartFen.data()));
  EXPECT_EQ(answers.Unanswered(), 1);
  EXPECT_EQ(HalfMovesListed(), 0);
}

TEST_F(FilesTest, TheEngineStaysStillWhileADialogIsOpenAndGoesOnAfter) {
  Click(window_->LevelArea(TLevel::Master));
  Click(window_->PlayBlackArea);  // the computer opens as White at once
  bool thinkingDuringDialog = true;
  ModalAnswers answers{[&](QWidget* dialog) {
    thinkingDuringDialog = Board().Thinking();
    ModalAnswers::Press("OK")(dialog);
  }};
  EXPECT_FALSE(window_->PasteText("not/a/position"));
  EXPECT_EQ(answers.Unanswered(), 0);
  EXPECT_FALSE(thinkingDuringDialog);
  // It goes on and plays its move.
  ASSERT_TRUE(QTest::qWaitFor([&] { return HalfMovesListed() == 1; }, 120000));

  // Stopped by BACK, it stays stopped after a dialog.
  Settle();
  Click(window_->BackArea);
  ModalAnswers more{kOk};
  EXPECT_FALSE(window_->PasteText(""));
  EXPECT_FALSE(Board().Thinking());
  EXPECT_EQ(window_->WhoseMoveLine->text(), "COMPUTER TO MOVE - PLAY");
}

TEST_F(FilesTest, TheFileDialogsStartInTheDocumentsFolderAndFilterPgn) {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  const QString start = QDir(documents).exists() ? documents : QDir::homePath();
  Click(window_->TwoPlayersArea);
  Play({{E2, E4}});
  const QString path = folder_.filePath("saved");
  QStringList filters;
  QString directory;
  const auto look = [&](QWidget* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(files, nullptr);
    filters = files->nameFilters();
    directory = files->directory().absolutePath();
  };
  ModalAnswers answers{[&](QWidget* dialog) {
                         look(dialog);
                         auto* files = static_cast<QFileDialog*>(dialog);
                         files->selectFile(path);
                         static_cast<QDialog*>(files)->accept();
                       },
                       [&](QWidget* dialog) {
                         look(dialog);
                         static_cast<QDialog*>(dialog)->reject();
                       }};
  Click(window_->SaveGameArea);
  EXPECT_EQ(directory, start);
  EXPECT_TRUE(filters.front().contains("*.pgn"));
  EXPECT_EQ(ReadFile(path + ".pgn"), WritePgn(window_->GameAsPgn())) << "with its suffix";
  filters.clear();
  Key(Qt::Key_O, Qt::ControlModifier);
  EXPECT_EQ(answers.Unanswered(), 0);
  EXPECT_EQ(directory, start);
  EXPECT_TRUE(filters.front().contains("*.pgn"));
  EXPECT_EQ(HalfMovesListed(), 1) << "cancelled: nothing changes";
}

TEST_F(FilesTest, OpenGameWorksOnTheFirstScreenAndTheOpenedGameClosesThePanel) {
  ASSERT_TRUE(window_->NewGamePanel->isVisible());
  ModalAnswers answers{[&](QWidget* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(files, nullptr);
    files->selectFile(kData + "played-past-draw.pgn");
    static_cast<QDialog*>(files)->accept();
  }};
  Click(window_->OpenGameArea);  // above the click shield, as EXIT is
  EXPECT_EQ(answers.Unanswered(), 0);
  EXPECT_TRUE(TwoPlayers());
  EXPECT_FALSE(window_->ClickShield->isVisible());
  EXPECT_EQ(HalfMovesListed(), 10);
  EXPECT_EQ(window_->WhoseMoveLine->text(), "WHITE TO MOVE");
}
