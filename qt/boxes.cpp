/*
 * Builds the game's message, question and input boxes as Qt dialogs owned by the caller, each
 * placed over its owner before it is returned; the caller shows it and decides how long it lives.
 */
#include "qt/boxes.h"

#include <QPushButton>

#include "qt/box_placement.h"

namespace delovar::qt {

std::unique_ptr<QMessageBox> messageBox(const QString& title, const QString& text, const QWidget* owner) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Information, title, text, QMessageBox::Ok);
    placeOverOwner(*box, owner);
    return box;
}

std::unique_ptr<QMessageBox> questionBox(const QString& title, const QString& text, const QWidget* owner) {
    auto box = std::make_unique<QMessageBox>(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No);
    box->button(QMessageBox::Yes)->setText(QStringLiteral("Да"));
    box->button(QMessageBox::No)->setText(QStringLiteral("Нет"));
    // No is both the default and the escape button, so Enter on an untouched box and Esc both
    // answer No.
    box->setDefaultButton(QMessageBox::No);
    box->setEscapeButton(QMessageBox::No);
    placeOverOwner(*box, owner);
    return box;
}

std::unique_ptr<QInputDialog> inputBox(const QString& title, const QString& prompt, const QString& defaultAnswer,
                                       const QWidget* owner) {
    auto box = std::make_unique<QInputDialog>();
    // Placement holds for every later showing, so it can come before the title and text are set.
    placeOverOwner(*box, owner);
    box->setInputMode(QInputDialog::TextInput);
    box->setWindowTitle(title);
    box->setLabelText(prompt);
    box->setTextValue(defaultAnswer);
    box->setCancelButtonText(QStringLiteral("Отмена"));  // the game speaks Russian throughout
    return box;
}

}  // namespace delovar::qt
