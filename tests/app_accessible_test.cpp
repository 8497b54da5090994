// What the keyboard and screen readers reach of the window: every entry a named control pressed
// as a click would press it, the new-game panel as modal for them as for the mouse, Tab through
// the entries with a visible frame, and the status object.
#include <functional>

#include <QAccessible>
#include <QImage>
#include <QSignalSpy>

#include "app/window_colours.h"
#include "tests/app_fixture.h"

namespace {

QAccessibleInterface* Of(QObject* element) {
  return QAccessible::queryAccessibleInterface(element);
}

QString NameOf(QObject* element) {
  return Of(element)->text(QAccessible::Name);
}

// Every interface below `root`, depth first.
void Walk(QAccessibleInterface* root, const std::function<void(QAccessibleInterface*)>& visit) {
  visit(root);
  for (int i = 0; i < root->childCount(); ++i) {
    QAccessibleInterface* child = root->child(i);
    ASSERT_NE(child, nullptr) << root->text(QAccessible::Name).toStdString() << " child " << i;
    EXPECT_EQ(child->parent(), root);
    Walk(child, visit);
  }
}

struct Entry {
  TActiveArea* GameWindow::*area;
  const char* name;
  QAccessible::Role role;
};

// The entries that are single fields of the window, as the first screen paints them.
const Entry kEntries[] = {
    {&GameWindow::NewGameArea, "NEW GAME", QAccessible::Button},
    {&GameWindow::ExitArea, "EXIT", QAccessible::Button},
    {&GameWindow::ResignArea, "RESIGN", QAccessible::Button},
    {&GameWindow::RotateBoardArea, "ROTATE BOARD", QAccessible::Button},
    {&GameWindow::BoardLinesArea, "HIDE BOARDLINES", QAccessible::Button},
    {&GameWindow::SoundArea, "SOUND ON", QAccessible::Button},
    {&GameWindow::RulesArea, "RULES", QAccessible::Button},
    {&GameWindow::WebSiteArea, "BRENVIK.ORG", QAccessible::Button},
    {&GameWindow::SupportArea, "SUPPORT", QAccessible::Button},
    {&GameWindow::HintArea, "HINT", QAccessible::Button},
    {&GameWindow::OpenGameArea, "OPEN GAME", QAccessible::Button},
    {&GameWindow::SaveGameArea, "SAVE GAME", QAccessible::Button},
    {&GameWindow::BackArea, "BACK", QAccessible::Button},
    {&GameWindow::PlayArea, "PLAY", QAccessible::Button},
    {&GameWindow::NextArea, "NEXT", QAccessible::Button},
    {&GameWindow::PlayWhiteArea, "WHITE", QAccessible::RadioButton},
    {&GameWindow::PlayBlackArea, "BLACK", QAccessible::RadioButton},
    {&GameWindow::TwoPlayersArea, "2 PLAYERS", QAccessible::RadioButton},
    {&GameWindow::CancelArea, "CANCEL", QAccessible::Button},
};
constexpr const char* kLevelNames[] = {"NOVICE", "MIDDLE", "NORMAL", "DIFFICULT", "MASTER"};

class AccessibleWindow : public WindowTest {
 protected:
  // Every entry with its name, the levels of both groups included.
  std::vector<std::pair<TActiveArea*, QString>> AllEntries() const {
    std::vector<std::pair<TActiveArea*, QString>> all;
    for (const Entry& entry : kEntries) all.push_back({(*window_).*entry.area, entry.name});
    for (int i = 0; i < 5; ++i) {
      all.push_back({window_->LevelAreas[i], kLevelNames[i]});
      all.push_back({window_->LevelEntryAreas[i], kLevelNames[i]});
    }
    return all;
  }
  // Whether the element can take the keyboard focus or a screen reader's press now.
  static bool TakesInput(QWidget* element) {
    return element->isEnabled() && !Of(element)->state().disabled;
  }
  static void Press(QObject* element) {
    QAccessibleActionInterface* actions = Of(element)->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
        << NameOf(element).toStdString();
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();  // the press is posted, as for a screen reader's call
  }
  QWidget* Focused() const { return QApplication::focusWidget(); }
};

TEST_F(AccessibleWindow, EveryEntryIsANamedControlWhosePressIsItsClick) {
  // Under the open panel the window's entries are there but disabled, the panel's take input.
  for (const auto& [area, name] : AllEntries()) {
    SCOPED_TRACE(name.toStdString());
    QAccessibleInterface* control = Of(area);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->text(QAccessible::Name), name);
    const bool inPanel = window_->NewGamePanel->isAncestorOf(area);
    const bool exposed = inPanel || area == window_->ExitArea || area == window_->OpenGameArea ||
                         area == window_->SaveGameArea;
    EXPECT_EQ(control->state().disabled, !exposed);
    EXPECT_FALSE(control->state().invisible);
    if (exposed) {
      ASSERT_NE(control->actionInterface(), nullptr);
      EXPECT_EQ(control->actionInterface()->actionNames().value(0),
                QAccessibleActionInterface::pressAction());
    }
  }
  for (TActiveArea* web : {window_->RulesArea, window_->WebSiteArea, window_->SupportArea})
    EXPECT_TRUE(Of(web)->text(QAccessible::Description).contains("https://"));

