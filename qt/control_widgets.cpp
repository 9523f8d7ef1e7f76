/*
 * Qt widgets for the controls a form describes: buttons, check boxes, labels and one-line text
 * boxes that fit their text to their box, pictures and lines, most drawing a thick focus frame.
 * createControl builds the widget for a FormControl's kind and placeControl gives it geometry and
 * font; showText later sets its text. Fitting reads the widget's present size and font, so
 * placeControl sets both before refitting any caption already there, and each text change refits
 * through setCaption or setContents.
 */
#include "qt/control_widgets.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <cmath>

#include "qt/looks.h"
#include "qt/pictures/picture.h"
#include "qt/twips.h"
#include "qt/zoom.h"

namespace delovar::qt {
namespace {

// Room the button's bevel takes on each side.
constexpr int kBevelX = 3;
constexpr int kBevelY = 2;
// A text box's border, and its margin beside the text (the text's line is
// centred in its height, with no margin there).
constexpr int kBorder = 1;
constexpr int kTextSideMargin = 2;

// The style draws the focus only once it has moved by the keyboard; the
// game's controls show it always.
void showFocus(QStyleOption& option) {
    if (option.state & QStyle::State_HasFocus) option.state |= QStyle::State_KeyboardFocusChange;
}

// The style's own focus is a faint line, lost on a bevel; the game's is a
// frame in the highlight colour, as thick as the zoom draws two pixels.
void paintFocusFrame(QPainter& painter, const QWidget& widget, const QRect& box) {
    if (!widget.hasFocus()) return;
    // At least two pixels, rounded to a whole number so the frame's edges fall on pixel
    // boundaries.
    const double width = std::max(2.0, std::round(zoomed(2)));
    painter.save();
    // Antialiasing is off so the frame keeps hard edges.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(
        QPen(widget.palette().color(QPalette::Highlight), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // A pen is centred on its path, so the rect is inset by half the width to keep the whole frame
    // inside box.
    painter.drawRect(QRectF(box).adjusted(width / 2, width / 2, -width / 2, -width / 2));
    painter.restore();
}

}  // namespace

// The caption's area: the widget less the bevel on each side.
QRect CaptionButton::captionBox() const { return rect().adjusted(kBevelX, kBevelY, -kBevelX, -kBevelY); }

void CaptionButton::setCaption(const QString& caption) {
    setText(caption);
    // The fitted font and flags are kept in layout_ for paintEvent; they hold for the size at this
    // call, which is why placeControl calls setCaption again after setting geometry.
    layout_ = fitCaption(font(), caption, captionBox(), Qt::AlignCenter, true);
    update();
}

// Return or Enter with no modifier but the keypad one, so the keypad's Enter counts while
// Shift+Enter or Ctrl+Enter do not.
bool isPlainEnter(const QKeyEvent& event) {
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enter && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

void CaptionButton::keyPressEvent(QKeyEvent* event) {
    // Plain Enter clicks the button; every other key keeps QPushButton's handling.
    if (isPlainEnter(*event)) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    showFocus(option);
    option.text.clear();  // the bevel only; the caption is laid out here
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setFont(layout_.font);
    // Passing isEnabled() lets the style draw a disabled caption in its disabled colour.
    style()->drawItemText(&painter, captionBox(), layout_.flags, palette(), isEnabled(), text(), QPalette::ButtonText);
    // The focus frame goes last, over bevel and caption.
    paintFocusFrame(painter, *this, rect());
}

void ModelCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    showFocus(option);
    painter.drawControl(QStyle::CE_CheckBox, option);
    paintFocusFrame(painter, *this, rect());
}

CaptionLabel::CaptionLabel(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

void CaptionLabel::setCaption(const QString& caption) {
    // A label at least two base-font lines tall puts its text at the top; a lower one centres it
    // vertically.
    const bool tall = height() >= 2 * QFontMetricsF(base_).height();
    const int alignment = Qt::AlignLeft | (tall ? Qt::AlignTop : Qt::AlignVCenter);
    // Fitting starts from base_, not the present font, so a font shrunk for one long caption does
    // not stay small for the next.
    const CaptionLayout layout = fitCaption(base_, caption, contentsRect(), alignment, true);
    flags_ = layout.flags;
    setFont(layout.font);
    setAlignment(Qt::Alignment(alignment));
    // Word wrap follows whatever flags fitCaption chose.
    setWordWrap(layout.flags & Qt::TextWordWrap);
    setText(caption);
}

TextBox::TextBox(bool faceColour, QWidget* parent) : QWidget(parent), faceColour_(faceColour) {
    // A face-coloured box takes the window's background and never gets a border (see fitToBox);
    // the others take the base colour.
    setBackgroundRole(faceColour ? QPalette::Window : QPalette::Base);
    setAutoFillBackground(true);
    // Tab focus only: a click does not focus the box.
    setFocusPolicy(Qt::TabFocus);
}

void TextBox::fitToBox() {
    // The border is drawn only when the font's line fits inside it; a box too low for both drops
    // it and gives its whole height to the text.
    framed_ = !faceColour_ && QFontMetrics(font()).height() <= height() - 2 * kBorder;
    const int border = framed_ ? kBorder : 0;
    setContentsMargins(border, border, border, border);
    // lineFont_ is the font fitted to the inner height, and every later setContents starts from
    // it.
    lineFont_ = fitLineHeight(font(), height() - 2 * border);
    setFont(lineFont_);
}

QRectF TextBox::textBox() const { return QRectF(contentsRect()).adjusted(kTextSideMargin, 0, -kTextSideMargin, 0); }

void TextBox::setContents(const QString& text) {
    // Each text is fitted from lineFont_, so a long text that shrank the font does not leave it
    // shrunk for a shorter one.
    setFont(fitCaption(lineFont_, text, textBox(), Qt::AlignLeft | Qt::AlignVCenter, false).font);
    // Assistive tools hear of a change only when the text differs and accessibility is active; the
    // event carries the old and new text from position 0.
    if (text_ != text && QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, text_, text);
        QAccessible::updateAccessibility(&changed);
    }
    text_ = text;
    update();
}

void TextBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    // Should a text still be too long, its beginning shows.
    painter.drawText(textBox(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text_);
    if (framed_) {
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    paintFocusFrame(painter, *this, rect());
}

PictureBox::PictureBox(std::string picture, QWidget* parent) : QWidget(parent), picture_(std::move(picture)) {}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintPicture(painter, picture_, rect());
}

// It lets the mouse through, so clicks reach whatever lies beneath the line's box.
LineControl::LineControl(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void LineControl::setLine(QLine line) {
    // For a line from (30,20) to (10,20), the normalized box runs from (10,20) to (30,20), grows
    // by one pixel right and down, and the stored line runs from (20,0) to (0,0) in the widget's
    // own coordinates.
    const QRect box = QRect(line.p1(), line.p2()).normalized().adjusted(0, 0, 1, 1);
    setGeometry(box);
    line_ = line.translated(-box.topLeft());
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawLine(line_);
}

// Menus and menu items return nullptr and are not placed; every other kind is placed at once.
QWidget* createControl(const FormControl& described, QWidget* parent) {
    QWidget* widget = nullptr;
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
                // Tab moves focus on instead of typing, as in the other controls.
                text->setTabChangesFocus(true);
                widget = text;
            } else {
                widget = new TextBox(described.faceColour, parent);
            }
            break;
        case ControlKind::Label:
            widget = new CaptionLabel(parent);
            break;
        case ControlKind::Frame:
            widget = new QGroupBox(parent);
            break;
        case ControlKind::Picture:
            widget = new PictureBox(described.picture, parent);
            break;
        case ControlKind::Line:
            widget = new LineControl(parent);
            break;
        case ControlKind::Menu:
        case ControlKind::MenuItem:
            return nullptr;
    }
    placeControl(widget, described);
    return widget;
}

void placeControl(QWidget* widget, const FormControl& described) {
    // A line takes its geometry from its end points and gets no font.
    if (auto* line = dynamic_cast<LineControl*>(widget)) {
        line->setLine(lineToPixels(described.place));
        return;
    }
    // A fontPoints of zero or less means the window's default size.
    const QFont base = windowFont(described.fontPoints > 0 ? described.fontPoints : kWindowFontPoints);
    widget->setGeometry(toPixels(described.place));
    if (widget->font() != base) widget->setFont(base);  // most have it from their holder already: setting it costs
    // A caption is fitted once there is one: a new control gets its own from the model.
    if (auto* button = dynamic_cast<CaptionButton*>(widget)) {
        // A caption already set is refitted to the new geometry and font; a new control has none
        // yet.
        if (!button->text().isEmpty()) button->setCaption(button->text());
    } else if (auto* label = dynamic_cast<CaptionLabel*>(widget)) {
        label->setBaseFont(base);
        if (!label->text().isEmpty()) label->setCaption(label->text());
    } else if (auto* box = dynamic_cast<TextBox*>(widget)) {
        // fitToBox runs first because setContents starts from the font it sets.
        box->fitToBox();
        if (!box->text().isEmpty()) box->setContents(box->text());
    }
}

QString toDisplayText(const std::string& text) {
    // CR LF pairs become LF, so each line break shows as one break.
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void showText(QWidget* widget, const FormControl& described, const QString& text) {
    // The widget is taken to be the type createControl makes for this kind; each setter runs only
    // when the text differs, sparing a refit, while a frame's title is set every time.
    switch (described.kind) {
        case ControlKind::Button:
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
        case ControlKind::Menu:  // no widgets: the window shows them
        case ControlKind::MenuItem:
            break;
    }
}

}  // namespace delovar::qt
