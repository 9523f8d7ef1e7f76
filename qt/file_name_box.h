#pragma once
// The save and load boxes: the question's title and prompt over the name's
// text, an editable list of saved games in the load box, a button beside
// the text that opens the desktop's file dialog in saves/, and "OK" and
// "Отмена". The answer is a name as the game takes it: without ".kpx".

#include <QDialog>

#include "play/play.h"

class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace delovar::qt {

class FileNameBox : public QDialog {
    Q_OBJECT

public:
    FileNameBox(const QString& title, const QString& prompt, const QString& defaultAnswer, const FileChoice& choice,
                QWidget* parent = nullptr);

    QString prompt() const;
    QString answer() const;
    void setAnswer(const QString& answer);
    // The saved games offered (the load box's list; empty in the save box).
    QStringList offered() const;
    QPushButton* browseButton() const { return browse_; }

private:
    void browse();

    FileChoice choice_;
    QLabel* prompt_;
    QComboBox* list_ = nullptr;  // the load box
    QLineEdit* text_ = nullptr;  // the save box
    QPushButton* browse_;
};

}  // namespace delovar::qt