  // A press through the interface is the click: the sound, the game started, the panel gone.
  TakeSounds();
  Press(window_->PlayBlackArea);
  EXPECT_EQ(TakeSounds(), QStringList{"abre.wav"});
  EXPECT_TRUE(window_->NewGamePanel->isHidden());
  EXPECT_TRUE(Board().ComputerPlaysWhite());
  EXPECT_TRUE(Of(window_->PlayArea)->state().disabled == false);
  EXPECT_TRUE(Of(window_->PlayWhiteArea)->state().invisible) << "the panel is closed";

  // Each entry's press against the effect its click has.
  struct Effect {
    TActiveArea* area;
    std::function<bool()> done;
  };
  const Effect effects[] = {
      {window_->SoundArea, [&] { return !window_->SoundOn(); }},
      {window_->BoardLinesArea, [&] { return !Board().BoardLines(); }},
      {window_->RotateBoardArea, [&] { return !Board().WhiteOnTop(); }},
      {window_->RulesArea, [&] { return links_->opened.size() == 1; }},
      {window_->WebSiteArea, [&] { return links_->opened.size() == 2; }},
      {window_->SupportArea, [&] { return links_->opened.size() == 3; }},
      {window_->LevelEntryAreas[4], [&] { return window_->PendingLevel() == TLevel::Master; }},
  };
  for (const Effect& effect : effects) {
    SCOPED_TRACE(NameOf(effect.area).toStdString());
    Press(effect.area);
    EXPECT_TRUE(effect.done());
  }
  // The switches are named as they show now, the chosen level and mode checked.
  EXPECT_EQ(NameOf(window_->SoundArea), "SOUND OFF");
  EXPECT_EQ(NameOf(window_->BoardLinesArea), "SHOW BOARDLINES");
  EXPECT_TRUE(Of(window_->LevelEntryAreas[4])->state().checked);
  EXPECT_FALSE(Of(window_->LevelEntryAreas[2])->state().checked);
  EXPECT_TRUE(Of(window_->LevelAreas[4])->state().checked);
  EXPECT_TRUE(Of(window_->PlayBlackArea)->state().checked);
  EXPECT_FALSE(Of(window_->PlayWhiteArea)->state().checked);

  Press(window_->NewGameArea);
  EXPECT_TRUE(window_->NewGamePanel->isVisible());
  Press(window_->TwoPlayersArea);
  EXPECT_TRUE(Of(window_->TwoPlayersArea)->state().checked);
  for (TActiveArea* level : window_->LevelEntryAreas)
    EXPECT_FALSE(Of(level)->state().checked) << "no level in a game of two players";
  Press(window_->ExitArea);
  EXPECT_FALSE(window_->isVisible());
}

TEST_F(AccessibleWindow, TheTreeHasNoUnnamedLeafAndNeitherShieldNorPictures) {
  Walk(Of(window_.get()), [&](QAccessibleInterface* element) {
    QObject* object = element->object();
    EXPECT_NE(object, window_->ClickShield);
    EXPECT_NE(object, window_->Background);
    EXPECT_NE(object, window_->LevelTick);
    if (element->state().invisible || element->childCount() > 0) return;
    // The move list is named "History"; the cells of the board have names of their own.
    EXPECT_FALSE(element->text(QAccessible::Name).isEmpty())
        << (object ? object->metaObject()->className() : "cell");
  });
  QAccessibleInterface* panel = Of(window_->NewGamePanel);
  EXPECT_EQ(panel->role(), QAccessible::Dialog);
  EXPECT_EQ(panel->text(QAccessible::Name), "New game");
}

