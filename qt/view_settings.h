#pragma once
// What the game remembers between runs of how the player keeps its windows:
// the zoom, whether the casino moves, and where each window stood. An INI
// file read and written with QSettings, which writes it whole or not at all
// and lets two copies of the game share it. A file it cannot read is set
// aside and the windows start as they do the first time.

#include <QPoint>
#include <QSettings>
#include <QSize>
#include <QString>
#include <memory>
#include <optional>

namespace delovar::qt {

class ViewSettings {
public:
    explicit ViewSettings(const QString& file);
    // The player's own file, in the desktop's folder for settings.
    static QString playersFile();

    double zoom() const;  // one of the zoom's steps
    void setZoom(double factor);
    bool animations() const;
    void setAnimations(bool on);
    // Where a window's frame stood, by the window's name.
    std::optional<QPoint> place(const QString& window) const;
    void setPlace(const QString& window, QPoint topLeft);
    // The size the player gave a window that may be sized.
    std::optional<QSize> size(const QString& window) const;
    void setSize(const QString& window, QSize size);

    // The name a file that could not be read was set aside under; empty when none was.
    const QString& setAside() const { return setAside_; }

private:
    std::unique_ptr<QSettings> settings_;
    QString setAside_;
};

}  // namespace delovar::qt
