/*
 * Asks for a saved game's name, which can be typed, picked from a list or found with the file
 * dialog. The constructor makes a line edit when saving, or an editable combo box of the offered
 * games when loading. Every other method works on whichever of the two exists. browse() turns a
 * file picked in the dialog into the answer through setAnswer(), stripping the extension.
 */
#include "qt/file_name_box.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/translations.h"

namespace delovar::qt {
namespace {

// The saved games' extension, with its dot; browse() builds the filter, the default suffix and the
// trimmed answer from it.
constexpr auto kExtension = ".kpx";

QString fromUtf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

FileNameBox::FileNameBox(const QString& title, const QString& prompt, const QString& defaultAnswer,
                         const FileChoice& choice, QWidget* parent)
    : QDialog(parent),
      choice_(choice),
      prompt_(new QLabel(prompt, this)),
      browse_(new QPushButton(QStringLiteral("Обзор…"), this)) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(prompt_);

    auto* row = new QHBoxLayout;
    QWidget* field = nullptr;
    // Exactly one of text_ and list_ is made here; answer(), setAnswer() and offered() test which
    // one.
    if (choice.saving) {
        text_ = new QLineEdit(defaultAnswer, this);
        field = text_;
    } else {
        list_ = new QComboBox(this);
        list_->setEditable(true);
        // A typed name is not added to the list, so offered() returns only the names the game
        // gave.
        list_->setInsertPolicy(QComboBox::NoInsert);
        // Completing inline would turn a typed name into a longer one offered
        // ("игра" into "игра2") and load the wrong game: matches are only shown.
        list_->completer()->setCompletionMode(QCompleter::PopupCompletion);
        for (const std::string& offered : choice.offered) list_->addItem(fromUtf8(offered));
        list_->setCurrentText(defaultAnswer);
        field = list_;
    }
    field->setObjectName(QStringLiteral("name"));
    field->setMinimumWidth(fontMetrics().averageCharWidth() * 36);
    prompt_->setBuddy(field);
    row->addWidget(field, 1);
    browse_->setObjectName(QStringLiteral("browse"));
    // Not auto-default, so Enter in the name field triggers OK and does not open the file dialog.
    browse_->setAutoDefault(false);
    browse_->setToolTip(QStringLiteral("Выбрать файл в папке сохранённых игр"));
    connect(browse_, &QPushButton::clicked, this, &FileNameBox::browse);
    row->addWidget(browse_);
    layout->addLayout(row);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    field->setFocus();
}

QString FileNameBox::prompt() const { return prompt_->text(); }

QString FileNameBox::answer() const { return text_ ? text_->text() : list_->currentText(); }

void FileNameBox::setAnswer(const QString& answer) {
    if (text_)
        text_->setText(answer);
    else
        list_->setCurrentText(answer);
}

QStringList FileNameBox::offered() const {
    QStringList items;
    // The null check makes the save box, which has no list, return an empty list.
    for (int i = 0; list_ && i < list_->count(); ++i) items << list_->itemText(i);
    return items;
}

// The file chosen becomes the answer: its path without ".kpx", which the game adds.
void FileNameBox::browse() {
    needQtTranslations();  // Qt's own dialog, in Russian
    QFileDialog dialog(this, windowTitle(), fromUtf8(choice_.folder),
                       QStringLiteral("Сохранённые игры (*%1);;Все файлы (*)").arg(kExtension));
    dialog.setAcceptMode(choice_.saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(choice_.saving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The suffix without its dot, "kpx"; the dialog adds it to a name typed without one.
    dialog.setDefaultSuffix(QString(kExtension).mid(1));
    // Cancelling, or a dialog with nothing selected, leaves the answer as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    QString path = QDir::cleanPath(dialog.selectedFiles().constFirst());
    // The check is case-sensitive: "/x/saves/game.kpx" becomes "/x/saves/game", while "GAME.KPX"
    // stays whole.
    if (path.endsWith(kExtension)) path.chop(static_cast<int>(qstrlen(kExtension)));
    setAnswer(path);
}

}  // namespace delovar::qt
