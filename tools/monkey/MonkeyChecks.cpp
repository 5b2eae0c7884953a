#include "MonkeyChecks.h"

#include "Monkey.h"
#include "economy/EconManager.h"
#include "platform/Image.h"
#include "platform/headless/HeadlessServices.h"
#include "prefs/GameKeeper.h"
#include "shell/AudioManager.h"
#include "shell/MuteButton.h"
#include "shell/PrefabManager.h"

namespace kt {

namespace {

// Copies of a template in the pop-up layer, closing ones included.
int CopiesOnShow(Monkey& m, std::string PrefabManager::*name) {
    Element* overlay = m.App().screenOverlay.get();
    PrefabManager* prefabs = m.App().Find<PrefabManager>();
    if (!overlay || !prefabs) return 0;
    int n = 0;
    for (int i = 0; i < overlay->ChildCount(); ++i) n += overlay->Child(i)->name == prefabs->*name;
    return n;
}

std::string StartOnItsScale(Monkey& m) {
    EconManager* econ = m.App().Find<EconManager>();
    if (!econ) return {};
    const int v = econ->startValue;
    if (v >= EconManager::salaryMin && v <= EconManager::salaryMax && v % 100 == 0) return {};
    return "START is " + std::to_string(v);
}

std::string OneExitPanel(Monkey& m) {
    const int n = CopiesOnShow(m, &PrefabManager::exitPanelPrefab);
    return n <= 1 ? std::string() : std::to_string(n) + " exit panels";
}

std::string OneXCard(Monkey& m) {
    const int n = CopiesOnShow(m, &PrefabManager::actionCard);
    return n <= 1 ? std::string() : std::to_string(n) + " X cards";
}

std::string SomethingToTap(Monkey& m) {
    const double idle = m.Now() - m.lastReachable;
    if (idle <= kMonkeyStuckSeconds) return {};
    return "nothing to tap for " + std::to_string(static_cast<int>(idle)) + " s on " + m.App().ScreenName();
}

// The app warns about bad input from outside; the monkey gives it none but
// what its start state stored.
std::string NoWarning(Monkey& m) {
    for (const HeadlessEvent& e : RecorderOf(m.App()).events) {
        if (e.kind != "WARN") continue;
        bool expected = false;
        for (const char* start : m.Start().expectedWarnings) expected = expected || e.text.rfind(start, 0) == 0;
        if (!expected) return e.text;
    }
    return {};
}

// What the app keeps of a game always reads back, and it keeps one only
// while a game is on: on the Game screen, or on offer after the logo.
std::string KeptGameReads(Monkey& m) {
    const KeyValueStore& store = m.App().Store();
    const std::string& screen = m.App().ScreenName();
    GameKeeper* keeper = m.App().Find<GameKeeper>();
    if (!store.Has(GameKeeper::kStoreKey)) {
        return screen == "Game" && keeper && keeper->inGame ? "a game on but none kept" : std::string();
    }
    if (screen != "Game" && screen != "Loading") return "a game kept on " + screen;
    GameRecord record;
    std::string why;
    if (!GameRecord::Read(store.GetString(GameKeeper::kStoreKey), record, why)) return why;
    return {};
}

std::string HistoryInOrder(Monkey& m) {
    GameKeeper* keeper = m.App().Find<GameKeeper>();
    if (!keeper) return {};
    const auto& h = keeper->history;
    if (h.size() > GameRecord::kMaxHistory) return std::to_string(h.size()) + " events";
    for (size_t i = 1; i < h.size(); ++i)
        if (h[i].time < h[i - 1].time) return "event " + std::to_string(i) + " before the one ahead of it";
    return {};
}

// The sound's switch, the store and the speaker button say the same.
std::string MuteAgrees(Monkey& m) {
    AudioManager* audio = m.App().Find<AudioManager>();
    if (!audio) return {};
    if (audio->muted != m.App().Audio().muted) return "the sound service disagrees";
    const std::string stored = m.App().Store().GetString("Muted");
    if (!stored.empty() && (stored == "True") != audio->muted) return "the store holds " + stored;
    MuteButton* button = m.App().Find<MuteButton>();
    if (button && button->icon && button->icon->Picture() != SoundIcon(audio->muted))
        return "the button shows " + button->icon->Picture();
    return {};
}

}  // namespace

const std::vector<MonkeyCheck> kMonkeyChecks = {
    {"START in 1000..2000 in steps of 100", StartOnItsScale},
    {"at most one exit panel", OneExitPanel},
    {"at most one X card", OneXCard},
    {"a button to tap within 60 s", SomethingToTap},
    {"no warning but from what was stored", NoWarning},
    {"a kept game reads back, and only while a game is on", KeptGameReads},
    {"the history holds at most 500 events in time order", HistoryInOrder},
    {"the sound's switch, store and button agree", MuteAgrees},
};

}  // namespace kt
