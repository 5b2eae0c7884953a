/*
 * Builds the Game screen without going through the app's own launch: it registers screens and
 * templates, creates the long-lived components by hand, loads one edition and then opens Game.
 * Taps become pointer events at a computed point, followed by one frame. The long-lived components
 * are kept as pointers, while those that belong to the screen are looked up at each call.
 */
#include "support/WheelGame.h"

#include <cmath>

#include "economy/EconManager.h"
#include "economy/EconomyTemplates.h"
#include "economy/JsonLoad.h"
#include "economy/PrefabLoad.h"
#include "platform/Button.h"
#include "platform/headless/HeadlessServices.h"
#include "prefs/DeveloperManager.h"
#include "prefs/PrefsManager.h"
#include "shell/AudioManager.h"
#include "shell/PrefabManager.h"
#include "shell/SceneLoader.h"
#include "shell/StartupScreens.h"
#include "shell/UIManager.h"
#include "shell/Wizard.h"
#include "shell/screens/GameScreen.h"
#include "xcards/ActionCard.h"
#include "xcards/XCardTemplates.h"

using namespace kt;

WheelGame::WheelGame(Options options) {
    RecorderOf(engine).onEvent = [this](const HeadlessEvent& ev) {
        events.push_back(Event{engine.Time(), ev.kind, ev.text});
    };
    // Seed and stored flags are set before anything is built, so that no component can draw a
    // number or read a preference ahead of them.
    engine.Random().Seed(options.seed);
    engine.Store().SetString("Wizard", "False");
    engine.Store().SetString("English", options.english ? "True" : "False");
    RegisterStartupScreens(engine);
    RegisterEconomyTemplates(engine);
    RegisterXCardTemplates(engine);
    engine.RegisterScreen("Game", BuildGameScreen);
    engine.Build(engine.PersistentRoot(), "App", [this](Element* root) {
        prefs = root->AddChild("PrefsManager")->Add<PrefsManager>();
        ui = root->AddChild("UIManager")->Add<UIManager>();
        audio = BuildAudioManager(root);
        root->AddChild("PrefabManager")->Add<PrefabManager>();
        deeds = root->AddChild("JsonLoad")->Add<JsonLoad>();
        root->AddChild("Wizard")->Add<Wizard>();
        root->AddChild("DeveloperManager")->Add<DeveloperManager>();
    });
    // The components get one frame before the edition is loaded, and the edition is chosen before
    // LoadScreen, so the screen is built with its deeds and version already in place.
    loop.Frame();
    deeds->LoadFromJson(options.edition);
    prefs->VersionSwitcher(options.edition);
    engine.LoadScreen("Game");
    loop.Frame();
}

SceneLoader* WheelGame::Scene() const { return engine.FindObject<SceneLoader>(); }
EconManager* WheelGame::Econ() const { return engine.FindObject<EconManager>(); }
ActionCard* WheelGame::Card() const { return engine.FindObject<ActionCard>(); }

Element* WheelGame::WheelButton(int i) const { return Scene()->colorButtonsParent->Child(i); }

Element* WheelGame::Panel() const { return ui->titledeed.get(); }

PrefabLoad* WheelGame::Load() const { return Panel() ? Panel()->Get<PrefabLoad>() : nullptr; }

void WheelGame::Advance(double seconds) {
    loop.Advance(seconds);
    loop.Frame();
}

bool WheelGame::Tap(Element* target) {
    if (!target) return false;
    engine.UpdateLayout();
    Vec2 centre = target->worldRect.Center();
    Element* hit = engine.HitTest(centre);
    while (hit && !hit->Get<Button>()) hit = hit->Parent();
    // Unlike ShellApp::Tap, this presses whatever the hit was. A false result can therefore mean
    // that another button took the tap.
    engine.PointerDown(centre);
    engine.PointerUp(centre);
    loop.Frame();
    return hit == target;
}

bool WheelGame::TapWheel(int i) {
    Element* button = WheelButton(i);
    engine.UpdateLayout();
    const Rect r = button->worldRect;
    // The middle of the segment's ring, clockwise from straight up.
    const float angle = (i * 36 + 18) * 3.14159265f / 180;
    // Ten segments of 36 degrees each, so the extra 18 aims at the middle of one: button 0 at 18
    // degrees, button 2 at 90, straight to the right of the centre. The radius is 74% of half the
    // width, 148 for a wheel 400 wide. Screen y grows downwards, hence the minus before the
    // cosine.
    const float radius = r.w / 2 * 0.74f;
    const Vec2 point(r.x + r.w / 2 + radius * std::sin(angle), r.y + r.h / 2 - radius * std::cos(angle));
    Element* hit = engine.HitTest(point);
    while (hit && !hit->Get<Button>()) hit = hit->Parent();
    engine.PointerDown(point);
    engine.PointerUp(point);
    loop.Frame();
    return hit == button;
}

std::vector<std::string> WheelGame::Events(const std::string& kind) const {
    std::vector<std::string> out;
    for (const Event& e : events)
        if (e.kind == kind) out.push_back(e.text);
    return out;
}
