/*
 * Answers Qt's requests for accessibility interfaces. WindowFactory picks an adapter by the
 * object's type or, for other widgets, by the role property that SetAccessibleRole() stored. The
 * adapters keep no copy of names or states but ask the widget at each call. Hiding works from the
 * parent's side: the mark is a property on the child, and ContainerAccessible skips children that
 * carry it. The move list's rows are not widgets, so MoveTableAccessible makes, registers and
 * deletes their interfaces itself.
 */
#include "app/window_accessible.h"

#include <vector>

#include <QAccessibleWidget>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

#include "app/active_area.h"
#include "app/move_table.h"
#include "app/spoken_status.h"
#include "platform/accessible_cell.h"

namespace {

// These dynamic properties carry what the setters at the end of the file were given to the factory
// and to ContainerAccessible, so both sides must use the same keys.
constexpr const char* kRoleProperty = "brenvikAccessibleRole";
constexpr const char* kNameProperty = "brenvikAccessibleName";
constexpr const char* kHiddenProperty = "brenvikHiddenFromScreenReaders";

class ActiveAreaAccessible final : public QAccessibleWidget {
 public:
  explicit ActiveAreaAccessible(TActiveArea* area) : QAccessibleWidget(area, QAccessible::Button) {}

  TActiveArea* Area() const { return static_cast<TActiveArea*>(widget()); }

  QAccessible::Role role() const override {
    // Asked anew each time, so this answer replaces the fixed Button role passed to the base
    // class.
    return Area()->Checkable() ? QAccessible::RadioButton : QAccessible::Button;
  }
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return Area()->Name();
    if (t == QAccessible::Description) return Area()->Description();
    return QAccessibleWidget::text(t);
  }
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (Area()->Checkable()) {
      state.checkable = true;
      state.checked = Area()->Checked();
    }
    return state;
  }
  QStringList actionNames() const override {
    QStringList names;
    // A disabled area offers no press, but keeps the actions of the base class, such as setting
    // focus.
    if (Area()->isEnabled()) names << pressAction();
    return names + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action != pressAction()) return QAccessibleWidget::doAction(action);
    // Posted: a press that opens a dialog would hold the screen reader's call in the dialog's
    // event loop until the dialog closed. The call returns at once and the press follows, with
    // the entry taking it only if it still can.
    QMetaObject::invokeMethod(
        Area(),
        [area = QPointer<TActiveArea>(Area())] {
          // The QPointer turns null if the area is deleted before the queued call runs.
          if (area) area->Press();
        },
        Qt::QueuedConnection);
  }
  QStringList keyBindingsForAction(const QString& action) const override {
    if (action == pressAction()) return {QStringLiteral("Space")};
    return QAccessibleWidget::keyBindingsForAction(action);
  }
};

// A container whose hidden children are left out.
class ContainerAccessible final : public QAccessibleWidget {
 public:
  ContainerAccessible(QWidget* container, QAccessible::Role role)
      : QAccessibleWidget(container, role) {}

  QString text(QAccessible::Text t) const override {
    const QString name = widget()->property(kNameProperty).toString();
    if (t == QAccessible::Name && !name.isEmpty()) return name;
    return QAccessibleWidget::text(t);
  }
  // Count, child and index all go through Shown(), so they agree. With children A, B (marked
  // hidden) and C, the count is 2, child(1) is C, and indexOfChild() gives 1 for C and -1 for B.
  int childCount() const override { return int(Shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = Shown();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child || !child->object()) return -1;
    // An object that is no widget casts to null, which Shown() never holds, so the answer is -1.
    return int(Shown().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
  // Only the mark counts: a child made invisible with hide() is still listed. Dialogs and other
  // top-level windows parented here are left out, as they are not part of the container's content.
  QList<QWidget*> Shown() const {
    QList<QWidget*> shown;
    for (QObject* object : widget()->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (child && !child->isWindow() && !child->property(kHiddenProperty).toBool())
        shown.append(child);
    }
    return shown;
  }
};

class SpokenStatusAccessible final : public QAccessibleWidget {
 public:
  explicit SpokenStatusAccessible(TSpokenStatus* status)
      : QAccessibleWidget(status, QAccessible::StatusBar) {}
  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<TSpokenStatus*>(widget())->Text();
    return QAccessibleWidget::text(t);
  }
};

class MoveTableAccessible;

// One row of the move list, its movetext as its name.
class MoveRowAccessible final : public TAccessibleCell<TMoveTable> {
 public:
  MoveRowAccessible(TMoveTable* list, int row) : TAccessibleCell(list), row_(row) {}

