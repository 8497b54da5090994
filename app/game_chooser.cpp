/*
 * Sums up each game in one line from its tags and lets the player pick one in a dialog that lives
 * for the length of the call. The rows follow the order of the games, so the chosen row is the
 * index returned.
 */
#include "app/game_chooser.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// A tag's value as the list shows it: "" for a missing or unknown one ("?", "????.??.??").
QString Known(const PgnGame& game, std::string_view tag) {
  const QString value = QString::fromStdString(game.Tag(tag)).trimmed();
  return value.isEmpty() || value.startsWith('?') ? QString() : value;
}

}  // namespace

QString GameSummary(const PgnGame& game) {
  const QString white = Known(game, "White");
  const QString black = Known(game, "Black");
  QStringList parts{(white.isEmpty() ? "?" : white) + " - " + (black.isEmpty() ? "?" : black)};
  for (const char* tag : {"Event", "Date"}) {
    if (const QString value = Known(game, tag); !value.isEmpty()) parts << value;
  }
  return parts.join(", ");
}

int ChooseGame(QWidget* parent, const std::vector<PgnGame>& games) {
  QDialog dialog(parent);
  dialog.setWindowTitle("Open game");
  // The layout belongs to the dialog, and the widgets added to it become the dialog's children,
  // deleted with it on return.
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(
      new QLabel(QString("The file holds %1 games. Which one shall be opened?").arg(games.size())));
  auto* list = new QListWidget;
  list->setObjectName("games");
  for (const PgnGame& game : games) list->addItem(GameSummary(game));
  // With no games the current row stays -1, the same answer as a cancel.
  list->setCurrentRow(0);
  list->setMinimumWidth(420);
  layout->addWidget(list);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
  layout->addWidget(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
  if (dialog.exec() != QDialog::Accepted) return -1;
  return list->currentRow();
}
