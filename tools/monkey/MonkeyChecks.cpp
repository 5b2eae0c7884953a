#include "MonkeyChecks.h"

#include "Monkey.h"
#include "economy/EconManager.h"
#include "platform/headless/HeadlessServices.h"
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

}  // namespace

const std::vector<MonkeyCheck> kMonkeyChecks = {
    {"START in 1000..2000 in steps of 100", StartOnItsScale},
    {"at most one exit panel", OneExitPanel},
    {"at most one X card", OneXCard},
    {"a button to tap within 60 s", SomethingToTap},
    {"no warning but from what was stored", NoWarning},
};

}  // namespace kt
