/*
 * Starts the app, sets the preferences directly and opens the Game screen without passing through
 * the menus. The constructor attaches the recorder and seeds the random source before StartApp,
 * then looks up the managers and writes the options into the preferences. OpenGame is a separate
 * call, so a test can change preferences or managers before the screen loads. Later calls advance
 * time or tap, and the query methods filter the recorded events.
 */
#include "support/GameSession.h"

#include "platform/Button.h"
#include "platform/SoundSource.h"
#include "platform/headless/HeadlessServices.h"
#include "prefs/PrefsManager.h"
#include "shell/App.h"
#include "shell/AudioManager.h"
#include "shell/PrefabManager.h"
#include "shell/SceneLoader.h"
#include "shell/UIManager.h"
#include "xcards/ActionCard.h"

using namespace kt;

GameSession::GameSession(Options options) {
    kt::RecorderOf(engine).onEvent = [this](const HeadlessEvent& ev) {
        events.push_back(Event{engine.Time(), ev.kind, ev.text});
    };
    engine.Random().Seed(options.seed);
    StartApp(engine);
    // The managers are looked up once and kept, whereas Scene() and Card() search each time
    // because OpenGame can load the screen again.
    prefs = engine.FindObject<PrefsManager>();
    ui = engine.FindObject<UIManager>();
    audio = engine.FindObject<AudioManager>();
    prefabs = engine.FindObject<PrefabManager>();
    prefs->wizard = options.wizard;
    prefs->english = options.english;
    prefs->playerNum = options.playerNum;
}

void GameSession::OpenGame() {
    engine.LoadScreen("Game");
    loop.Frame();
}

SceneLoader* GameSession::Scene() const { return engine.FindObject<SceneLoader>(); }

ActionCard* GameSession::Card() const { return engine.FindObject<ActionCard>(); }

// The closing frame runs every time, so even Advance(0) gives the app an update.
void GameSession::Advance(double seconds) {
    loop.Advance(seconds);
    loop.Frame();
}

// A condition that already holds returns without running a frame. On a timeout, one more frame
// runs and the condition gets a last test.
bool GameSession::RunUntil(const std::function<bool()>& done, double limit) {
    if (done()) return true;
    if (loop.RunUntil(Now() + limit, done)) return true;
    loop.Frame();
    return done();
}

// The press is sent even when something else covers the target, so a false result may still have
// tapped another button; only a null target sends nothing. What takes the tap is worked out before
// the press, because the tap itself may change the screen.
bool GameSession::Tap(Element* target) {
    if (!target) return false;
    engine.UpdateLayout();
    Vec2 centre = target->worldRect.Center();
    Element* hit = engine.HitTest(centre);
    while (hit && !hit->Get<Button>()) hit = hit->Parent();
    engine.PointerDown(centre);
    engine.PointerUp(centre);
    loop.Frame();
    return hit == target;
}

std::vector<std::string> GameSession::Events(const std::string& kind) const {
    std::vector<std::string> out;
    for (const Event& e : events)
        if (e.kind == kind) out.push_back(e.text);
    return out;
}

std::vector<std::string> GameSession::Logs(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const Event& e : events)
        if (e.kind == "LOG" && e.text.compare(0, prefix.size(), prefix) == 0) out.push_back(e.text);
    return out;
}

std::vector<double> GameSession::LogTimes(const std::string& prefix) const {
    std::vector<double> out;
    for (const Event& e : events)
        if (e.kind == "LOG" && e.text.compare(0, prefix.size(), prefix) == 0) out.push_back(e.time);
    return out;
}

// Counts by the cue name of the actionCard source, so another source playing the same cue would be
// counted as well.
size_t GameSession::CardSounds() const {
    size_t n = 0;
    for (const Event& e : events)
        if (e.kind == "SOUND" && e.text == audio->actionCard->cue) ++n;
    return n;
}
