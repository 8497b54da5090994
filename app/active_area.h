// TActiveArea: a transparent rectangle over a painted entry of the window, which takes the mouse
// clicks inside it and is the entry's control for the keyboard and for screen readers.
//
// Contract:
// - It draws nothing but, while it has the keyboard focus, a frame in the window's gold along
//   its edges: whatever lies below it shows through.
// - A left-button press inside it is taken (siblings below it never see it); releasing the
//   button inside it emits clicked(). With no receiver it only shields what lies below.
// - Press() does what a click does: clicked(), when the area is enabled and shown. Enter,
//   Return and Space press it while it has the focus; with SetStepKeys(true), Left and Right
//   emit stepped(-1) and stepped(1) (an entry that steps through values); other keys go on to
//   its parent. It takes
//   the focus by Tab only (a click leaves the focus where it was), unless SetFocusable(false).
// - The mouse pointer keeps the parent's shape (the ordinary arrow).
// - Screen readers see it as a push button named Name() (the painted words) whose first action
//   is Press, or, once SetCheckable(true), as a radio button that tells Checked(). A disabled or
//   hidden area says so. The interface is made only when a screen reader asks
//   (window_accessible.h); with none listening, changing the name or the state costs nothing
//   beyond storing it.
#pragma once

#include <QString>
#include <QWidget>

class TActiveArea final : public QWidget {
  Q_OBJECT

 public:
  TActiveArea(QWidget* parent, const QRect& rect, const QString& name = {});

  const QString& Name() const { return name_; }
  void SetName(const QString& name);
  // Where the entry leads, for entries that leave the game (a web page); "" for none.
  const QString& Description() const { return description_; }
  void SetDescription(const QString& description) { description_ = description; }
  bool Checkable() const { return checkable_; }
  void SetCheckable(bool checkable) { checkable_ = checkable; }
  bool Checked() const { return checked_; }
  void SetChecked(bool checked);
  void SetFocusable(bool focusable);
  void SetStepKeys(bool on) { stepKeys_ = on; }

  void Press();

 signals:
  void clicked();
  void stepped(int direction);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QString name_;
  QString description_;
  bool checkable_ = false;
  bool checked_ = false;
  bool stepKeys_ = false;
};
