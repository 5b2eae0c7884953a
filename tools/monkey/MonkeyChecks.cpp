#include "MonkeyChecks.h"

#include "Monkey.h"
#include "economy/EconManager.h"
#include "platform/Image.h"
#include "platform/headless/HeadlessServices.h"
#include "prefs/GameKeeper.h"
#include "prefs/PrefsManager.h"
#include "shell/AudioManager.h"
#include "shell/MuteButton.h"
#include "shell/PrefabManager.h"
#include "shell/SceneLoader.h"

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

// The first shown element of that name on the stage, or null.
Element* Shown(Element* e, const std::string& name) {
    for (int i = 0; i < e->ChildCount(); ++i) {
        Element* c = e->Child(i);
        if (!c->ActiveSelf()) continue;
        if (c->name == name) return c;
        if (Element* found = Shown(c, name)) return found;
    }
    return nullptr;
}

// A way to skip shows only while there is a wait to skip: the entrance's
// cover, the news, the first-run tutorial.
std::string SkipsOnlyWhatWaits(Monkey& m) {
    Engine& app = m.App();
    SceneLoader* scene = app.Find<SceneLoader>();
    Element* stage = app.StageRoot();
    if (Shown(stage, "SkipEntrance") && !(scene && scene->screenCover && scene->screenCover->ActiveSelf()))
        return "a skip over an entrance that has ended";
    if (Shown(stage, "SkipNews") && !(scene && scene->situationAnimActive)) return "a skip over news that has ended";
    const PrefsManager* prefs = app.Find<PrefsManager>();
    if (Shown(stage, "SkipTutorial") && !(prefs && prefs->wizard)) return "a tutorial's skip with no tutorial";
    return {};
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
    {"a skip only over a wait", SkipsOnlyWhatWaits},
};

}  // namespace kt
