// What screen readers see of the board: a table of 64 cells in screen order (row 0 at the top),
// each named by its square and what stands on it ("e4, white knight", "e4, empty"). The board
// tells them which cells changed their names and where the keyboard's focus square went.
#include <array>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>

#include "board/chessbrd.h"
#include "platform/accessible_cell.h"

namespace {

// Turns the board's state into accessible objects, on request. Qt calls the factory for a board
// and gets a table object, which makes its cell objects the first time they are asked for. Cells
// store no chess state: they hold a screen index and ask the board for name, place, focus and
// selection at each call. Presses go back the same way, into the board's click handling. In the
// other direction the board sends events whose child number is that same screen index, so both
// sides must number cells alike.
constexpr int kCells = 64;

// Squares count from 1, indexes from 0, and White on top reverses the order: square 11 is index
// 10, or 63 - 10 = 53 with White on top. Callers rule out None first, since it has no cell.
int CellIndex(const TChessBrd& board, Square square) {
  const int i = square - 1;
  return board.WhiteOnTop() ? kCells - 1 - i : i;
}

// The inverse of CellIndex: index 53 with White on top gives 63 - 53 + 1 = square 11.
Square CellSquare(const TChessBrd& board, int index) {
  return static_cast<Square>((board.WhiteOnTop() ? kCells - 1 - index : index) + 1);
}

// The colour comes first, followed by one space; CellName relies on that to cut it off. Any letter
// that is no piece, such as the space of a vacant square, gives "empty" with no colour.
QString PieceName(char letter) {
  const char* kind = "";
  switch (LowerCase(letter)) {
    case 'p':
      kind = "pawn";
      break;
    case 'n':
      kind = "knight";
      break;
    case 'b':
      kind = "bishop";
      break;
    case 'r':
      kind = "rook";
      break;
    case 'q':
      kind = "queen";
      break;
    case 'k':
      kind = "king";
      break;
    default:
      return QStringLiteral("empty");
  }
  return QString(PieceSide(letter) == 1 ? "white " : "black ") + kind;
}

class BoardAccessible;

// One square of the board. Owned by the board's interface, which registers it.
class CellAccessible final : public TAccessibleCell<TChessBrd> {
 public:
  CellAccessible(TChessBrd* board, int index) : TAccessibleCell(board), index_(index) {}

  QString text(QAccessible::Text t) const override {
    if (!owner_ || t != QAccessible::Name) return {};
    return owner_->CellName(columnIndex(), rowIndex());
  }
  QRect rect() const override {
    if (!owner_) return {};
    const int s = owner_->SizeOfSquare();
    // Qt expects screen coordinates here, while SquareOrigin is relative to the board.
    const QPoint origin = owner_->mapToGlobal(owner_->SquareOrigin(CellSq()));
    return QRect(origin, QSize(s, s));
  }
  QAccessible::State state() const override {
    QAccessible::State state = TAccessibleCell::state();
    if (!owner_) return state;
    state.focusable = owner_->KeyboardControl();
    state.focused = owner_->hasFocus() && owner_->FocusSquare() == CellSq();
    return state;
  }

  QStringList actionNames() const override {
    // Offered under the conditions that PressCell checks again, as they may change before the
    // action is called.
    if (!owner_ || !owner_->isEnabled() || !owner_->ClickToMove()) return {};
    return {pressAction()};
  }
  void doAction(const QString& action) override {
    if (action == pressAction() && owner_) owner_->PressCell(columnIndex(), rowIndex());
  }

  bool isSelected() const override { return owner_ && owner_->SelectedSquare() == CellSq(); }
  int columnIndex() const override { return index_ % 8; }
  int rowIndex() const override { return index_ / 8; }

  int Index() const { return index_; }

 private:
  // Dereferences owner_, so callers must test it first.
  Square CellSq() const { return CellSquare(*owner_, index_); }

