// A front end's source that reaches into a rules folder: it must not compile.
#include "casino/roulette.h"
