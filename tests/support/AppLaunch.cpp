/*
 * Runs one launch of the app on a headless engine and notes events and screen changes with their
 * virtual time. Store values are written and the recorder is attached before StartApp, so start-up
 * sees the one and feeds the other. Screen changes are found by polling: NoteScreen compares the
 * engine's current screen name with the last noted one during time advances and after a tap.
 */
#include "AppLaunch.h"

#include "platform/Button.h"
#include "platform/headless/HeadlessServices.h"
#include "shell/App.h"

namespace {

// Tests `e` itself before its children, and a hidden element ends the search of its whole branch,
// so a result is shown at every level from the starting element down.
kt::Element* FindShown(kt::Element* e, const std::string& name) {
    if (!e->ActiveSelf()) return nullptr;
    if (e->name == name) return e;
    for (int i = 0; i < e->ChildCount(); ++i)
        if (kt::Element* found = FindShown(e->Child(i), name)) return found;
    return nullptr;
}

}  // namespace

AppLaunch::AppLaunch(Stored stored) {
    for (const auto& [key, value] : stored) engine.Store().SetString(key, value);
    kt::RecorderOf(engine).onEvent = [this](const kt::HeadlessEvent& e) {
        events.push_back({Now(), e.kind, e.text});
    };
    StartApp(engine);
    NoteScreen();
}

// The condition always returns false, so the run goes on to `time`; it is there to poll the screen
// name along the way.
void AppLaunch::AdvanceTo(double time) {
    loop.RunUntil(time, [this] {
        NoteScreen();
        return false;
    });
}

// Only a change of name adds an entry: Loading, Selection, Loading gives three, while opening the
// same screen twice in a row gives one. The time is that of the poll that noticed the change.
void AppLaunch::NoteScreen() {
    if (screens.empty() || screens.back().first != engine.ScreenName()) screens.push_back({engine.ScreenName(), Now()});
}

kt::Element* AppLaunch::Find(const std::string& name) const { return FindShown(engine.StageRoot(), name); }

// The pointer is pressed only if the nearest Button at or above the topmost element at the centre
// is the target itself. A hidden, covered or buttonless target gets no press and yields false.
bool AppLaunch::Tap(const std::string& name) {
    kt::Element* target = Find(name);
    if (!target) return false;
    engine.UpdateLayout();
    const kt::Vec2 centre = target->worldRect.Center();
    kt::Element* hit = engine.HitTest(centre);
    while (hit && !hit->Get<kt::Button>()) hit = hit->Parent();
    if (hit != target) return false;
    engine.PointerDown(centre);
    engine.PointerUp(centre);
    // The frame lets the tap take effect, so a screen it opened at once is noted right here and
    // not at the next advance.
    loop.Frame();
    NoteScreen();
    return true;
}

std::vector<double> AppLaunch::Times(const std::string& kind, const std::string& text) const {
    std::vector<double> out;
    for (const Event& e : events)
        if (e.kind == kind && e.text == text) out.push_back(e.time);
    return out;
}

std::vector<std::string> AppLaunch::Texts(const std::string& kind) const {
    std::vector<std::string> out;
    for (const Event& e : events)
        if (e.kind == kind) out.push_back(e.text);
    return out;
}

double AppLaunch::OpenedAt(const std::string& screen) const {
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
        if (it->first == screen) return it->second;
    return -1;
}
