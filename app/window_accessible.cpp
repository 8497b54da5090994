#include "app/window_accessible.h"

#include <QAccessibleWidget>
#include <QWidget>

#include "app/active_area.h"
#include "app/spoken_status.h"

namespace {

constexpr const char* kRoleProperty = "brenvikAccessibleRole";
constexpr const char* kNameProperty = "brenvikAccessibleName";
constexpr const char* kHiddenProperty = "brenvikHiddenFromScreenReaders";

class ActiveAreaAccessible final : public QAccessibleWidget {
 public:
  explicit ActiveAreaAccessible(TActiveArea* area)
      : QAccessibleWidget(area, QAccessible::Button) {}

  TActiveArea* Area() const { return static_cast<TActiveArea*>(widget()); }

  QAccessible::Role role() const override {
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
    if (Area()->isEnabled()) names << pressAction();
    return names + QAccessibleWidget::actionNames();
  }
  void doAction(const QString& action) override {
    if (action == pressAction())
      Area()->Press();
    else
      QAccessibleWidget::doAction(action);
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
    if (t == QAccessible::Name) return widget()->property(kNameProperty).toString();
    return QAccessibleWidget::text(t);
  }
  int childCount() const override { return int(Shown().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> children = Shown();
    if (index < 0 || index >= children.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(children[index]);
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    if (!child || !child->object()) return -1;
    return int(Shown().indexOf(qobject_cast<QWidget*>(child->object())));
  }

 private:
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

QAccessibleInterface* WindowFactory(const QString&, QObject* object) {
  if (auto* area = qobject_cast<TActiveArea*>(object)) return new ActiveAreaAccessible(area);
  if (auto* status = qobject_cast<TSpokenStatus*>(object))
    return new SpokenStatusAccessible(status);
  auto* widget = qobject_cast<QWidget*>(object);
  if (!widget) return nullptr;
  const QVariant role = widget->property(kRoleProperty);
  if (!role.isValid()) return nullptr;
  return new ContainerAccessible(widget, static_cast<QAccessible::Role>(role.toInt()));
}

}  // namespace

void InstallWindowAccessibility() {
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
  element->setProperty(kHiddenProperty, true);
}
