/*
 * Takes the app from the logo to the mode selection panel and plays its steps by taps. The
 * constructor taps the edition; after that the calls follow the panel's own order: ChooseCount,
 * ToTokenChoice, then DealEveryone, which repeats PickToken for each player. Waits between steps
 * let the animations finish.
 */
#include "support/ModeSelection.h"

#include "engine/Image.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/setup/FastGame.h"
#include "screens/setup/ModeSelect.h"
#include "screens/shell/UIManager.h"

ModeSelection::ModeSelection(bool english, uint64_t seed, const std::string& edition)
    : AppHarness(Options{{kTutorialDone, {"English", 's', english ? "True" : "False"}}, seed, -1, ""}) {
    PassLogo();
    Advance(13.3);
    openedAt = Now();
    Tap(edition);
}

kt::Element* ModeSelection::Panel() const { return Ui()->modeSelect.get(); }
kt::Element* ModeSelection::Page(int index) const { return Panel() ? Panel()->Child(index) : nullptr; }
// ModeSelect and FastGame sit on the same panel element; both lookups give null while there is no
// panel.
ModeSelect* ModeSelection::Mode() const { return Panel() ? Panel()->Get<ModeSelect>() : nullptr; }
FastGame* ModeSelection::Deal() const { return Panel() ? Panel()->Get<FastGame>() : nullptr; }

bool ModeSelection::ChooseCount(int players) {
    if (!Tap(std::to_string(players))) return false;
    if (!RunUntil([this] { return Find("NormalPlay") != nullptr; }, 5)) return false;
    // NormalPlay is found as soon as it is shown, while it is still moving.
    Advance(0.6);  // the buttons slide in
    return true;
}

bool ModeSelection::ToTokenChoice() {
    if (!Tap("QuickPlay") || !Tap("nextButton")) return false;
    // Adds up to 6.15 s: 0.2, seven steps of 0.2, 4.5 and a last 0.05.
    Advance(0.2 + 0.2 * 7 + 4.5 + 0.05);
    return true;
}

std::string ModeSelection::PickToken() {
    for (int i = 0; i < 6; ++i) {
        kt::Element* token = Find("Token" + std::to_string(i));
        // A token that refuses the tap is passed over and the next one tried.
        if (token && Tap(token)) return token->Get<kt::Image>()->Picture();
    }
    return "";
}

bool ModeSelection::DealEveryone() {
    const int players = Prefs()->playerNum;
    for (int p = 0; p < players; ++p)
        if (PickToken().empty() || !Tap("nextPlayerButton")) return false;
    Advance(1.2);  // the summary turns in under its cover
    return true;
}
