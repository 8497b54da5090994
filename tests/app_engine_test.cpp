// Engine programs as opponents in the window: a game against the fake engine played like one
// against the built-in engine, every fault of the program survived with the built-in MASTER
// taking over, a hung program ended with the window, and the options that set an engine's
// strength.
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAccessible>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include "app/engine_adding.h"
#include "app/remembered.h"
#include "tests/app_fixture.h"
#include "tests/modal_answers.h"

namespace {

// The processes whose parent is this one (the engines the window started and not yet reaped).
int ChildProcesses() {
  int count = 0;
  DIR* proc = opendir("/proc");
  while (dirent* entry = proc ? readdir(proc) : nullptr) {
    QFile stat(QString("/proc/%1/stat").arg(entry->d_name));
    if (!stat.open(QIODevice::ReadOnly)) continue;
    // "pid (name) state ppid ...": the name may hold spaces, so read after its last ')'.
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() > 1 && fields[1].toInt() == getpid()) ++count;
  }
  if (proc) closedir(proc);
  return count;
}

class EngineGame : public WindowTest {
 protected:
  EngineGame() {
    // Short bounds, so that a program that keeps silent is given up soon.
    window_->SetEngineLimits(UciLimits{.Handshake = std::chrono::milliseconds(1500),
                                       .Answer = std::chrono::milliseconds(1500)});
    window_->SetEngineMoveTime(100);
  }
  // A program that runs the fake engine in a mode: a peer program as a player installs one.
  std::string FakeEngine(const std::string& mode) {
    const QString path =
        folder_.filePath(QString::fromStdString("engine-" + mode).replace(' ', '-'));
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(("#!/bin/sh\nexec " BRENVIK_FAKE_ENGINE " " + mode + "\n").c_str());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path.toStdString();
  }
  void ChooseEngine(const std::string& path, std::optional<int> elo = std::nullopt) {
    window_->SetPendingEngine(EngineChoice{path, "fake", {elo}});
  }
  QString WhoseMove() const { return window_->WhoseMoveLine->text(); }
  bool WaitFor(const std::function<bool()>& condition) {
    return QTest::qWaitFor(
        [&] {
          QCoreApplication::sendPostedEvents();
          return condition();
        },
        60000);
  }

  QTemporaryDir folder_;
};

