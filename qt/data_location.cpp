/*
 * Gives the player's data folder under the user's generic data location.
 */
#include "qt/data_location.h"

#include <QStandardPaths>

namespace delovar::qt {

QString playerDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/delovar");
}

}  // namespace delovar::qt
