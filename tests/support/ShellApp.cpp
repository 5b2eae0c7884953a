/*
 * Wraps one running app on the headless engine. The constructor fills the store, hooks the
 * recorder and the screen callback and starts the app; the later helpers change engine state and
 * run frames on the loop so that the change takes effect. Components are searched for at each call
 * and no pointer to them is kept. Events and screen openings are stamped with the loop's virtual
 * time, so they compare directly with Now().
 */
#include "support/ShellApp.h"

#include "platform/Button.h"
#include "platform/headless/HeadlessServices.h"
#include "prefs/PrefsManager.h"
#include "shell/App.h"
#include "shell/AudioManager.h"
#include "shell/PrefabManager.h"
#include "shell/SceneLoader.h"
#include "shell/UIManager.h"

namespace {

// Searches depth first, parent before children, so the first match in tree order wins. With
// shownOnly a hidden element cuts off its whole subtree, and an active child below it is not
// found.
kt::Element* FindIn(kt::Element* e, const std::string& name, bool shownOnly) {
    if (shownOnly && !e->ActiveSelf()) return nullptr;
    if (e->name == name) return e;
    for (int i = 0; i < e->ChildCount(); ++i)
        if (kt::Element* found = FindIn(e->Child(i), name, shownOnly)) return found;
    return nullptr;
}

}  // namespace

ShellApp::ShellApp(Stored stored) {
    // The stored values and both callbacks have to be in place before StartApp, so that the app
    // starts from them and its first events and first opening are recorded.
    for (const auto& [key, value] : stored) engine.Store().SetString(key, value);
    kt::RecorderOf(engine).onEvent = [this](const kt::HeadlessEvent& e) { events.push_back({Now(), e.kind, e.text}); };
    engine.onScreenOpened = [this](const std::string& name) { openings.push_back({name, Now()}); };
    StartApp(engine);
    loop.Frame();
}

PrefsManager* ShellApp::Prefs() const { return engine.FindObject<PrefsManager>(); }
UIManager* ShellApp::Ui() const { return engine.FindObject<UIManager>(); }
AudioManager* ShellApp::Audio() const { return engine.FindObject<AudioManager>(); }
PrefabManager* ShellApp::Prefabs() const { return engine.FindObject<PrefabManager>(); }
SceneLoader* ShellApp::Scene() const { return engine.FindObject<SceneLoader>(); }

void ShellApp::Advance(double seconds) { loop.Advance(seconds); }

void ShellApp::PassLogo() {
    loop.RunUntil(Now() + 30, [this] { return engine.ScreenName() != "Loading"; });
}

bool ShellApp::RunUntilScreen(const std::string& screen, double limit) {
    if (engine.ScreenName() == screen) return true;
    return loop.RunUntil(Now() + limit, [this, &screen] { return engine.ScreenName() == screen; });
}

void ShellApp::Open(const std::string& screen) {
    engine.LoadScreen(screen);
    loop.Frame();
}

void ShellApp::Back() {
    engine.KeyDown(kt::Key::Back);
    loop.Frame();
}

kt::Element* ShellApp::Find(const std::string& name) const { return FindIn(engine.StageRoot(), name, true); }
kt::Element* ShellApp::FindAny(const std::string& name) const { return FindIn(engine.StageRoot(), name, false); }

bool ShellApp::Tap(const std::string& name) {
    kt::Element* target = Find(name);
    if (!target) return false;
    // The layout is brought up to date before the rectangle is read. What lies at the centre may
    // be a child of the button, such as its label, so the walk climbs to the nearest element with
    // a Button. If that is not the target, something covers it and nothing is pressed.
    engine.UpdateLayout();
    kt::Vec2 centre = target->worldRect.Center();
    kt::Element* hit = engine.HitTest(centre);
    while (hit && !hit->Get<kt::Button>()) hit = hit->Parent();
    if (hit != target) return false;
    engine.PointerDown(centre);
    engine.PointerUp(centre);
    loop.Frame();
    return true;
}

std::vector<double> ShellApp::Times(const std::string& kind, const std::string& text) const {
    std::vector<double> out;
    for (const Event& e : events)
        if (e.kind == kind && e.text == text) out.push_back(e.time);
    return out;
}

std::vector<std::string> ShellApp::Texts(const std::string& kind) const {
    std::vector<std::string> out;
    for (const Event& e : events)
        if (e.kind == kind) out.push_back(e.text);
    return out;
}

double ShellApp::OpenedAt(const std::string& screen) const {
    // Searches from the newest opening back: a screen opened at 2 s and again at 9 s gives 9.
    for (auto it = openings.rbegin(); it != openings.rend(); ++it)
        if (it->first == screen) return it->second;
    return -1;
}
