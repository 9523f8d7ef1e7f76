/*
 * Installs the buy/sell panel's click handlers by calling each kind's installer in turn.
 */
#include "assets/assets.h"

#include "assets/install_parts.h"

namespace delovar {

void installAssetRules(Rules& rules) {
    installWorkerRules(rules);
    installStaffRules(rules);
    installPropertyRules(rules);
    installBusinessRules(rules);
    installLadderRules(rules);
}

}  // namespace delovar
