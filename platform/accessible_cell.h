// TAccessibleCell: what every cell of a table painted by one widget tells a screen reader the
// same way: a leaf of the table (no children, no object of its own), one row and column wide,
// with no headers, pressed through its action. A cell names, places and presses itself.
// TAccessibleCellTable: the table itself, the painting widget's interface, whose cells are
// chosen by pressing them, never by selecting rows or columns.
//
// Contract:
// - Owner is the widget that paints the table and answers for it (its accessible interface is
//   the table). The cell holds it weakly: once the owner is gone the cell is invalid and says
//   nothing.
// - The derived class gives text, rect, isSelected, columnIndex, rowIndex, actionNames and
//   doAction; state() gives what the owner says of all its cells (disabled, hidden, selectable,
//   selected), and a derived class may add to it.
// - A TAccessibleCellTable gives its cells (child, childCount, indexOfChild, cellAt ...) and the
//   cells selected; rows and columns are never selected through it.
#pragma once

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleTableCellInterface>
#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QPointer>

template <typename Owner>
class TAccessibleCell : public QAccessibleInterface,
                        public QAccessibleTableCellInterface,
                        public QAccessibleActionInterface {
 public:
  explicit TAccessibleCell(Owner* owner) : owner_(owner) {}

  bool isValid() const override { return !owner_.isNull(); }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(owner_.data());
  }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  QAccessible::Role role() const override { return QAccessible::Cell; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!owner_) return state;
    state.selectable = true;
    state.selected = isSelected();
    state.disabled = !owner_->isEnabled();
    state.invisible = !owner_->isVisible();
    return state;
  }
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableCellInterface)
      return static_cast<QAccessibleTableCellInterface*>(this);
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
  QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
  int columnExtent() const override { return 1; }
  int rowExtent() const override { return 1; }
  QAccessibleInterface* table() const override { return parent(); }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 protected:
  QPointer<Owner> owner_;
};

class TAccessibleCellTable : public QAccessibleWidget, public QAccessibleTableInterface {
 public:
  TAccessibleCellTable(QWidget* widget, const QString& name = QString())
      : QAccessibleWidget(widget, QAccessible::Table, name) {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TableInterface) return static_cast<QAccessibleTableInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }
  QAccessibleInterface* caption() const override { return nullptr; }
  QAccessibleInterface* summary() const override { return nullptr; }
  int selectedColumnCount() const override { return 0; }
  int selectedRowCount() const override { return 0; }
  QList<int> selectedColumns() const override { return {}; }
  QList<int> selectedRows() const override { return {}; }
  bool isColumnSelected(int) const override { return false; }
  bool isRowSelected(int) const override { return false; }
  bool selectRow(int) override { return false; }
  bool selectColumn(int) override { return false; }
  bool unselectRow(int) override { return false; }
  bool unselectColumn(int) override { return false; }
  void modelChange(QAccessibleTableModelChangeEvent*) override {}
};
