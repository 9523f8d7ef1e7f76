#pragma once
// The widgets a form's controls become. Captions are fitted to their boxes
// (see caption_fit.h); a check box never ticks itself, the game does. The
// focus shows on every control that has it, however it came there.

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLine>
#include <QPushButton>
#include <QWidget>
#include <string>

#include "play/play.h"
#include "qt/caption_fit.h"

namespace delovar::qt {

// A push button whose caption wraps onto more lines when the button is tall
// enough, and is set in a smaller size only when it must be.
class CaptionButton : public QPushButton {
    Q_OBJECT

public:
    using QPushButton::QPushButton;
    // Lays the caption out again, as after a new font or size.
    void setCaption(const QString& caption);
    // The box the caption is laid out in, and how it is laid out there.
    QRect captionBox() const;
    const CaptionLayout& captionLayout() const { return layout_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // Enter presses a button as Space does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    CaptionLayout layout_;
};

// A check box without a caption. A click only reports itself: the game flips
// the value in the window's model, and the box then shows the model.
class ModelCheckBox : public QCheckBox {
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
    void paintEvent(QPaintEvent* event) override;
};

// A label whose caption is fitted to its box; short boxes hold one line.
class CaptionLabel : public QLabel {
public:
    explicit CaptionLabel(QWidget* parent);
    // The font a caption takes when it fits; set before the caption.
    void setBaseFont(const QFont& base) { base_ = base; }
    void setCaption(const QString& caption);
    int captionFlags() const { return flags_; }

private:
    QFont base_;
    int flags_ = 0;
};

// A read-only single-line text box, filled by the game. Its text takes the
// window's font when the box is tall enough for a border around it; a box
// too low for that goes without a border, and one lower still gets a
// smaller font. A text too long for the box is set smaller, not cut.
// It draws its text itself: nothing is ever typed into it, and a line edit
// costs ten times as much to make, which the main window's eighty boxes
// would add to the game's start. Tab reaches it, for screen readers.
class TextBox : public QWidget {
    Q_OBJECT

public:
    // A face-coloured box takes the window's colour and never a border.
    TextBox(bool faceColour, QWidget* parent);
    // Chooses the border and the font once the box has its place and font.
    void fitToBox();
    void setContents(const QString& text);
    const QString& text() const { return text_; }
    bool framed() const { return framed_; }
    // The room the text has inside the border and margins.
    QRectF textBox() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool faceColour_;
    bool framed_ = true;
    QFont lineFont_;  // the font that fits the box's height
    QString text_;
};

// A picture control: one of the game's drawings.
class PictureBox : public QWidget {
    Q_OBJECT

public:
    PictureBox(std::string picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string picture_;
};

// A line control, drawn over a transparent box around it.
class LineControl : public QWidget {
    Q_OBJECT

public:
    explicit LineControl(QWidget* parent);
    void setLine(QLine line);  // in its holder's coordinates

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLine line_;  // in the box's own coordinates
};

// Enter or Return alone (the keypad's Enter too): what presses a button.
bool isPlainEnter(const QKeyEvent& event);

// The widget for one control, placed in `parent` (its window or frame).
// Menus and their items are no widgets: nullptr.
QWidget* createControl(const FormControl& described, QWidget* parent);

// Places the control's widget by its twips at the present zoom, with its
// font, and fits its caption or text again.
void placeControl(QWidget* widget, const FormControl& described);

// Shows a caption or text from the game's model in the control's widget.
void showText(QWidget* widget, const FormControl& described, const QString& text);

// Qt wants "\n" between lines; the game's texts use "\r\n".
QString toDisplayText(const std::string& text);

}  // namespace delovar::qt