TEST_F(AccessibleWindow, ThePanelIsModalForTheKeyboardAndScreenReaders) {
  // Tab never leaves the panel for what the shield covers, however far it goes.
  QSet<QWidget*> reached;
  for (int i = 0; i < 40; ++i) {
    Key(Qt::Key_Tab, Qt::NoModifier, Focused());
    reached.insert(Focused());
  }
  EXPECT_TRUE(reached.contains(window_->PlayWhiteArea));
  EXPECT_TRUE(reached.contains(window_->CancelArea));
  EXPECT_TRUE(reached.contains(window_->ExitArea));
  EXPECT_TRUE(reached.contains(window_->MoveList));
  for (QWidget* element : reached) {
    EXPECT_TRUE(element == window_->ExitArea || element == window_->OpenGameArea ||
                element == window_->SaveGameArea || element == window_->MoveList ||
                window_->NewGamePanel->isAncestorOf(element))
        << NameOf(element).toStdString();
  }
  // The board takes no keys and offers a screen reader no focus: arrows and Enter play nothing.
  EXPECT_FALSE(TakesInput(window_->Board));
  EXPECT_FALSE(Of(window_->Board)
                   ->actionInterface()
                   ->actionNames()
                   .contains(QAccessibleActionInterface::setFocusAction()));
  window_->Board->setFocus(Qt::TabFocusReason);
  window_->setFocus();
  for (QWidget* target : {static_cast<QWidget*>(window_->Board), Focused()}) {
    for (Qt::Key key : {Qt::Key_Up, Qt::Key_Return, Qt::Key_Up, Qt::Key_Return})
      Key(key, Qt::NoModifier, target);
  }
  Settle();
  EXPECT_EQ(Board().Record().RecordEndMove, 1);
  EXPECT_TRUE(Board().WhiteToMove());
  EXPECT_EQ(Board().Board()[E2], 'P');
  // Nor does a screen reader's press reach an entry under the shield.
  QSignalSpy rotated(window_->RotateBoardArea, &TActiveArea::clicked);
  Of(window_->RotateBoardArea)
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  QCoreApplication::processEvents();
  EXPECT_EQ(rotated.count(), 0);
  EXPECT_FALSE(Board().WhiteOnTop());
}

TEST_F(AccessibleWindow, TheKeyboardGoesThroughTheEntriesInReadingOrderAndPressesThem) {
  // From the window, Tab starts at the panel's first entry; Space and Enter press.
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), window_->PlayWhiteArea);
  Key(Qt::Key_Tab, Qt::NoModifier, Focused());
  EXPECT_EQ(Focused(), window_->PlayBlackArea);
  Key(Qt::Key_Backtab, Qt::ShiftModifier, Focused());
  EXPECT_EQ(Focused(), window_->PlayWhiteArea);
  Key(Qt::Key_Space, Qt::NoModifier, Focused());
  EXPECT_TRUE(window_->NewGamePanel->isHidden());
  EXPECT_TRUE(Board().ComputerPlaysBlack());
  // The player goes on with the board, its arrows and Enter playing as before.
  EXPECT_EQ(Focused(), window_->Board);
  for (Qt::Key key : {Qt::Key_Return, Qt::Key_Up, Qt::Key_Up, Qt::Key_Return})
    Key(key, Qt::NoModifier, window_->Board);
  EXPECT_EQ(Board().Board()[E4], 'P');

  // The whole chain, with no panel: the left column top down, the board, the list, the history.
  std::vector<QWidget*> chain;
  window_->NewGameArea->setFocus(Qt::TabFocusReason);
  for (QWidget* at = Focused(); chain.size() < 30 && (chain.empty() || at != chain[0]);
       at = Focused()) {
    chain.push_back(at);
    Key(Qt::Key_Tab, Qt::NoModifier, at);
  }
  std::vector<QWidget*> expected{window_->NewGameArea, window_->ExitArea, window_->ResignArea};
  for (TActiveArea* level : window_->LevelEntryAreas) expected.push_back(level);
  expected.insert(expected.end(),
                  {window_->RotateBoardArea, window_->BoardLinesArea, window_->SoundArea,
                   window_->RulesArea, window_->WebSiteArea, window_->SupportArea,
                   window_->HintArea, window_->OpenGameArea, window_->SaveGameArea, window_->Board,
                   window_->MoveList, window_->BackArea, window_->PlayArea, window_->NextArea});
  EXPECT_EQ(chain, expected);

  // Enter on NEW GAME opens the panel with the keys in it.
  window_->NewGameArea->setFocus(Qt::TabFocusReason);
  Key(Qt::Key_Return, Qt::NoModifier, Focused());
  EXPECT_TRUE(window_->NewGamePanel->isVisible());
  EXPECT_EQ(Focused(), window_->PlayWhiteArea);
}

