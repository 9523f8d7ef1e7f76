/*
 * Turns each described control into a Qt widget and later puts text into it. createControl picks
 * the widget class by kind, sets its pixel geometry and base font, and fits a one-line text box's
 * font to its height; showText then routes new text to whichever class that kind got. Buttons,
 * labels and single-line boxes shrink or wrap their font through fitCaption so a caption fits the
 * room it has. Fitting reads the widget's current size, so geometry and font must be set before
 * any caption or contents are given.
 */
#include "ui/qt/control_widgets.h"

#include <QFontMetricsF>
#include <QGroupBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <stdexcept>

#include "ui/qt/pictures/picture.h"
#include "ui/qt/twips.h"

namespace delovar::qt {
namespace {

// Room the button's bevel takes on each side.
constexpr int kBevelX = 3;
// Vertical bevel room, smaller than the horizontal.
constexpr int kBevelY = 2;
// A text box's border, and its margin beside the text (the text's line is
// centred in its height, with no margin there).
constexpr int kBorder = 1;
constexpr int kTextSideMargin = 2;

}  // namespace

// The caption's room is the button minus the bevel on every side.
QRect CaptionButton::captionBox() const { return rect().adjusted(kBevelX, kBevelY, -kBevelX, -kBevelY); }

void CaptionButton::setCaption(const QString& caption) {
    setText(caption);
    // The layout is computed from the button's size at the time of this call, so the size must be
    // final before the caption is set.
    layout_ = fitCaption(font(), caption, captionBox(), Qt::AlignCenter, true);
    update();
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The caption is cleared so the style draws only the bevel. The text is then drawn with the
    // fitted font and flags, which the style's own drawing would ignore.
    option.text.clear();  // the bevel only; the caption is laid out here
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setFont(layout_.font);
    style()->drawItemText(&painter, captionBox(), layout_.flags, palette(), isEnabled(), text(), QPalette::ButtonText);
}

CaptionLabel::CaptionLabel(const QFont& base, QWidget* parent) : QLabel(parent), base_(base) {
    setTextFormat(Qt::PlainText);
    setFont(base);
}

// A label counts as tall when it holds at least two lines of its base font: with 15-pixel lines, a
// height of 30 or more. Tall labels align to the top, others centre vertically. Fitting always
// starts from base_, not the current font, so an earlier shrink never compounds.
void CaptionLabel::setCaption(const QString& caption) {
    const bool tall = height() >= 2 * QFontMetricsF(base_).height();
    const int alignment = Qt::AlignLeft | (tall ? Qt::AlignTop : Qt::AlignVCenter);
    const CaptionLayout layout = fitCaption(base_, caption, contentsRect(), alignment, true);
    flags_ = layout.flags;
    setFont(layout.font);
    setAlignment(Qt::Alignment(alignment));
    setWordWrap(layout.flags & Qt::TextWordWrap);
    setText(caption);
}

TextBox::TextBox(bool faceColour, QWidget* parent) : QWidget(parent), faceColour_(faceColour) {
    setBackgroundRole(faceColour ? QPalette::Window : QPalette::Base);
    setAutoFillBackground(true);
}

void TextBox::fitToBox() {
    // The border is drawn only on a white box whose font line still fits inside two border pixels.
    // With a 16-pixel line, a height of 18 keeps the frame, while 17 drops it and gives the text
    // the whole height.
    framed_ = !faceColour_ && QFontMetrics(font()).height() <= height() - 2 * kBorder;
    const int border = framed_ ? kBorder : 0;
    setContentsMargins(border, border, border, border);
    // lineFont_ is the font fitted to the inner height. Each later setContents shrinks from it
    // rather than from the last text's font.
    lineFont_ = fitLineHeight(font(), height() - 2 * border);
    setFont(lineFont_);
}

QRectF TextBox::textBox() const { return QRectF(contentsRect()).adjusted(kTextSideMargin, 0, -kTextSideMargin, 0); }

void TextBox::setContents(const QString& text) {
    setFont(fitCaption(lineFont_, text, textBox(), Qt::AlignLeft | Qt::AlignVCenter, false).font);
    text_ = text;
    update();
}

void TextBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    // Should a text still be too long, its beginning shows.
    painter.drawText(textBox(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
    if (!framed_) return;
    painter.setPen(palette().color(QPalette::Mid));
    // The rect is cut by one pixel on the right and bottom because a one-pixel pen draws a rect
    // one pixel wider and taller than its size, and would fall outside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

PictureBox::PictureBox(std::string picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintPicture(painter, picture_, rect());
}

LineControl::LineControl(QLine line, QWidget* parent) : QWidget(parent) {
    // The box is normalised so lines drawn up or left work, then widened by one so a horizontal or
    // vertical line has nonzero size. For example, (100,50)-(20,50) gives a box at (20,50) of
    // 81×1, and the line becomes (80,0)-(0,0) inside it.
    const QRect box = QRect(line.p1(), line.p2()).normalized().adjusted(0, 0, 1, 1);
    setGeometry(box);
    line_ = line.translated(-box.topLeft());
    // The line lets mouse events through, so it never takes hovers or clicks from the controls
    // under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(line_);
}

QWidget* createControl(const ControlSpec& described, QWidget* parent) {
    // Lines take their geometry from the line itself, not from a rect, and need no font.
    if (described.kind == ControlKind::Line) return new LineControl(lineToPixels(described.place), parent);

    QFont base = parent->font();
    // A control's own point size, when positive, overrides the parent's font.
    if (described.fontPoints > 0) base.setPointSizeF(described.fontPoints);
    QWidget* widget = nullptr;
    TextBox* textBox = nullptr;
    switch (described.kind) {
        case ControlKind::Button:
            widget = new CaptionButton(parent);
            break;
        case ControlKind::CheckBox:
            widget = new ModelCheckBox(parent);
            break;
        case ControlKind::TextBox:
            if (described.multiLine) {
                auto* text = new QPlainTextEdit(parent);
                text->setReadOnly(true);
                text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);  // lines wrap at the box
                widget = text;
            } else {
                widget = textBox = new TextBox(described.faceColour, parent);
            }
            break;
        case ControlKind::Label:
            widget = new CaptionLabel(base, parent);
            break;
        case ControlKind::Frame:
            widget = new QGroupBox(parent);
            break;
        case ControlKind::Picture:
            widget = new PictureBox(described.picture, parent);
            break;
        case ControlKind::Line:
            break;
    }
    // Any kind the switch does not make a widget for, Line included, ends here with a logic_error.
    if (!widget) throw std::logic_error("no widget for control " + described.name);
    widget->setGeometry(toPixels(described.place));
    widget->setFont(base);
    // fitToBox runs only after geometry and font are set, since it reads both.
    if (textBox) textBox->fitToBox();
    return widget;
}

QString toDisplayText(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void showText(QWidget* widget, const ControlSpec& described, const QString& text) {
    switch (described.kind) {
        case ControlKind::Button:
            // Each case compares before setting, because showModel sends every control's text on
            // each refresh. Unchanged text then costs no relayout or repaint. The static_casts
            // rely on createControl having made exactly this class for this kind.
            if (auto* button = static_cast<CaptionButton*>(widget); button->text() != text) button->setCaption(text);
            break;
        case ControlKind::Label:
            if (auto* label = static_cast<CaptionLabel*>(widget); label->text() != text) label->setCaption(text);
            break;
        case ControlKind::TextBox:
            if (described.multiLine) {
                if (auto* box = static_cast<QPlainTextEdit*>(widget); box->toPlainText() != text)
                    box->setPlainText(text);
            } else if (auto* box = static_cast<TextBox*>(widget); box->text() != text) {
                box->setContents(text);
            }
            break;
        case ControlKind::Frame:
            static_cast<QGroupBox*>(widget)->setTitle(text);
            break;
        case ControlKind::CheckBox:  // no caption: the asset's button beside it names it
        case ControlKind::Picture:
        case ControlKind::Line:
            break;
    }
}

}  // namespace delovar::qt
