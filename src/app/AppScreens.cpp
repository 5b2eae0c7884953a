/*
 * Fills the engine's tables of screens and templates, pairing each name with the function that
 * builds it. Registration is split in two so that the logo screen can open before the rest is
 * known; StartApp calls the second part from its posted step. Builders that need more than a root
 * element are wrapped in lambdas holding the extra argument, and numbered families get their names
 * from a prefix and a loop index. A name here must match the one a component opens it by.
 */
#include "AppScreens.h"

#include <string>

#include "../screens/calculators/templates/CheckButton.h"
#include "../screens/calculators/templates/CityName.h"
#include "../screens/calculators/templates/EndGameLayer.h"
#include "../screens/economy/templates/SituationScene.h"
#include "../screens/economy/templates/TitleDeedPanel.h"
#include "../screens/help/FAQ.h"
#include "../screens/help/Rules.h"
#include "../engine/Engine.h"
#include "../screens/prefs/ContinuePanel.h"
#include "../screens/prefs/DeveloperPanels.h"
#include "../screens/prefs/HistoryPanel.h"
#include "../screens/shell/InfoPanel.h"
#include "../screens/shell/LoadingScreen.h"
#include "../screens/shell/WelcomeScreen.h"
#include "../screens/kit/ExitPanel.h"
#include "../screens/shell/screens/IntroAnimations.h"
#include "../screens/setup/templates/CardLayouts.h"
#include "../screens/setup/templates/FinalCheckTemplates.h"
#include "../screens/setup/templates/ModeSelectPanel.h"
#include "../screens/setup/templates/TokenTemplates.h"
#include "../screens/shell/screens/TutorialWelcome.h"
#include "../screens/xcards/XCardTemplates.h"
#include "screens/AnimationScreen.h"
#include "screens/GameScreen.h"
#include "screens/MenuScreen.h"
#include "screens/SelectionScreen.h"
#include "screens/WelcomeLayout.h"
#include "screens/TableViewScreen.h"
#include "table/InvitePanel.h"

using kt::Element;

namespace {

// Each name is both the template's key and the argument BuildTitleDeedPanel receives, so renaming
// one changes what the builder is asked for.
const char* const kPanelTemplates[] = {"TwoLand", "ThreeLand", "Utility", "Plantations",
                                       "Industries", "Parks", "TransportHub", "EntryPoint"};
// The position is the index handed to BuildIntroAnimation: AnimClassic is 0 and AnimIsle is 5.
// Reordering the names would pair them with other animations.
const char* const kIntroTemplates[] = {"AnimClassic", "AnimGrand", "AnimPocket", "AnimSeaside", "AnimMetro", "AnimIsle"};
// Gives the names Situation0 to Situation12.
constexpr int kSituationCount = 13;

}  // namespace

void RegisterFirstScreen(kt::Engine& engine) { engine.RegisterScreen("Loading", BuildLoadingScreen); }

void RegisterAppScreens(kt::Engine& engine) {
    engine.RegisterScreen("Welcome", BuildWelcomeScreen);
    engine.RegisterScreen("Selection", BuildSelectionScreen);
    engine.RegisterScreen("Animation", BuildAnimationScreen);
    engine.RegisterScreen("Menu", BuildMenuScreen);
    engine.RegisterScreen("Game", BuildGameScreen);
    engine.RegisterScreen("TableView", BuildTableViewScreen);

    // One builder makes both language versions; the name alone decides which language it is given.
    engine.RegisterTemplate("WelcomeEng", [](Element* root) { BuildWelcomePages(root, Language::Eng); });
    engine.RegisterTemplate("WelcomeBM", [](Element* root) { BuildWelcomePages(root, Language::BM); });
    engine.RegisterTemplate("InfoPanel", BuildInfoPanel);
    engine.RegisterTemplate("InvitePanel", BuildInvitePanel);
    engine.RegisterTemplate("ExitPanel", BuildExitPanel);
    engine.RegisterTemplate("UpdatePanel", BuildUpdatePanel);
    engine.RegisterTemplate("ContinuePanel", BuildContinuePanel);
    engine.RegisterTemplate("OtherWindowPanel", BuildOtherWindowPanel);
    engine.RegisterTemplate("HistoryPanel", BuildHistoryPanel);
    engine.RegisterTemplate("SavingGame", BuildSavingGame);
    engine.RegisterTemplate("SelectionDevOpt", BuildSelectionDevOpt);
    engine.RegisterTemplate("GameDevOpt", BuildGameDevOpt);
    engine.RegisterTemplate("TutoWelc", BuildTutorialWelcome);
    // The bound must equal the length of kIntroTemplates. The lambda takes v by value, because the
    // builder runs after the loop has moved on.
    for (int v = 0; v < 6; ++v)
        engine.RegisterTemplate(kIntroTemplates[v], [v](Element* root) { BuildIntroAnimation(root, v); });
    for (const char* name : kPanelTemplates) {
        // The string is captured by copy, so the builder owns its name once this loop step has
        // ended.
        const std::string templateName = name;
        engine.RegisterTemplate(templateName, [templateName](Element* root) { BuildTitleDeedPanel(root, templateName); });
    }
    for (int k = 0; k < kSituationCount; ++k)
        engine.RegisterTemplate("Situation" + std::to_string(k), [k](Element* root) { BuildSituationScene(root, k); });
    engine.RegisterTemplate("ActionCard", BuildActionCard);
    engine.RegisterTemplate("CityName", BuildCityName);
    engine.RegisterTemplate("CheckButton", BuildCheckButton);
    RegisterEndGameTemplates(engine);
    engine.RegisterTemplate("FAQ", BuildFAQ);
    engine.RegisterTemplate("Rules", BuildRules);
    // The key comes from the Rules class, so the side that opens the pop-up can share the same
    // constant.
    engine.RegisterTemplate(Rules::kPopUpTemplate, BuildRulesPopUp);

    engine.RegisterTemplate("ModeSelect", BuildModeSelect);
    // Token0 to Token5 share one builder that isn't told the index, so the six start out built by
    // the same call.
    for (int i = 0; i < 6; ++i) engine.RegisterTemplate("Token" + std::to_string(i), BuildToken);
    for (int i = 0; i < kTokenArrangements; ++i)
        engine.RegisterTemplate("TokenPos" + std::to_string(i), [i](Element* root) { BuildTokenArrangement(root, i); });
    // Each variant is registered twice, for four cards and for three. With i = 1 the names are
    // FourCards1 and ThreeCards1, and the builder gets (4, 1) and (3, 1).
    for (int i = 0; i < kCardLayoutVariants; ++i) {
        engine.RegisterTemplate("FourCards" + std::to_string(i), [i](Element* root) { BuildCardLayout(root, 4, i); });
        engine.RegisterTemplate("ThreeCards" + std::to_string(i), [i](Element* root) { BuildCardLayout(root, 3, i); });
    }
    // Here the number is the player count and not a zero-based index: FinalCheck2 to FinalCheck6,
    // both ends included.
    for (int players = 2; players <= 6; ++players)
        engine.RegisterTemplate("FinalCheck" + std::to_string(players), [players](Element* root) { BuildFinalCheck(root, players); });
}
