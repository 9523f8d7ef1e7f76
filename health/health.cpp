/*
 * Installs the health report and the hospital handlers.
 */
#include "health/health.h"

#include "health/health_report.h"
#include "health/hospital.h"

namespace delovar {

void installHealthRules(Rules& rules) {
    health::installReport(rules);
    health::installHospital(rules);
}

}  // namespace delovar
