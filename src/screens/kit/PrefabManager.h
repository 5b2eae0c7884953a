/*
 * Keeps names only, as default values of plain members: no template or picture is held or loaded
 * here. A list entry is picked by its position, so the order of the entries is part of the data,
 * and reordering or inserting one changes what an index means.
 */
#pragma once
// The registry of templates (by the names they are registered under on the
// engine) and of the per-edition picture lists. Edition lists are indexed
// 0..5: Classic, Grand, Pocket, Seaside, Metro, Isle.
#include <string>
#include <vector>

#include "../../engine/Component.h"

class PrefabManager : public kt::Component {
public:
    static constexpr bool kFindable = true;
    std::vector<std::string> titledeedArray = {"TwoLand",    "ThreeLand", "Utility",      "Plantations",
                                               "Industries", "Parks",     "TransportHub", "EntryPoint"};
    std::string welcomeEng = "WelcomeEng";
    std::string welcomeBM = "WelcomeBM";
    // One entry per edition, in edition order: kotaranAnims[2] is "AnimPocket".
    std::vector<std::string> kotaranAnims = {"AnimClassic", "AnimGrand", "AnimPocket",
                                             "AnimSeaside", "AnimMetro", "AnimIsle"};
    std::string infoPanelPrefab = "InfoPanel";
    std::string exitPanelPrefab = "ExitPanel";
    std::string modeSelect = "ModeSelect";
    std::string tutorialWelcomePrefab = "TutoWelc";
    std::string FAQ = "FAQ";
    std::string actionCard = "ActionCard";
    std::string rulesPrefab = "Rules";
    std::string updatePanelPrefab = "UpdatePanel";
    std::string continuePanelPrefab = "ContinuePanel";
    std::string otherWindowPanelPrefab = "OtherWindowPanel";
    std::string historyPanelPrefab = "HistoryPanel";
    // The number in the name equals the index here, 0 to 5.
    std::vector<std::string> tokens = {"Token0", "Token1", "Token2", "Token3", "Token4", "Token5"};
    std::vector<std::string> classicTokens = {"ClsRed", "ClsBlue", "ClsGreen", "ClsYellow", "ClsBlack", "ClsWhite"};
    std::vector<std::string> fourCards = {"FourCards0", "FourCards1", "FourCards2"};
    std::vector<std::string> threeCards = {"ThreeCards0", "ThreeCards1", "ThreeCards2"};
    // The numbers start at 2, so a name's number is its index plus 2: finalCheck[0] is
    // "FinalCheck2" and finalCheck[4] is "FinalCheck6".
    std::vector<std::string> finalCheck = {"FinalCheck2", "FinalCheck3", "FinalCheck4", "FinalCheck5", "FinalCheck6"};
    // Five entries against the six in tokens, so the last index of that list is out of range here.
    std::vector<std::string> tokenPos = {"TokenPos0", "TokenPos1", "TokenPos2", "TokenPos3", "TokenPos4"};
    std::string checkButton = "CheckButton";
    std::string cityName = "CityName";
    // Thirteen entries, the number in the name again equal to the index.
    std::vector<std::string> situationsArray = {"Situation0", "Situation1", "Situation2",  "Situation3", "Situation4",
                                                "Situation5", "Situation6", "Situation7",  "Situation8", "Situation9",
                                                "Situation10", "Situation11", "Situation12"};
};
