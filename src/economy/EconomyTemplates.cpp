#include "EconomyTemplates.h"

void RegisterEconomyTemplates(kt::Engine&) {}
