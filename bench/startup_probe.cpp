// Built into copies of the game's program and of a bare window for the
// start-up benchmark, never into the game itself: it answers the start's
// input boxes with their default answers as soon as they show, and when the
// window named "Delovar" is first painted it prints the monotonic clock and
// the peak memory so far, and ends the process.

#include <QApplication>
#include <QEvent>
#include <QInputDialog>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

namespace {

// VmHWM of /proc/self/status: the most resident memory so far, in kB.
long peakKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

class StartupProbe : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            if (auto* box = qobject_cast<QInputDialog*>(watched))
                QMetaObject::invokeMethod(box, &QDialog::accept, Qt::QueuedConnection);
        } else if (event->type() == QEvent::Paint && !shown_ && watched->isWidgetType() &&
                   watched->objectName() == QStringLiteral("Delovar")) {
            shown_ = true;
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            std::printf("shown %lld %ld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec,
                        peakKilobytes());
            std::fflush(stdout);
            std::_Exit(0);  // what comes after the window is shown is not measured
        }
        return false;
    }

private:
    bool shown_ = false;
};

void installProbe() { qApp->installEventFilter(new StartupProbe(qApp)); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
