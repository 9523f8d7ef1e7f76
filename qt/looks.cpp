#include "qt/looks.h"

#include <QApplication>
#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <map>
#include <string>

#include "qt/pictures/picture.h"
#include "qt/pictures/window_icon.h"
#include "qt/zoom.h"

namespace delovar::qt {
namespace {

// Draws an icon at a size only when something asks for that size, and keeps
// it: drawing every size up front took a sixth of the game's start-up.
class DrawnIconEngine : public QIconEngine {
public:
    explicit DrawnIconEngine(std::string drawing) : drawing_(std::move(drawing)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        QPixmap& drawn = drawn_[side];
        if (drawn.isNull()) drawn = QPixmap::fromImage(readyOrDrawn(side));
        return drawn;
    }
    // What a title bar and a task bar show; a window system that is told
    // these sizes draws only these (the desktop's large icon is a file).
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : kWindowIconSides) sizes.append(QSize(side, side));
        return sizes;
    }
    QIconEngine* clone() const override { return new DrawnIconEngine(drawing_); }
    QString key() const override { return QStringLiteral("delovar-drawn"); }

private:
    // The game's icon at a window icon's size was drawn when the game was built.
    QImage readyOrDrawn(int side) const {
        if (drawing_ == "icon")
            if (const std::uint32_t* pixels = windowIconPixels(side))
                return QImage(reinterpret_cast<const uchar*>(pixels), side, side, QImage::Format_ARGB32_Premultiplied);
        return iconImage(side, drawing_);
    }

    std::string drawing_;
    std::map<int, QPixmap> drawn_;  // by side in pixels
};

// Fusion, with dialog buttons that carry no icons whatever the desktop's
// theme says: "OK" and "Cancel" look the same everywhere, and the first box
// no longer searches the icon theme's folders (a third of the start under
// X11 with a GNOME theme).
class GameStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 0;
        if (hint == SH_MenuBar_AltKeyNavigation) return 1;  // Alt alone reaches the menu bar
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

    // The menu bar's button for menus that do not fit: the game's own
    // drawing, made when shown. The style's own is read from a file on
    // every menu bar made, a tenth of the game's start.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override {
        if (icon == SP_ToolBarHorizontalExtensionButton) return drawnIcon("moreMenus");
        return QProxyStyle::standardIcon(icon, option, widget);
    }

    // The style's own drawings grow with the zoom as the text does.
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        switch (metric) {
            case PM_IndicatorWidth:
            case PM_IndicatorHeight:
            case PM_ExclusiveIndicatorWidth:
            case PM_ExclusiveIndicatorHeight:
            case PM_ScrollBarExtent:
            case PM_ScrollBarSliderMin:
            case PM_MessageBoxIconSize:
                return qRound(zoomed(size));
            default:
                return size;
        }
    }
};

}  // namespace

QIcon drawnIcon(std::string_view drawing) {
    if (!hasPicture(drawing)) return {};
    return QIcon(new DrawnIconEngine(std::string(drawing)));
}

void applyLooks(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        auto* style = new GameStyle(fusion);
        app.setStyle(style);
        app.setPalette(style->standardPalette());
    }
    app.setFont(windowFont());
    app.setWindowIcon(gameIcon());
}

QFont windowFont(double points) {
    QFont font(QStringLiteral("DejaVu Sans Condensed"));
    font.setPointSizeF(zoomed(points));
    font.setStyleHint(QFont::SansSerif);
    return font;
}

void applyZoomToFont() { QApplication::setFont(windowFont()); }

}  // namespace delovar::qt