// On a clock the program is told both clocks and increments rather than a time per move; what it
// reads is copied to a file on the way.
TEST_F(EngineGame, OnAClockTheProgramIsToldBothClocks) {
  const QString heard = folder_.filePath("heard.txt");
  const QString path = folder_.filePath("engine-heard");
  QFile script(path);
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(
      ("#!/bin/sh\ntee -a '" + heard.toStdString() + "' | " BRENVIK_FAKE_ENGINE " play\n").c_str());
  script.close();
  script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ChooseEngine(path.toStdString());
  window_->SetPendingTimeControl(TimeControl{60'000, 2000});
  window_->PlayBlackClick();  // the engine plays White and moves at once, before any clock runs
  ASSERT_TRUE(WaitFor([&] { return HalfMovesListed() == 1; }));
  QFile log(heard);
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(log.readAll());
  EXPECT_TRUE(text.contains("go wtime 60000 btime 60000 winc 2000 binc 2000"))
      << text.toStdString();
  EXPECT_FALSE(text.contains("movetime")) << text.toStdString();
  EXPECT_EQ(window_->Clock().Running(), false) << "the person's clock runs";
}

TEST_F(EngineGame, TheProgramsMovesArePlayedLikeTheComputers) {
  ChooseEngine(FakeEngine("play"), 1500);
  window_->PlayBlackClick();  // the engine plays White and moves at once
  ASSERT_TRUE(WaitFor([&] { return HalfMovesListed() == 1; }));
  Settle();
  EXPECT_TRUE(TakeSounds().contains("Place.wav"));
  EXPECT_EQ(WhoseMove(), "BLACK TO MOVE");
  ASSERT_TRUE(Board().UserMove(E7, E5));
  ASSERT_TRUE(WaitFor([&] { return HalfMovesListed() == 3; }));
  EXPECT_EQ(Board().EngineThread().Searches(), 0u);
  EXPECT_TRUE(window_->EngineNote().isEmpty());
  // The fake has only a "Skill Level": no Elo to name.
  const PgnGame game = window_->GameAsPgn();
  EXPECT_EQ(game.Tag("White"), "Fake Engine 1.0");
  EXPECT_EQ(game.Tag("Black"), "Player");
  // A game of two players ends the program, and so does a pasted one.
  window_->TwoPlayersClick();
  EXPECT_TRUE(WaitFor([&] { return ChildProcesses() == 0; }));
  window_->PlayWhiteClick();  // no move yet: the paste asks nothing
  ASSERT_TRUE(WaitFor([&] { return ChildProcesses() == 1; }));
  ASSERT_TRUE(window_->PasteText("1. d4 d5"));
  EXPECT_EQ(window_->Opponent(), nullptr);
  EXPECT_TRUE(WaitFor([&] { return ChildProcesses() == 0; }));
}

// A stop withdraws the search; a program that ignores "stop" never answers the next one.
TEST_F(EngineGame, WhileItThinksTheLineNamesItAndAStopWithdrawsTheSearch) {
  ChooseEngine(FakeEngine("stall"));
  window_->PlayBlackClick();
  ASSERT_TRUE(WaitFor([&] { return WhoseMove() == "FAKE ENGINE 1.0 THINKING"; }));
  window_->NewGameClick();
  EXPECT_FALSE(Board().Thinking());
  window_->CancelClick();
  EXPECT_TRUE(Board().Thinking());
  EXPECT_EQ(WhoseMove(), "FAKE ENGINE 1.0 THINKING");
  ASSERT_TRUE(WaitFor([&] { return !window_->EngineNote().isEmpty(); }));
  EXPECT_EQ(window_->EngineNote(), "FAKE ENGINE 1.0 GAVE NO MOVE IN TIME - MASTER PLAYS ON");
}

// Every fault a program may show: the built-in engine at MASTER takes its side at once and moves,
// one note names the engine and the fault, and no process is left.
TEST_F(EngineGame, EveryFaultHandsTheSideToMasterAndLeavesNoProcess) {
  struct Case {
    std::string mode;         // the fake's mode; "" for a path that is no program
    const char* fault;        // the fault in the note
    bool secondMove = false;  // the fault comes at the program's second move
  };
  const std::vector<Case> cases{
      {"crash", "DIED"},
      {"nouci", "IS NO UCI ENGINE"},
      {"die 1", "DIED"},
      {"midgame", "DIED", true},
      {"kill 1", "DIED"},
      {"stall", "GAVE NO MOVE IN TIME"},
      {"mute", "IS NO UCI ENGINE"},  // even its uciok goes to stderr
      {"illegal", "PLAYED AN ILLEGAL MOVE"},
      {"wrongside", "PLAYED AN ILLEGAL MOVE"},
      {"none", "GAVE NO MOVE"},
      {"nullmove", "GAVE NO MOVE"},
      {"nonsense", "SENT NO MOVE"},
      {"flood", "FLOODED ITS OUTPUT"},
      {"floodlines", "FLOODED ITS OUTPUT"},
      {"", "WOULD NOT START"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    ChooseEngine(c.mode.empty() ? folder_.filePath("no-such-engine").toStdString()
                                : FakeEngine(c.mode));
    window_->PlayBlackClick();
    if (c.secondMove) {
      ASSERT_TRUE(WaitFor([&] { return HalfMovesListed() == 1; }));
      ASSERT_TRUE(Board().UserMove(E7, E5));
    }
    ASSERT_TRUE(WaitFor([&] { return !window_->EngineNote().isEmpty(); }))
        << WhoseMove().toStdString() << " " << HalfMovesListed();
    const QString note = window_->EngineNote();
    const QString engine =
        c.mode.empty() || c.mode == "crash" || c.mode == "nouci" || c.mode == "mute"
            ? "FAKE"
            : "FAKE ENGINE 1.0";
    EXPECT_EQ(note, engine + " " + c.fault + " - MASTER PLAYS ON");
    EXPECT_EQ(WhoseMove(), note);
    EXPECT_EQ(window_->Opponent(), nullptr);
    EXPECT_FALSE(window_->EngineLevelArea->isVisible());
    EXPECT_TRUE(window_->LevelEntryArea(TLevel::Master)->Checked());
    // The built-in engine moves for White without a click.
    ASSERT_TRUE(WaitFor([&] { return HalfMovesListed() == (c.secondMove ? 3 : 1); }));
    EXPECT_TRUE(window_->GameAsPgn().Tag("White").ends_with(", then Brenvik MASTER"));
    EXPECT_TRUE(WaitFor([&] { return ChildProcesses() == 0; }));
    ASSERT_TRUE(WaitUntilComputerRests());
  }
}

TEST_F(EngineGame, AProgramThatCannotRunIsAFaultToo) {
  const std::string path = FakeEngine("play");
  ASSERT_EQ(chmod(path.c_str(), 0600), 0);  // not executable
  ChooseEngine(path);
  window_->PlayBlackClick();
  ASSERT_TRUE(WaitFor([&] { return !window_->EngineNote().isEmpty(); }));
  EXPECT_EQ(window_->EngineNote(), "FAKE WOULD NOT START - MASTER PLAYS ON");
  // The note stays until the person moves.
  ASSERT_TRUE(WaitFor([&] { return HalfMovesListed() == 1; }));
  EXPECT_EQ(WhoseMove(), window_->EngineNote());
  ASSERT_TRUE(WaitUntilComputerRests());
  ASSERT_TRUE(Board().UserMove(E7, E5));
  EXPECT_TRUE(window_->EngineNote().isEmpty());
}

// EXIT while the program hangs in a search: the window goes at once and takes the program along.
TEST_F(EngineGame, AHungProgramEndsWithTheWindow) {
  ChooseEngine(FakeEngine("stall"));
  window_->PlayBlackClick();
  ASSERT_TRUE(WaitFor([&] { return WhoseMove() == "FAKE ENGINE 1.0 THINKING"; }));
  ASSERT_EQ(ChildProcesses(), 1);
  window_.reset();
  EXPECT_EQ(ChildProcesses(), 0);
}

// While a program plays, the LEVEL group names it in a row of its own, checked, with the marker
// beside it. A level chosen there asks first; answered yes, the built-in engine plays on at it.
TEST_F(EngineGame, ALevelChosenDuringTheGameHandsTheSideToTheBuiltInEngine) {
  ChooseEngine(FakeEngine("play"));
  window_->PlayWhiteClick();
  ASSERT_TRUE(Board().UserMove(E2, E4));
  ASSERT_TRUE(WaitFor([&] { return HalfMovesListed() == 2; }));
  const QRect row = window_->EngineLevelArea->geometry();
  EXPECT_TRUE(window_->EngineLevelArea->isVisible());
  EXPECT_TRUE(window_->EngineLevelArea->Checked());
  EXPECT_EQ(window_->EngineLevelArea->Name(), "FAKE ENGINE 1.0");
  EXPECT_EQ(window_->EngineLevelText->text(), "FAKE ENGINE 1.0");
  EXPECT_TRUE(window_->LevelMarker->isVisible());
  EXPECT_TRUE(row.contains(window_->LevelMarker->geometry())) << "the marker by the engine";
  for (TActiveArea* level : window_->LevelEntryAreas) {
    EXPECT_FALSE(level->Checked());
    EXPECT_TRUE(level->Description().endsWith("in place of FAKE ENGINE 1.0"));
  }

  ModalAnswers keep{ModalAnswers::Press("Keep Fake Engine 1.0")};
  window_->LevelEntryArea(TLevel::Difficult)->Press();
  EXPECT_EQ(keep.Unanswered(), 0);
  EXPECT_NE(window_->Opponent(), nullptr);
  EXPECT_FALSE(window_->LevelEntryArea(TLevel::Difficult)->Checked());
  EXPECT_EQ(window_->PendingLevel(), TLevel::Normal);
  EXPECT_EQ(window_->GameAsPgn().Tag("Black"), "Fake Engine 1.0");

  ModalAnswers handOver{ModalAnswers::Press("Brenvik plays on")};
  window_->LevelEntryArea(TLevel::Difficult)->Press();
  EXPECT_EQ(handOver.Unanswered(), 0);
  EXPECT_EQ(window_->Opponent(), nullptr);
  EXPECT_FALSE(window_->EngineLevelArea->isVisible());
  EXPECT_EQ(window_->LevelMarker->pos(), LevelInfo(TLevel::Difficult).MarkerAt);
  EXPECT_EQ(Board().SearchDepth(), LevelDepth(TLevel::Difficult));
  EXPECT_TRUE(window_->LevelEntryArea(TLevel::Difficult)->Checked());
  EXPECT_EQ(window_->GameAsPgn().Tag("Black"), "Fake Engine 1.0, then Brenvik DIFFICULT");
  window_->LevelEntryClick(TLevel::Master);
  EXPECT_EQ(window_->GameAsPgn().Tag("Black"), "Fake Engine 1.0, then Brenvik MASTER");
  ASSERT_TRUE(Board().UserMove(G1, F3));
  ASSERT_TRUE(WaitFor([&] { return HalfMovesListed() == 4; }));
  EXPECT_GT(Board().EngineThread().Searches(), 0u);
  EXPECT_TRUE(WaitFor([&] { return ChildProcesses() == 0; }));
}

// The kept game names its program: the next run plays on with it, or, when it is gone, says so
// and lets MASTER play on.
TEST_F(EngineGame, AKeptGameComesBackWithItsProgramOrSaysItIsGone) {
  const std::string path = FakeEngine("play");
  ChooseEngine(path, 1500);
  window_->PlayBlackClick();
  ASSERT_TRUE(WaitFor([&] { return HalfMovesListed() == 1; }));
  window_->SaveGameNow();
  Open();
  ASSERT_NE(window_->Opponent(), nullptr);
  ASSERT_TRUE(Board().UserMove(E7, E5));
  ASSERT_TRUE(WaitFor([&] { return HalfMovesListed() == 3; }));
  EXPECT_EQ(Board().EngineThread().Searches(), 0u);
  EXPECT_EQ(window_->GameAsPgn().Tag("White"), "Fake Engine 1.0");
  window_->SaveGameNow();
  window_.reset();
  ASSERT_TRUE(QFile::remove(QString::fromStdString(path)));
  Open();
  EXPECT_EQ(window_->Opponent(), nullptr);
  EXPECT_EQ(window_->EngineNote(), "FAKE ENGINE 1.0 IS GONE - MASTER PLAYS ON");
  EXPECT_EQ(WhoseMove(), window_->EngineNote());
  EXPECT_EQ(window_->GameAsPgn().Tag("White"), "Fake Engine 1.0, then Brenvik MASTER");
  EXPECT_EQ(Board().SearchDepth(), LevelDepth(TLevel::Master));
  EXPECT_EQ(HalfMovesListed(), 3);
}

// The programs on the machine: one that answers is listed, one that does not is named on the
// line; the answers are kept, and a program is run again only once its file has changed.
TEST_F(EngineGame, EnginesAreProbedOnceAndAFaultyOneIsNamed) {
  const std::string good = FakeEngine("play");
  const std::string bad = FakeEngine("nouci");
  window_->FindEngines({good, bad});
  ASSERT_TRUE(WaitFor([&] { return !window_->FindingEngines(); }));
  const FoundEngine fake{good, "Fake Engine 1.0", std::nullopt, std::nullopt, true};
  EXPECT_EQ(window_->FoundEngines(), std::vector<FoundEngine>{fake});
  EXPECT_EQ(window_->EnginesProbed(), 2);
  EXPECT_EQ(window_->EngineNote(), "ENGINE-NOUCI IS NO UCI ENGINE - NOT LISTED");
  EXPECT_EQ(WhoseMove(), window_->EngineNote());
  EXPECT_EQ(EngineNamed(LoadEngineCache(), "fake engine 1.0"), fake);
  EXPECT_EQ(EngineNamed(LoadEngineCache(), "engine-play"), fake);
  EXPECT_EQ(EngineNamed(LoadEngineCache(), "engine-nouci"), std::nullopt);

  // The next run knows both; a newer file is asked again.
  Open();
  window_->SetEngineLimits(UciLimits{.Handshake = std::chrono::milliseconds(1500)});
  QFile file(QString::fromStdString(good));
  ASSERT_TRUE(file.open(QIODevice::ReadWrite));
  ASSERT_TRUE(file.setFileTime(file.fileTime(QFile::FileModificationTime).addSecs(60),
                               QFile::FileModificationTime));
  file.close();
  window_->FindEngines({good, bad});
  ASSERT_TRUE(WaitFor([&] { return !window_->FindingEngines(); }));
  EXPECT_EQ(window_->FoundEngines(), std::vector<FoundEngine>{fake});
  EXPECT_EQ(window_->EnginesProbed(), 1);
}

TEST(EngineProbe, DebiansStockfishOffersItsEloRange) {
  if (access("/usr/games/stockfish", X_OK) != 0) GTEST_SKIP() << "stockfish is not installed";
  std::string error;
  const std::optional<FoundEngine> found =
      ProbeEngine("/usr/games/stockfish", std::chrono::seconds(10), error);
  ASSERT_TRUE(found) << error;
  EXPECT_TRUE(found->Name.starts_with("Stockfish")) << found->Name;
  EXPECT_EQ(found->EloMin, 1350);
  EXPECT_EQ(found->EloMax, 2850);
  EXPECT_TRUE(found->HasSkillLevel);
}

TEST(EngineOptions, TheTimePerMoveIsASettingWithinItsBounds) {
  const std::pair<QVariant, int> cases[] = {
      {QVariant(), 1000}, {2500, 2500},  {"300", 300},   {50, 50},
      {49, 1000},         {60001, 1000}, {"fast", 1000}, {-5, 1000},
  };
  for (const auto& [stored, expected] : cases) {
    QSettings().setValue("engineMoveTime", stored);
    EXPECT_EQ(LoadRememberedChoices().EngineMoveTime, expected) << stored.toString().toStdString();
  }
  QSettings().remove("engineMoveTime");
}

TEST(EngineOptions, StrengthWithinTheEnginesOwnBounds) {
  const UciOption threads{"Threads", "spin", "1", "1", "512", {}};
  const UciOption hash{"Hash", "spin", "16", "1", "33554432", {}};
  const UciOption ponder{"Ponder", "check", "false", "", "", {}};
  const UciOption limit{"UCI_LimitStrength", "check", "false", "", "", {}};
  const UciOption elo{"UCI_Elo", "spin", "1350", "1350", "2850", {}};
  const UciOption skill{"Skill Level", "spin", "20", "0", "20", {}};
  using Options = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    std::vector<UciOption> declared;
    std::optional<int> wanted;
    Options expected;
    std::optional<int> used;
  };
  const Options base{{"Threads", "1"}, {"Hash", "16"}, {"Ponder", "false"}};
  const auto with = [&](Options more) {
    Options all = base;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  const std::vector<UciOption> full{threads, hash, ponder, limit, elo, skill};
  const std::vector<Case> cases{
      {full, 1500, with({{"UCI_LimitStrength", "true"}, {"UCI_Elo", "1500"}}), 1500},
      {full, 900, with({{"UCI_LimitStrength", "true"}, {"UCI_Elo", "1350"}}), 1350},
      {full, 3200, with({{"UCI_LimitStrength", "true"}, {"UCI_Elo", "2850"}}), 2850},
      {full, std::nullopt, with({{"UCI_LimitStrength", "false"}}), std::nullopt},
      {{threads, hash, ponder, skill}, 2100, with({{"Skill Level", "10"}}), std::nullopt},
      {{}, 1500, {}, std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<int> used = 7;
    EXPECT_EQ(PlayingOptions(c.declared, {c.wanted}, used), c.expected);
    EXPECT_EQ(used, c.used);
  }
}

}  // namespace

TEST(EngineOptions, ThePanelOffersEloInStepsOf100WithinTheEnginesBounds) {
  struct Case {
    FoundEngine engine;
    std::vector<int> expected;
  };
  const auto range = [](int low, int high) {
    std::vector<int> steps;
    for (int elo = low; elo <= high; elo += 100) steps.push_back(elo);
    return steps;
  };
  const Case cases[] = {
      {{"a", "elo", 1350, 2850, true}, range(1400, 2800)},
      {{"b", "round bounds", 1000, 1300, false}, {1000, 1100, 1200, 1300}},
      {{"c", "narrow", 1320, 1390, false}, {1320}},
      {{"d", "skill only", std::nullopt, std::nullopt, true}, range(1400, 2800)},
      {{"e", "neither", std::nullopt, std::nullopt, false}, {}},
      {{"f", "upside down, skill", 2000, 1000, true}, range(1400, 2800)},
  };
  for (const Case& c : cases) EXPECT_EQ(EloChoices(c.engine), c.expected) << c.engine.Name;
}

// The panel's OPPONENT row cycles through BRENVIK and the found engines, the ELO row steps by 100
// up to FULL STRENGTH, the choice is kept for the next run, and WHITE or BLACK starts it.
TEST_F(EngineGame, ThePanelChoosesAFoundEngineAndItsElo) {
  const std::string path = FakeEngine("play");
  window_->FindEngines({path});
  ASSERT_TRUE(WaitFor([&] { return !window_->FindingEngines(); }));
  window_->NewGameClick();
  EXPECT_EQ(window_->OpponentArea->Name(), "OPPONENT BRENVIK");
  EXPECT_FALSE(window_->EloText->isVisible());
  EXPECT_FALSE(window_->EloCaption->isVisible());

  window_->OpponentArea->Press();
  EXPECT_EQ(window_->OpponentText->text(), "FAKE ENGINE 1.0");
  EXPECT_EQ(window_->EloText->text(), "1500");
  EXPECT_FALSE(window_->LevelTick->isVisible());
  EXPECT_FALSE(window_->LevelArea(window_->PendingLevel())->Checked());
  for (int i = 0; i < 13; ++i) window_->EloUpArea->Press();
  EXPECT_EQ(window_->EloText->text(), "2800");
  window_->EloUpArea->Press();
  window_->EloUpArea->Press();  // stays at full strength
  EXPECT_EQ(window_->EloText->text(), "FULL STRENGTH");
  EXPECT_EQ(window_->EloUpArea->Name(), "HIGHER ELO, NOW FULL STRENGTH");
  window_->EloDownArea->Press();
  EXPECT_EQ(window_->EloText->text(), "2800");
  for (int i = 0; i < 20; ++i) window_->EloDownArea->Press();
  EXPECT_EQ(window_->EloText->text(), "1400");
  EXPECT_EQ(LoadRememberedChoices().OpponentPath, path);
  EXPECT_EQ(LoadRememberedChoices().OpponentElo, 1400);

  // Round again to BRENVIK and back; a level chosen gives the built-in engine again.
  window_->OpponentArea->Press();
  EXPECT_EQ(window_->OpponentText->text(), "BRENVIK");
  EXPECT_EQ(window_->PendingEngine(), std::nullopt);
  EXPECT_TRUE(window_->LevelTick->isVisible());
  window_->OpponentArea->Press();
  window_->LevelArea(TLevel::Novice)->Press();
  EXPECT_EQ(window_->OpponentText->text(), "BRENVIK");
  EXPECT_EQ(LoadRememberedChoices().OpponentPath, "");

  window_->OpponentArea->Press();
  window_->EloDownArea->Press();
  EXPECT_EQ(window_->EloText->text(), "1400");

  // The next run offers it again once the search finds it, and BLACK plays against it.
  Open();
  window_->SetEngineMoveTime(100);
  window_->FindEngines({path});
  ASSERT_TRUE(WaitFor([&] { return !window_->FindingEngines(); }));
  EXPECT_EQ(window_->PendingEngine(), (EngineChoice{path, "Fake Engine 1.0", {1400}}));
  EXPECT_EQ(window_->OpponentText->text(), "FAKE ENGINE 1.0");
  window_->PlayBlackArea->Press();
  ASSERT_NE(window_->Opponent(), nullptr);
  ASSERT_TRUE(WaitFor([&] { return HalfMovesListed() == 1; }));
  EXPECT_EQ(Board().EngineThread().Searches(), 0u);
}

// ADD ENGINE: a program chosen in the file dialog is probed, listed, chosen and kept; one that is
// no UCI engine is named and not listed; the next run probes the added ones again only once their
// files changed, and forgets one that fails; REMOVE takes an added engine off.
TEST_F(EngineGame, AnAddedEngineIsProbedListedKeptAndRemovable) {
  const std::string found = FakeEngine("noisy");  // found by name, say
  const std::string added = FakeEngine("play");
  window_->FindEngines({found});
  ASSERT_TRUE(WaitFor([&] { return !window_->FindingEngines(); }));
  window_->NewGameClick();
  EXPECT_FALSE(window_->RemoveEngineArea->isVisible()) << "BRENVIK is chosen";

  ModalAnswers answers{[&](QWidget* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    ASSERT_NE(files, nullptr);
    files->selectFile(QString::fromStdString(added));
    static_cast<QDialog*>(files)->accept();
  }};
  window_->AddEngineArea->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Space, Qt::NoModifier, window_->AddEngineArea);
  EXPECT_EQ(answers.Unanswered(), 0);
  ASSERT_TRUE(WaitFor([&] { return !window_->AddingEngine(); }));
  EXPECT_EQ(window_->FoundEngines().size(), 2u);
  EXPECT_EQ(window_->PendingEngine(), (EngineChoice{added, "Fake Engine 1.0", {1500}}));
  EXPECT_EQ(window_->OpponentArea->Name(), "OPPONENT FAKE ENGINE 1.0");
  EXPECT_EQ(QApplication::focusWidget(), window_->OpponentArea);
  EXPECT_TRUE(window_->RemoveEngineArea->isVisible());
  EXPECT_EQ(window_->RemoveEngineArea->Name(), "REMOVE FAKE ENGINE 1.0");
  EXPECT_EQ(AddedEnginePaths(), std::vector<std::string>{added});
  EXPECT_EQ(LoadRememberedChoices().OpponentPath, added);
  EXPECT_TRUE(window_->EngineNote().isEmpty());

  // A program that never says uciok: named on the line, and nothing else changes.
  const std::string bad = FakeEngine("nouci");
  window_->AddEngineFile(bad);
  EXPECT_EQ(window_->AddEngineText->text(), "ADDING...");
  ASSERT_TRUE(WaitFor([&] { return !window_->AddingEngine(); }));
  EXPECT_EQ(window_->EngineNote(), "ENGINE-NOUCI IS NO UCI ENGINE - NOT LISTED");
  EXPECT_EQ(WhoseMove(), window_->EngineNote());
  EXPECT_EQ(window_->FoundEngines().size(), 2u);
  EXPECT_EQ(AddedEnginePaths(), std::vector<std::string>{added});
  EXPECT_EQ(window_->PendingEngine()->Path, added);
  EXPECT_TRUE(WaitFor([&] { return ChildProcesses() == 0; }));

  // The next run probes the list (the start adds it to the names found), knowing both from
  // the cache, and plays the added engine.
  EXPECT_EQ(EngineCandidatesWithAdded().back(), added);
  Open();
  window_->SetEngineMoveTime(100);
  window_->FindEngines({found, added});
  ASSERT_TRUE(WaitFor([&] { return !window_->FindingEngines(); }));
  EXPECT_EQ(window_->EnginesProbed(), 0);
  EXPECT_EQ(window_->PendingEngine()->Path, added);
  window_->PlayBlackArea->Press();
  ASSERT_TRUE(WaitFor([&] { return HalfMovesListed() == 1; }));
  EXPECT_EQ(Board().EngineThread().Searches(), 0u);

  // REMOVE: off the cycle and the list, BRENVIK chosen again.
  window_->NewGameClick();
  window_->RemoveEngineArea->Press();
  EXPECT_EQ(window_->OpponentText->text(), "BRENVIK");
  EXPECT_EQ(window_->FoundEngines().size(), 1u);
  EXPECT_TRUE(AddedEnginePaths().empty());
  EXPECT_EQ(LoadRememberedChoices().OpponentPath, "");
  EXPECT_FALSE(window_->RemoveEngineArea->isVisible());
}

// An added program whose file changed is probed again at the start; one that fails then is named
// and leaves the list.
TEST_F(EngineGame, AnAddedEngineThatFailsAtTheStartLeavesTheList) {
  const std::string added = FakeEngine("play");
  window_->AddEngineFile(added);
  ASSERT_TRUE(WaitFor([&] { return !window_->AddingEngine(); }));
  ASSERT_EQ(AddedEnginePaths(), std::vector<std::string>{added});
  // The same file now runs a program that is no UCI engine.
  QFile script(QString::fromStdString(added));
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write("#!/bin/sh\nexec " BRENVIK_FAKE_ENGINE " nouci\n");
  ASSERT_TRUE(script.setFileTime(script.fileTime(QFile::FileModificationTime).addSecs(60),
                                 QFile::FileModificationTime));
  script.close();
  Open();
  window_->SetEngineLimits(UciLimits{.Handshake = std::chrono::milliseconds(1500)});
  window_->FindEngines(AddedEnginePaths());
  ASSERT_TRUE(WaitFor([&] { return !window_->FindingEngines(); }));
  EXPECT_EQ(window_->EnginesProbed(), 1);
  EXPECT_TRUE(window_->FoundEngines().empty());
  EXPECT_EQ(window_->EngineNote(), "ENGINE-PLAY IS NO UCI ENGINE - NOT LISTED");
  EXPECT_TRUE(AddedEnginePaths().empty());
  EXPECT_EQ(window_->OpponentText->text(), "BRENVIK");

  // The window closed while a chosen program is still being asked takes the program along.
  window_->SetEngineLimits(UciLimits{.Handshake = std::chrono::seconds(60)});
  window_->AddEngineFile(added);
  ASSERT_TRUE(WaitFor([&] { return ChildProcesses() == 1; }));
  window_.reset();
  EXPECT_EQ(ChildProcesses(), 0);
}

// Left and Right step the OPPONENT row through its cycle both ways and the Elo down and up; a
// screen reader reads each new choice from the focused entry's name.
TEST_F(EngineGame, LeftAndRightStepTheOpponentAndTheElo) {
  const std::string first = FakeEngine("play");
  const std::string second = FakeEngine("noisy");
  window_->FindEngines({first, second});
  ASSERT_TRUE(WaitFor([&] { return !window_->FindingEngines(); }));
  window_->NewGameClick();
  const auto name = [](QWidget* element) {
    return QAccessible::queryAccessibleInterface(element)->text(QAccessible::Name);
  };
  TActiveArea* opponent = window_->OpponentArea;
  opponent->setFocus(Qt::TabFocusReason);
  const struct {
    Qt::Key key;
    std::optional<std::string> path;  // none: BRENVIK
  } steps[] = {{Qt::Key_Left, second}, {Qt::Key_Left, first},   {Qt::Key_Left, std::nullopt},
               {Qt::Key_Right, first}, {Qt::Key_Right, second}, {Qt::Key_Right, std::nullopt},
               {Qt::Key_Right, first}};
  for (const auto& step : steps) {
    Key(step.key, Qt::NoModifier, opponent);
    EXPECT_EQ(
        window_->PendingEngine() ? std::optional(window_->PendingEngine()->Path) : std::nullopt,
        step.path);
    EXPECT_EQ(name(opponent), step.path ? "OPPONENT FAKE ENGINE 1.0" : "OPPONENT BRENVIK");
    EXPECT_EQ(QApplication::focusWidget(), opponent);
  }
  EXPECT_TRUE(window_->NewGamePanel->isVisible()) << "no key reached BACK or NEXT";
  EXPECT_EQ(Board().CurrentMove(), 1);

  for (TActiveArea* elo : {window_->EloDownArea, window_->EloUpArea}) {
    elo->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Right, Qt::NoModifier, elo);
    Key(Qt::Key_Right, Qt::NoModifier, elo);
    EXPECT_EQ(window_->EloText->text(), "1700");
    EXPECT_EQ(name(elo).right(4), "1700");
    Key(Qt::Key_Left, Qt::NoModifier, elo);
    Key(Qt::Key_Left, Qt::NoModifier, elo);
    EXPECT_EQ(window_->EloText->text(), "1500");
  }
  EXPECT_EQ(LoadRememberedChoices().OpponentElo, 1500);
}
