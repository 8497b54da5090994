// Answers to the modal dialogs a window opens, as a person would give them, for the window's
// tests.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <gtest/gtest.h>

// Answers the modal dialogs the window opens, one action for each in turn, run once the dialog's
// own event loop is going; the text of each message box is kept.
class ModalAnswers {
 public:
  using Action = std::function<void(QWidget*)>;

  explicit ModalAnswers(std::initializer_list<Action> actions) : actions_(actions) {
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start();
  }
  int Unanswered() const { return static_cast<int>(actions_.size()); }
  QStringList texts;

  // Clicks the button that reads `text` (a message box's, a dialog's).
  static Action Press(const QString& text) {
    return [text](QWidget* dialog) {
      for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->text().remove('&') == text) return button->click();
      }
      ADD_FAILURE() << "no button " << text.toStdString();
      static_cast<QDialog*>(dialog)->reject();
    };
  }

 private:
  void Look() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog || dialog == answered_ || actions_.empty()) return;
    answered_ = dialog;
    if (const auto* box = qobject_cast<QMessageBox*>(dialog))
      texts << box->text() + '\n' + box->informativeText();
    const Action action = actions_.front();
    actions_.pop_front();
    action(dialog);
  }

  std::deque<Action> actions_;
  QPointer<QWidget> answered_;
  QTimer timer_;
};
