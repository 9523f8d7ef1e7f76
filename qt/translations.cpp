#include "qt/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace delovar::qt {

bool installQtTranslations(QCoreApplication& app) {
    auto* russian = new QTranslator(&app);
    if (!russian->load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete russian;
        return false;
    }
    return QCoreApplication::installTranslator(russian);
}

}  // namespace delovar::qt
