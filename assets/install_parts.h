#pragma once
// Each kind of acquisition wires its own handlers; installAssetRules calls them all.

namespace delovar {

struct Rules;

void installWorkerRules(Rules& rules);
void installStaffRules(Rules& rules);
void installPropertyRules(Rules& rules);
void installBusinessRules(Rules& rules);
void installLadderRules(Rules& rules);

}  // namespace delovar
