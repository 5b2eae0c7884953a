/*
 * Ties the name of each help template to the function that builds its elements.
 */
#include "HelpTemplates.h"

#include "../platform/Engine.h"
#include "FAQ.h"
#include "Rules.h"

void RegisterHelpTemplates(kt::Engine& engine) {
    engine.RegisterTemplate("FAQ", BuildFAQ);
    engine.RegisterTemplate("Rules", BuildRules);
    engine.RegisterTemplate(Rules::kPopUpTemplate, BuildRulesPopUp);
}