TEST_F(AccessibleWindow, TheFocusedEntryHasAGoldFrameWhenTheKeysBroughtTheFocus) {
  for (TActiveArea* area : {window_->PlayWhiteArea, window_->CancelArea, window_->LevelAreas[0]}) {
    SCOPED_TRACE(NameOf(area).toStdString());
    const QImage before = area->grab().toImage();
    area->setFocus(Qt::TabFocusReason);
    const QImage framed = area->grab().toImage();
    const QColor gold = kHeadingGold;
    EXPECT_EQ(framed.pixelColor(0, 0), gold);
    EXPECT_EQ(framed.pixelColor(framed.width() - 1, framed.height() - 1), gold);
    EXPECT_NE(before.pixelColor(0, 0), gold);
    // The words inside stay as they were.
    const QPoint middle(framed.width() / 2, framed.height() / 2);
    EXPECT_EQ(framed.pixelColor(middle), before.pixelColor(middle));
  }
  // The move list is framed when the keys bring the focus, not when a click does.
  TMoveTable* list = window_->MoveList;
  list->setFocus(Qt::TabFocusReason);
  EXPECT_EQ(list->grab().toImage().pixelColor(0, 0), QColor(kHeadingGold));
  list->clearFocus();
  list->setFocus(Qt::MouseFocusReason);
  EXPECT_NE(list->grab().toImage().pixelColor(0, 0), QColor(kHeadingGold));
}

TEST_F(AccessibleWindow, TheStatusObjectTellsEachMoveInWordsAndTheResult) {
  QAccessibleInterface* status = Of(window_->SpokenStatus);
  EXPECT_EQ(status->role(), QAccessible::StatusBar);
  Click(window_->PlayWhiteArea);
  ASSERT_TRUE(Board().UserMove(E2, E4));
  // The computer's reply, then its words with the line that follows.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return Board().WhiteToMove() && status->text(QAccessible::Name).startsWith("Black: ");
      },
      60000));
  const QString said = status->text(QAccessible::Name);
  EXPECT_TRUE(said.startsWith("Black: ")) << said.toStdString();
  EXPECT_TRUE(said.endsWith(". WHITE TO MOVE")) << said.toStdString();

  Click(window_->NewGameArea);
  Click(window_->TwoPlayersArea);
  Play({{F2, F3}, {E7, E5}, {G2, G4}, {D8, H4}});
  EXPECT_EQ(status->text(QAccessible::Name),
            "Black: queen d8 to h4, checkmate. CHECKMATE - BLACK WINS");
  QAccessibleInterface* banner = Of(window_->ResultBanner);
  EXPECT_EQ(banner->role(), QAccessible::StaticText);
  EXPECT_EQ(banner->text(QAccessible::Name), "CHECKMATE - BLACK WINS");
  // Stepping back tells the move that led to the position shown.
  Click(window_->BackArea);
  EXPECT_EQ(status->text(QAccessible::Name), "White: pawn g2 to g4. BLACK TO MOVE");
}

TEST_F(AccessibleWindow, TheMoveListIsATableOfRowsAPressShowsTheRowsLastMove) {
  Click(window_->TwoPlayersArea);
  Play({{E2, E4}, {E7, E5}, {G1, F3}});
  QAccessibleInterface* list = Of(window_->MoveList);
  EXPECT_EQ(list->role(), QAccessible::Table);
  EXPECT_EQ(list->text(QAccessible::Name), "History");
  ASSERT_NE(list->tableInterface(), nullptr);
  EXPECT_EQ(list->tableInterface()->rowCount(), 2);
  ASSERT_EQ(list->childCount(), 2);
  EXPECT_EQ(list->child(0)->role(), QAccessible::Cell);
  EXPECT_EQ(list->child(0)->text(QAccessible::Name), "1. e4 e5");
  EXPECT_EQ(list->child(1)->text(QAccessible::Name), "2. Nf3");
  EXPECT_TRUE(list->child(1)->tableCellInterface()->isSelected()) << "the marked move's row";
  list->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  Settle();
  EXPECT_EQ(MarkedHalfMove(), 1);
  EXPECT_EQ(Board().Board()[F3], ' ') << "the position after 1... e5 is shown";
  EXPECT_TRUE(list->child(0)->tableCellInterface()->isSelected());
}

}  // namespace
