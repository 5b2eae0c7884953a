/*
 * Hands the engine the builder of each setup template: the mode selection directly, the tokens,
 * card layouts and summaries through their own registration functions.
 */
#include "SetupTemplates.h"

#include "../platform/Engine.h"
#include "templates/CardLayouts.h"
#include "templates/FinalCheckTemplates.h"
#include "templates/ModeSelectPanel.h"
#include "templates/TokenTemplates.h"

void RegisterSetupTemplates(kt::Engine& engine) {
    engine.RegisterTemplate("ModeSelect", BuildModeSelect);
    RegisterTokenTemplates(engine);
    RegisterCardLayouts(engine);
    RegisterFinalCheckTemplates(engine);
}