  QString text(QAccessible::Text t) const override {
    if (!owner_ || t != QAccessible::Name) return {};
    // value() gives an empty text instead of failing if the list has become shorter than this row.
    return owner_->RowTexts().value(row_);
  }
  QRect rect() const override {
    if (!owner_) return {};
    // Uniting the first and last cells also covers what lies between them. The result is moved to
    // global coordinates because accessibility rectangles are in screen pixels.
    const QRect row = owner_->CellRect(row_, TMoveTable::NumberColumn)
                          .united(owner_->CellRect(row_, TMoveTable::BlackColumn));
    return QRect(owner_->mapToGlobal(row.topLeft()), row.size());
  }

  bool isSelected() const override {
    // A negative mark means that no row is selected, whatever HalfMoveAt() returns for a cell.
    if (!owner_ || owner_->Marked() < 0) return false;
    const int marked = owner_->Marked();
    // A row holds two half-moves, and either one being marked selects the whole row.
    return owner_->HalfMoveAt(row_, TMoveTable::WhiteColumn) == marked ||
           owner_->HalfMoveAt(row_, TMoveTable::BlackColumn) == marked;
  }
  int columnIndex() const override { return 0; }
  int rowIndex() const override { return row_; }

  QStringList actionNames() const override {
    if (!owner_ || !owner_->isEnabled()) return {};
    return {pressAction()};
  }
  void doAction(const QString& action) override {
    if (action == pressAction() && owner_) owner_->PressRow(row_);
  }

 private:
  int row_;
};

// The move list as a table of one column, a row per move.
class MoveTableAccessible final : public TAccessibleCellTable {
 public:
  explicit MoveTableAccessible(TMoveTable* list) : TAccessibleCellTable(list), list_(list) {}
  ~MoveTableAccessible() override {
    // The row interfaces are registered with QAccessible, which owns them, so they must be deleted
    // through it by id.
    for (QAccessible::Id id : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  int childCount() const override { return list_->RowCount(); }
  // Interfaces are made on demand and ids_[i] always belongs to row i, so gaps are filled first:
  // with two ids, child(4) makes rows 2, 3 and 4. Ids are not dropped when the list gets shorter;
  // a row that comes back reuses its interface.
  QAccessibleInterface* child(int index) const override {
    if (index < 0 || index >= list_->RowCount()) return nullptr;
    while (int(ids_.size()) <= index) {
      ids_.push_back(
          QAccessible::registerAccessibleInterface(new MoveRowAccessible(list_, int(ids_.size()))));
    }
    return QAccessible::accessibleInterface(ids_[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    for (std::size_t i = 0; i < ids_.size(); ++i)
      if (QAccessible::accessibleInterface(ids_[i]) == child)
        return int(i) < list_->RowCount() ? int(i) : -1;
    return -1;
  }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QAccessibleInterface* cellAt(int row, int column) const override {
    return column == 0 ? child(row) : nullptr;
  }
  int selectedCellCount() const override { return int(selectedCells().size()); }
  QList<QAccessibleInterface*> selectedCells() const override {
    QList<QAccessibleInterface*> cells;
    for (int row = 0; row < list_->RowCount(); ++row) {
      // Never null, since row is below RowCount(); this walk makes the interfaces of rows not
      // asked for before.
      QAccessibleInterface* cell = child(row);
      if (cell->tableCellInterface()->isSelected()) cells << cell;
    }
    return cells;
  }
  QString columnDescription(int) const override { return QStringLiteral("Moves"); }
  // Rows count from 0 in the interface but from 1 when spoken.
  QString rowDescription(int row) const override { return QString::number(row + 1); }
  int columnCount() const override { return 1; }
  int rowCount() const override { return list_->RowCount(); }

 private:
  TMoveTable* list_;
  mutable std::vector<QAccessible::Id> ids_;
};

// The specific types are tested first, so a role set on one of them does not replace its own
// adapter. Null leaves the object to Qt's other factories and its defaults.
QAccessibleInterface* WindowFactory(const QString&, QObject* object) {
  if (auto* list = qobject_cast<TMoveTable*>(object)) return new MoveTableAccessible(list);
  if (auto* area = qobject_cast<TActiveArea*>(object)) return new ActiveAreaAccessible(area);
  if (auto* status = qobject_cast<TSpokenStatus*>(object))
    return new SpokenStatusAccessible(status);
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  const QVariant role = widget->property(kRoleProperty);
  if (!role.isValid()) return nullptr;
  // The role is fixed when the interface is made, while the name and the hidden marks are read at
  // each request. Set the role before the first request.
  return new ContainerAccessible(widget, static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void InstallWindowAccessibility() {
  // A static local is initialised on the first call only, so repeated calls register nothing more.
  static const bool installed = [] {
    QAccessible::installFactory(WindowFactory);
    return true;
  }();
  (void)installed;
}

void SetAccessibleRole(QWidget* container, QAccessible::Role role, const QString& name) {
  container->setProperty(kRoleProperty, int(role));
  container->setProperty(kNameProperty, name);
}

void HideFromScreenReaders(QWidget* element) {
  // May be set before or after the parent gets its role, as Shown() reads it each time.
  element->setProperty(kHiddenProperty, true);
}
