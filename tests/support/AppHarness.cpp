/*
 * Runs the real app on the headless engine and lets a test act as its player. The constructor
 * fills the store and the headless services, hooks up the recorders, starts the app and can go
 * straight to an edition and a screen. From then on a test moves the clock through the loop, taps
 * through the engine's hit test and reads the recorded events back by kind, text or prefix. The
 * lookups return plain pointers into the live app, which hold only as long as the object they
 * found.
 */
#include "support/AppHarness.h"

#include <cstdlib>

#include "screens/economy/EconManager.h"
#include "screens/kit/EditionCatalog.h"
#include "screens/economy/TitleDeedPanel.h"
#include "screens/economy/WheelSide.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/headless/HeadlessServices.h"
#include "screens/prefs/PrefsManager.h"
#include "app/App.h"
#include "screens/kit/AudioManager.h"
#include "screens/kit/PrefabManager.h"
#include "screens/shell/SceneLoader.h"
#include "screens/shell/UIManager.h"
#include "screens/shell/Wizard.h"
#include "screens/xcards/ActionCard.h"

using namespace kt;

namespace {

// Searches depth first and returns the first match, an element before its own children. The
// starting element itself is not compared. With shownOnly an inactive child is skipped together
// with everything below it.
Element* FindUnder(Element* e, const std::string& name, bool shownOnly) {
    for (int i = 0; i < e->ChildCount(); ++i) {
        Element* c = e->Child(i);
        if (shownOnly && !c->ActiveSelf()) continue;
        if (c->name == name) return c;
        if (Element* found = FindUnder(c, name, shownOnly)) return found;
    }
    return nullptr;
}

// An unknown type is stored as a string. Text that is not a number becomes 0 for 'i' and 'f'.
void Put(KeyValueStore& store, const AppHarness::Stored& s) {
    switch (s.type) {
        case 'i': store.SetInt(s.key, std::atoi(s.value.c_str())); break;
        case 'f': store.SetFloat(s.key, static_cast<float>(std::atof(s.value.c_str()))); break;
        default: store.SetString(s.key, s.value); break;
    }
}

}  // namespace

AppHarness::AppHarness(Options options) {
    // Single values are written after the whole store, so they win over the same key in it. Both
    // must come before StartApp, so that start-up already finds them.
    if (!options.store.empty()) engine.Store().Deserialize(options.store);
    for (const Stored& s : options.stored) Put(engine.Store(), s);
    if (options.wallClock > 0) HeadlessDeviceOf(engine).wallClock = options.wallClock;
    engine.Random().Seed(options.seed);
    HeadlessHttpOf(engine).responses = options.http;
    HeadlessHttpOf(engine).holdAnswers = options.holdHttp;
    if (!options.appVersion.empty()) HeadlessDeviceOf(engine).appVersion = options.appVersion;
    HeadlessDeviceOf(engine).reducedMotion = options.reducedMotion;
    HeadlessDeviceOf(engine).heldElsewhere = options.heldElsewhere;
    // Hooked up before the start so that start-up events are recorded too. The callbacks hold this
    // harness's address, so it must stay in place while the engine runs.
    RecorderOf(engine).onEvent = [this](const HeadlessEvent& e) { events.push_back({engine.Time(), e.kind, e.text}); };
    engine.onScreenOpened = [this](const std::string& name) { openings.push_back({name, engine.Time()}); };
    StartApp(engine);
    // The first frame finishes start-up; the next takes what it asked for
    // (the version file's answer), before the test acts.
    loop.Frame();
    loop.Frame();
    // A negative edition leaves the app's own choice alone. Otherwise the edition is set before
    // the starting screen opens, so that the screen is built with it.
    if (options.edition >= 0) {
        Deeds()->LoadFromJson(options.edition);
        Prefs()->VersionSwitcher(options.edition);
    }
    if (!options.start.empty()) Open(options.start);
}

AppHarness::Options AppHarness::OnGame(int edition, bool english) {
    // The fields are filled by position, so this line depends on their order in Options.
    return Options{{kTutorialDone, {"English", 's', english ? "True" : "False"}}, 1, edition, "Game"};
}

// Each of these looks the object up anew, so the result follows the current screen. It is null
// where there is none, as for EconManager on Selection.
PrefsManager* AppHarness::Prefs() const { return engine.FindObject<PrefsManager>(); }
UIManager* AppHarness::Ui() const { return engine.FindObject<UIManager>(); }
AudioManager* AppHarness::Audio() const { return engine.FindObject<AudioManager>(); }
PrefabManager* AppHarness::Prefabs() const { return engine.FindObject<PrefabManager>(); }
EditionCatalog* AppHarness::Deeds() const { return engine.FindObject<EditionCatalog>(); }
Wizard* AppHarness::Tutorial() const { return engine.FindObject<Wizard>(); }
SceneLoader* AppHarness::Scene() const { return engine.FindObject<SceneLoader>(); }
EconManager* AppHarness::Econ() const { return engine.FindObject<EconManager>(); }
ActionCard* AppHarness::Card() const { return engine.FindObject<ActionCard>(); }

// Needs a scene that has a wheel, as nothing is checked on the way.
Element* AppHarness::WheelButton(int i) const { return Scene()->wheel->colorButtonsParent->Child(i); }
Element* AppHarness::TitleDeed() const { return Ui()->titledeed.get(); }
TitleDeedPanel* AppHarness::TitleDeedLoad() const { return TitleDeed() ? TitleDeed()->Get<TitleDeedPanel>() : nullptr; }

