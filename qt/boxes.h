#pragma once
// The game's message, question and input boxes: Qt's own, with the
// information icon on a message, "Да" and "Нет" under a question, and "OK"
// and "Отмена" under an input box; each centred over the window it belongs
// to (`owner`, nullptr for none).

#include <QInputDialog>
#include <QMessageBox>
#include <memory>

namespace delovar::qt {

std::unique_ptr<QMessageBox> messageBox(const QString& title, const QString& text, const QWidget* owner = nullptr);
// "Да" and "Нет"; Esc and the close box are "Нет".
std::unique_ptr<QMessageBox> questionBox(const QString& title, const QString& text, const QWidget* owner = nullptr);
std::unique_ptr<QInputDialog> inputBox(const QString& title, const QString& prompt, const QString& defaultAnswer,
                                       const QWidget* owner = nullptr);

}  // namespace delovar::qt
