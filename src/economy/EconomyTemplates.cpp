/*
 * Registers the title-deed panels and the numbered situation scenes with the engine by name, each
 * with a builder that fills the root element it is given.
 */
#include "EconomyTemplates.h"

#include <string>

#include "../platform/Engine.h"
#include "templates/SituationScene.h"
#include "templates/TitleDeedPanel.h"

using namespace kt;

namespace {

const char* const kPanelTemplates[] = {"TwoLand", "ThreeLand", "Utility", "Plantations",
                                       "Industries", "Parks", "TransportHub", "EntryPoint"};
constexpr int kSituationCount = 13;

}  // namespace

void RegisterEconomyTemplates(Engine& engine) {
    for (const char* name : kPanelTemplates) {
        const std::string templateName = name;
        // The lambda holds its own copy of the name, so it does not depend on this loop's
        // variables when it runs later.
        engine.RegisterTemplate(templateName, [templateName](Element* root) { BuildTitleDeedPanel(root, templateName); });
    }
    for (int k = 0; k < kSituationCount; ++k)
        engine.RegisterTemplate("Situation" + std::to_string(k), [k](Element* root) { BuildSituationScene(root, k); });
}