// The clock can stop between two frames. One more frame then brings the engine up to it, so that
// what is due by now has happened. If the last frame fell exactly on this time, none is added.
void AppHarness::CatchUp() {
    if (loop.framesRun == 0 || engine.Time() != loop.Now()) loop.Frame();
}

void AppHarness::Advance(double seconds) {
    loop.Advance(seconds);
    CatchUp();
}

// The limit counts from now, in seconds. The condition is tested before any time passes and once
// more after a last frame at the deadline, so something due exactly then still counts.
bool AppHarness::RunUntil(const std::function<bool()>& done, double limit) {
    if (done()) return true;
    if (loop.RunUntil(Now() + limit, done)) return true;
    CatchUp();
    return done();
}

bool AppHarness::RunUntilScreen(const std::string& screen, double limit) {
    return RunUntil([this, &screen] { return engine.ScreenName() == screen; }, limit);
}

void AppHarness::PassLogo() {
    RunUntil([this] { return engine.ScreenName() != "Loading"; }, 30);
}

void AppHarness::Open(const std::string& screen) {
    engine.LoadScreen(screen);
    loop.Frame();
}

void AppHarness::Back() {
    engine.KeyDown(Key::Back);
    loop.Frame();
}

// The overlay is searched before the stage, so a name found in both gives the overlay's element.
// The overlay itself can match, but the stage root cannot.
Element* AppHarness::Find(const std::string& name, bool shownOnly) const {
    if (Element* overlay = engine.screenOverlay.get()) {
        if (!shownOnly || overlay->ActiveInHierarchy()) {
            if (overlay->name == name) return overlay;
            if (Element* found = FindUnder(overlay, name, shownOnly)) return found;
        }
    }
    return FindUnder(engine.StageRoot(), name, shownOnly);
}

Vec2 AppHarness::TapPoint(Element* target) {
    engine.UpdateLayout();
    Image* shape = target->Get<Image>();
    // An image supplies a point inside its own shape, as the centre of its rectangle need not lie
    // on it.
    return shape ? shape->InsidePoint() : target->WorldRect().Center();
}

// Acts as a player would: it finds what lies at the point and climbs to the nearest button, so
// hitting a label inside the target counts. If another button or none is reached, nothing is
// pressed and the result is false. A target without a Button can therefore not be tapped.
bool AppHarness::Tap(Element* target) {
    if (!target || !target->ActiveInHierarchy()) return false;
    const Vec2 point = TapPoint(target);
    Element* hit = engine.HitTest(point);
    while (hit && !hit->Get<Button>()) hit = hit->Parent();
    if (hit != target) return false;
    TapAt(point);
    return true;
}

// Presses whatever is at the point, unchecked. Down and up both come before the one frame that
// follows.
void AppHarness::TapAt(Vec2 point) {
    engine.PointerDown(point);
    engine.PointerUp(point);
    loop.Frame();
}

bool AppHarness::ChooseNormalPlay(const std::string& edition, int players) {
    const std::string count = std::to_string(players);
    auto settled = [this](const std::string& name) {
        if (!RunUntil([this, &name] { return Find(name) != nullptr; }, 10)) return false;
        Advance(0.6);  // past the panel's opening
        return true;
    };
    // Each button appears only after the one before it was tapped, and && stops at the first that
    // is missing or covered.
    return Tap(edition) && settled(count) && Tap(count) && settled("NormalPlay") && Tap("NormalPlay");
}

// Keeps the order of recording, so back() is the latest event. It needs at least one event of that
// kind.
std::vector<std::string> AppHarness::Texts(const std::string& kind) const {
    std::vector<std::string> out;
    for (const Event& e : events)
        if (e.kind == kind) out.push_back(e.text);
    return out;
}

std::vector<double> AppHarness::Times(const std::string& kind, const std::string& text) const {
    std::vector<double> out;
    for (const Event& e : events)
        if (e.kind == kind && e.text == text) out.push_back(e.time);
    return out;
}

std::vector<std::string> AppHarness::Logs(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const Event& e : events)
        if (e.kind == "LOG" && e.text.compare(0, prefix.size(), prefix) == 0) out.push_back(e.text);
    return out;
}

// Uses the same filter as Logs, so with the same prefix the entries of both lists match by index.
std::vector<double> AppHarness::LogTimes(const std::string& prefix) const {
    std::vector<double> out;
    for (const Event& e : events)
        if (e.kind == "LOG" && e.text.compare(0, prefix.size(), prefix) == 0) out.push_back(e.time);
    return out;
}

std::vector<double> AppHarness::SoundTimes(const std::string& cue) const { return Times("SOUND", cue); }

// Searches from the end, so a screen opened more than once gives its latest time. One that was not
// opened gives -1.
double AppHarness::OpenedAt(const std::string& screen) const {
    for (auto it = openings.rbegin(); it != openings.rend(); ++it)
        if (it->first == screen) return it->second;
    return -1;
}

std::vector<std::string> WordsUnder(kt::Element* root) {
    std::vector<std::string> out;
    std::vector<kt::Element*> all{root};
    // The list grows while it is walked, level by level, so it is read by index: push_back may
    // move its storage. Hidden elements are included, and each element adds its accessible name
    // even if that is empty.
    for (size_t i = 0; i < all.size(); ++i) {
        if (auto* t = all[i]->Get<kt::Text>()) out.push_back(t->Get());
        out.push_back(all[i]->AccessibleName());
        for (int k = 0; k < all[i]->ChildCount(); ++k) all.push_back(all[i]->Child(k));
    }
    return out;
}
