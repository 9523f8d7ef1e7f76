#pragma once
// Street incidents: fights and thefts for a player without guards.

namespace delovar {

class Game;

// `pizdelka`: one draw; may show messages, lower health, take cash, or kill.
void streetIncident(Game& game);

}  // namespace delovar
