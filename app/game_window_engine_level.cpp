// The LEVEL group while an engine program plays: a row under the five levels names the program
// and its Elo, with the level marker beside it, and the levels say what choosing one would do.
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>

#include "app/dialog_engine_stop.h"
#include "app/game_window.h"
#include "app/window_colours.h"
#include "art/window_layout.h"

namespace {
// One more row of the group, 15 pixels under MASTER, right-aligned on the column like the levels.
constexpr int kRowTop = 303;
constexpr int kRowLeft = 10;
constexpr int kMarkerGap = 1;  // between the marker's right edge and the ink
constexpr int kFontPixels = 11;

QFont RowFont(int pixels) {
  QFont font("Liberation Sans");
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

// The engine's title fitted with the marker in the column: its name loses its last words (a
// version) first, then letters.
QString FittedTitle(QString name, const QString& elo) {
  const QFontMetrics metrics(RowFont(kFontPixels));
  const int room = kLeftColumnRight + 1 - kRowLeft - kLevelMarkerSize.width() - kMarkerGap;
  const QString tail = elo.isEmpty() ? QString() : " (" + elo + ")";
  const int nameRoom = room - metrics.horizontalAdvance(tail);
  while (metrics.horizontalAdvance(name) > nameRoom && name.lastIndexOf(' ') > 0)
    name.truncate(name.lastIndexOf(' '));
  return metrics.elidedText(name, Qt::ElideRight, nameRoom) + tail;
}
}  // namespace

void GameWindow::CreateEngineLevelRow() {
  const QRect row(kRowLeft, kRowTop, kLeftColumnRight + 1 - kRowLeft, 15);
  EngineLevelText = new QLabel(CentralPanel);
  EngineLevelText->setGeometry(row);
  EngineLevelText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  EngineLevelText->setFont(RowFont(kFontPixels));
  QPalette palette = EngineLevelText->palette();
  palette.setColor(QPalette::WindowText, kIceBlue);
  EngineLevelText->setPalette(palette);
  EngineLevelText->hide();
  EngineLevelArea = new TActiveArea(CentralPanel, row.adjusted(0, 0, 5, 0));
  EngineLevelArea->SetCheckable(true);
  EngineLevelArea->SetDescription("The engine program playing the computer's side");
  EngineLevelArea->hide();
}

void GameWindow::ShowEngineLevelRow() {
  const bool shown = !opponent_.isNull();
  EngineLevelText->setVisible(shown);
  EngineLevelArea->setVisible(shown);
  EngineLevelArea->SetChecked(shown);
  const QString title = EngineTitle();
  for (std::size_t i = 0; i < LevelEntryAreas.size(); ++i) {
    LevelEntryAreas[i]->SetDescription(
        shown ? QString("Brenvik plays on at %1 in place of %2").arg(kLevelNames[i], title)
              : QString());
  }
  if (!shown) return;
  EngineLevelArea->SetName(title);
  const QString name = QString::fromStdString(engineName_).toUpper();
  const QString text = FittedTitle(name, engineElo_ ? QString::number(*engineElo_) : QString());
  EngineLevelText->setText(text);
  // The marker stands before the ink, as beside a level.
  const int ink = QFontMetrics(RowFont(kFontPixels)).horizontalAdvance(text);
  MoveInLayout(LevelMarker,
               {kLeftColumnRight + 1 - ink - kMarkerGap - kLevelMarkerSize.width(), kRowTop + 3});
  LevelMarker->show();
}

bool GameWindow::ConfirmHandingOver(TLevel level) {
  const DialogEngineStop engineStop(*this);
  const QString engine = QString::fromStdString(EnginePlayerName());
  const QString levelName = kLevelNames[static_cast<std::size_t>(level)];
  QMessageBox box(QMessageBox::Question, "Change the opponent?",
                  "Let Brenvik play on at " + levelName + "?", QMessageBox::NoButton, this);
  box.setInformativeText(engine + " stops playing this game; Brenvik takes its side at " +
                         levelName + ".");
  QPushButton* handOver = box.addButton("Brenvik plays on", QMessageBox::AcceptRole);
  QPushButton* keep = box.addButton("Keep " + engine, QMessageBox::RejectRole);
  box.setDefaultButton(keep);
  box.setEscapeButton(keep);
  box.exec();
  return box.clickedButton() == handOver;
}
