/*
 * Supplies a registration call with an empty body, so calling it has no effect.
 */
#include "StartupScreens.h"

void RegisterStartupScreens(kt::Engine&) {}
