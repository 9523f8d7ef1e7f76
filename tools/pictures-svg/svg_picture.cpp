#include "tools/pictures-svg/svg_picture.h"

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include "qt/pictures/picture.h"

namespace delovar::pictures_svg {
namespace {

// QSvgGenerator writes every change of the painter's state as a group of its
// own carrying every attribute, the unset font included, and many groups
// stay empty. Dropped here: what says only the default, and the empty groups.
QByteArray tidied(const QByteArray& written, QSize size) {
    QString svg = QString::fromUtf8(written);
    static const QRegularExpression kNoise(QStringLiteral(
        R"re(\s*font-family="[^"]*"|\s*font-size="[^"]*"|\s*font-weight="[^"]*"|\s*font-style="[^"]*")re"
        R"re(|\s*(fill|stroke)-opacity="1"|\s*vector-effect="none"|\s*transform="matrix\(1,0,0,1,0,0\)")re"
        R"re(|<desc>[^<]*</desc>\n)re"));
    static const QRegularExpression kEmptyGroup(QStringLiteral(R"re(<g [^>]*>\s*</g>\s*)re"));
    static const QRegularExpression kBlankBeforeEnd(QStringLiteral(R"re(\s+>)re"));
    static const QRegularExpression kSizeInMillimetres(QStringLiteral(R"re(width="[^"]*mm" height="[^"]*mm")re"));
    svg.remove(kNoise);
    svg.remove(kEmptyGroup);
    svg.replace(kBlankBeforeEnd, QStringLiteral(">"));
    svg.replace(kSizeInMillimetres,
                QStringLiteral(R"re(width="%1" height="%2")re").arg(size.width()).arg(size.height()));
    return svg.toUtf8();
}

}  // namespace

std::optional<QByteArray> svgPicture(std::string_view name, QSize size) {
    QBuffer buffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(96);  // CSS pixels
    svg.setTitle(QString::fromUtf8(name.data(), qsizetype(name.size())));
    QPainter painter;
    if (!painter.begin(&svg)) return std::nullopt;
    const bool drawn = qt::paintPicture(painter, name, QRectF(QPointF(0, 0), size));
    if (!painter.end() || !drawn) return std::nullopt;
    return tidied(buffer.data(), size);
}

}  // namespace delovar::pictures_svg
