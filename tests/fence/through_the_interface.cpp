// A front end's source: it compiles with the front end's include folder.
#include "play/play.h"

int frontEndsGame(delovar::Game& game) { return game.started() ? 1 : 0; }
