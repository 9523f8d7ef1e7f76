#include "qt/translations.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace delovar::qt {
namespace {

// Installed empty at the start, and filled once when the translations are
// first needed. Being filled rather than installed then, it sends no
// language change: the boxes already open keep the texts the game gave them
// (a question's "Да" would otherwise turn back into Qt's "&Да").
class OnDemandTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override {
        return russian_.translate(context, source, disambiguation, n);
    }
    bool isEmpty() const override { return russian_.isEmpty(); }

    // Read on the windows' thread, before any Qt dialog that might translate
    // on a thread of its own (the file dialog's) exists.
    bool read() {
        if (!tried_) {
            tried_ = true;
            read_ = russian_.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        }
        return read_;
    }

private:
    QTranslator russian_;
    bool tried_ = false;
    bool read_ = false;
};

QPointer<OnDemandTranslator> translator;

// A context menu is built as its event arrives: the translations come first.
class ContextMenuWatch : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ContextMenu) needQtTranslations();
        return false;
    }
};

// A screen reader hears the names of Qt's own actions ("Нажать"). The watch
// stays: taking it away while Qt tells its watchers could skip another.
class ScreenReaderWatch : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (active) needQtTranslations();
    }
};

QPointer<ContextMenuWatch> contextMenus;
ScreenReaderWatch screenReaders;

}  // namespace

void installQtTranslationsOnDemand(QCoreApplication& app) {
    if (translator) return;
    translator = new OnDemandTranslator(&app);
    QCoreApplication::installTranslator(translator);
    contextMenus = new ContextMenuWatch(translator);
    app.installEventFilter(contextMenus);
    QAccessible::installActivationObserver(&screenReaders);
    if (QAccessible::isActive()) needQtTranslations();
}

bool needQtTranslations() {
    if (!translator) return false;
    if (contextMenus) {
        // Its part is done. Taken away while it may be filtering, it is deleted later.
        QCoreApplication::instance()->removeEventFilter(contextMenus);
        contextMenus->deleteLater();
        contextMenus = nullptr;
    }
    return translator->read();
}

bool qtTranslationsRead() { return translator && !translator->isEmpty(); }

}  // namespace delovar::qt
