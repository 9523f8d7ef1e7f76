/*
 * Keeps the windows' view choices in an INI file through QSettings, one value per key: the zoom
 * under "zoom", the animations switch under "animations", and each window's place and size under
 * "places/" or "sizes/" followed by the window's name. The constructor opens the file and, when
 * QSettings reports a format error, renames it aside with a timestamp and opens a fresh file at
 * the same path. Each getter falls back when the stored value is missing or of the wrong type.
 * Each setter compares with its getter first, so a value equal to what reads back writes nothing.
 */
#include "qt/view_settings.h"

#include <QDateTime>
#include <QFile>
#include <QStandardPaths>
#include <cmath>

#include "qt/zoom.h"

namespace delovar::qt {
namespace {

const QString kZoom = QStringLiteral("zoom");
const QString kAnimations = QStringLiteral("animations");
QString placeKey(const QString& window) { return QStringLiteral("places/") + window; }
QString sizeKey(const QString& window) { return QStringLiteral("sizes/") + window; }

}  // namespace

ViewSettings::ViewSettings(const QString& file) {
    settings_ = std::make_unique<QSettings>(file, QSettings::IniFormat);
    // Only a format error sets the file aside; any other status keeps the settings object just
    // opened.
    if (settings_->status() != QSettings::FormatError) return;
    settings_.reset();
    setAside_ =
        file + QStringLiteral(".damaged-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    // When the rename fails, setAside_ is cleared so setAside() reports nothing set aside, and the
    // unreadable file stays at its path.
    if (!QFile::rename(file, setAside_)) setAside_.clear();
    settings_ = std::make_unique<QSettings>(file, QSettings::IniFormat);
}

QString ViewSettings::playersFile() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/windows.ini");
}

double ViewSettings::zoom() const {
    bool number = false;
    const double factor = settings_->value(kZoom).toDouble(&number);
    // A missing or non-numeric value, an infinity or a NaN falls back to 1.0; any other number
    // snaps to its nearest step, so a stored 1.3 reads as 1.25.
    return number && std::isfinite(factor) ? nearestZoomStep(factor) : 1.0;
}

// Only a change is written: the file is written whole each time.
void ViewSettings::setZoom(double factor) {
    // The comparison is with the snapped value zoom() returns, so with 1.3 stored, setZoom(1.25)
    // writes nothing.
    if (zoom() != factor) settings_->setValue(kZoom, factor);
}

bool ViewSettings::animations() const { return settings_->value(kAnimations, true).toBool(); }

void ViewSettings::setAnimations(bool on) {
    if (animations() != on) settings_->setValue(kAnimations, on);
}

std::optional<QPoint> ViewSettings::place(const QString& window) const {
    const QVariant stored = settings_->value(placeKey(window));
    // A value of any other type counts as no place.
    if (stored.typeId() != QMetaType::QPoint) return std::nullopt;
    return stored.toPoint();
}

void ViewSettings::setPlace(const QString& window, QPoint topLeft) {
    if (place(window) != topLeft) settings_->setValue(placeKey(window), topLeft);
}

std::optional<QSize> ViewSettings::size(const QString& window) const {
    const QVariant stored = settings_->value(sizeKey(window));
    // A size with a negative width or height is not valid and counts as none, as does a value of
    // another type.
    if (stored.typeId() != QMetaType::QSize || !stored.toSize().isValid()) return std::nullopt;
    return stored.toSize();
}

void ViewSettings::setSize(const QString& window, QSize size) {
    // The member function needs this-> because the parameter named size hides it.
    if (this->size(window) != size) settings_->setValue(sizeKey(window), size);
}

}  // namespace delovar::qt
