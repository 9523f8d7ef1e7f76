#pragma once
// The game's message and input boxes: Qt's own, with the information icon
// on a message and "OK" and "Отмена" under a question, centred over the
// window they belong to (`owner`, nullptr for none).

#include <QInputDialog>
#include <QMessageBox>
#include <memory>

namespace delovar::qt {

std::unique_ptr<QMessageBox> messageBox(const QString& title, const QString& text, const QWidget* owner = nullptr);
std::unique_ptr<QInputDialog> inputBox(const QString& title, const QString& prompt, const QString& defaultAnswer,
                                       const QWidget* owner = nullptr);

}  // namespace delovar::qt