  // A place on the screen, not a square: when the board is turned, the same cell object stands for
  // another square.
  int index_;
};

class BoardAccessible : public TAccessibleCellTable {
 public:
  explicit BoardAccessible(TChessBrd* board)
      : TAccessibleCellTable(board, QStringLiteral("Chess board")), board_(board) {}
  // Registered interfaces belong to Qt's cache, so they are deleted through their ids; an id of 0
  // marks a cell that was never asked for.
  ~BoardAccessible() override {
    for (QAccessible::Id id : ids_)
      if (id) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return kCells; }
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= kCells) return nullptr;
    // Registered once and then looked up by id, so repeated calls return the same object, which
    // indexOfChild needs to compare pointers.
    if (!ids_[index]) {
      ids_[index] = QAccessible::registerAccessibleInterface(new CellAccessible(board_, index));
    }
    return QAccessible::accessibleInterface(ids_[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (int i = 0; i < kCells; ++i)
      if (ids_[i] && QAccessible::accessibleInterface(ids_[i]) == child) return i;
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const QPoint at = board_->mapFromGlobal(QPoint(x, y));
    const Square square = board_->SquareAtPoint(at.x(), at.y());
    return square == None ? nullptr : child(CellIndex(*board_, square));
  }
  QAccessibleInterface* focusChild() const override {
    if (!board_->hasFocus() || board_->FocusSquare() == None) return nullptr;
    return child(CellIndex(*board_, board_->FocusSquare()));
  }

  QAccessibleInterface* cellAt(int row, int column) const override {
    if (row < 0 || row > 7 || column < 0 || column > 7) return nullptr;
    return child(row * 8 + column);
  }
  int selectedCellCount() const override { return board_->SelectedSquare() != None ? 1 : 0; }
  QList<QAccessibleInterface*> selectedCells() const override {
    if (board_->SelectedSquare() == None) return {};
    return {child(CellIndex(*board_, board_->SelectedSquare()))};
  }
  QString columnDescription(int column) const override {
    // With White on top the leftmost column is file 8, otherwise file 1.
    return QString(QChar(FileLetter(board_->WhiteOnTop() ? 8 - column : column + 1)));
  }
  QString rowDescription(int row) const override {
    return QString::number(board_->WhiteOnTop() ? row + 1 : 8 - row);
  }
  int columnCount() const override { return 8; }
  int rowCount() const override { return 8; }

 private:
  TChessBrd* board_;
  mutable std::array<QAccessible::Id, kCells> ids_{};
};

// Recognises the board whatever class name Qt asks with (the board declares no meta-object).
QAccessibleInterface* BoardFactory(const QString&, QObject* object) {
  // A null result lets Qt go on to its other factories.
  if (auto* board = dynamic_cast<TChessBrd*>(object)) return new BoardAccessible(board);
  return nullptr;
}

}  // namespace

void TChessBrd::InstallAccessibility() {
  // A static local is initialised once, so the factory is installed once however many boards call
  // this.
  static const bool installed = [] {
    QAccessible::installFactory(BoardFactory);
    return true;
  }();
  (void)installed;
}

QString TChessBrd::CellName(int column, int row) const {
  const Square square = CellSquare(*this, row * 8 + column);
  const QString name = QString::fromStdString(SquareText(square));
  // An open chooser covers squares, so its choices are named before the pieces beneath. section
  // drops the colour: "black queen" becomes "queen".
  for (int choice : kChoices) {
    if (ChooserSquare(choice) == square)
      return name + ", promote to " + PieceName(LowerCase(kPromotionKinds[choice])).section(' ', 1);
  }
  const char piece = Board()[square];
  QString text = name + ", " + PieceName(piece);
  const Square source = MarkedSource();
  if (source == None) return text;
  if (square == source) return text + ", picked up";
  if (IsLegalMove(source, square)) text += piece == ' ' ? ", can move here" : ", can take";
  return text;
}

void TChessBrd::PressCell(int column, int row) {
  if (!isEnabled() || !clickToMove_) return;
  const Square square = CellSquare(*this, row * 8 + column);
  // While the chooser is open a press either picks a choice or closes it, and never reaches
  // ClickSquare.
  if (ChooserOpen()) {
    for (int choice : kChoices) {
      if (ChooserSquare(choice) == square) {
        Choose(choice);
        return;
      }
    }
    CloseChooser();
    return;
  }
  ClickSquare(square);
}

// The hook runs before Qt gets the event. Both callers build the event on the stack, so the hook
// must not keep the pointer.
void TChessBrd::SendAccessibleEvent(QAccessibleEvent* event) {
  if (OnAccessibleUpdate) OnAccessibleUpdate(event);
  QAccessible::updateAccessibility(event);
}

void TChessBrd::UpdateAccessibleCells() {
  std::vector<QString> names;
  names.reserve(kCells);
  for (int i = 0; i < kCells; ++i) names.push_back(CellName(i % 8, i / 8));
  // With no earlier list of the same size there is nothing to compare, so the names are only
  // stored. Later, a pawn leaving e2 turns "e2, white pawn" into "e2, empty" and sends one event
  // for that cell.
  if (accessibleNames_.size() == names.size()) {
    for (int i = 0; i < kCells; ++i) {
      if (names[i] == accessibleNames_[i]) continue;
      QAccessibleEvent event(this, QAccessible::NameChanged);
      event.setChild(i);
      SendAccessibleEvent(&event);
    }
  }
  accessibleNames_ = std::move(names);
}

void TChessBrd::NotifyAccessibleFocus() {
  if (!FocusShown()) return;
  QAccessibleEvent event(this, QAccessible::Focus);
  event.setChild(CellIndex(*this, focus_));
  SendAccessibleEvent(&event);
}
