/*
 * Registers a small "Game" screen and opens it at once, so that the economy runs inside the app
 * without the rest of that screen. The builder creates the elements, fills the member pointers and
 * hands the EconManager its badge, label and animator. Tests then drive the economy directly or
 * through At.
 */
#include "support/EconomyScreen.h"

#include "engine/Animator.h"
#include "engine/Text.h"
#include "screens/economy/EconManager.h"
#include "screens/shell/SceneLoader.h"

using namespace kt;

EconomyScreen::EconomyScreen(uint64_t seed) : AppHarness(Options{{}, seed, -1, ""}) {
    // The pointers are null until Open runs this builder, and each further opening would replace
    // them. It captures this, so the screen must not be opened after the harness is gone.
    engine.RegisterScreen("Game", [this](Element* root) {
        scene = root->AddChild("SceneLoader")->Add<SceneLoader>();
        scene->screens = Screens::Welcome;  // no set-up: the tests start the clocks
        Element* start = root->AddChild("startValueAnim");
        startValueAnim = start->Add<Animator>();
        Clip& idle = startValueAnim->AddClip("Idle", 2.4f);
        idle.loop = true;
        idle.ambient = "pulse";
        startValueAnim->defaultClip = "Idle";
        Text* salary = start->AddChild("salaryValue")->Add<Text>("1400");
        badge = root->AddChild("salaryCountdownRound");
        badgeText = badge->AddChild("salaryCountdownText")->Add<Text>("10");
        auto* appear = badge->Add<Animator>();  // replays at every tick, as on the Game screen
        appear->AddClip("Appear", 0.35f).AddTrack("", Prop::Scale, {{0, 0.4f, Ease::OutBack}, {0.35f, 1}});
        appear->defaultClip = "Appear";
        badge->SetActive(false);
        scene->calcCondText = root->AddChild("calcCondText")->Add<Text>();
        driver = root->AddChild("TestDriver")->Add<Component>();
        // Comes after the badge, the label and the animator, because it is given pointers to all
        // of them.
        econ = root->AddChild("EconManager")->Add<EconManager>();
        econ->salaryCountdownRound = badge;
        econ->salaryCountdownText = badgeText;
        econ->salaryValue = salary;
        econ->startValueAnim = startValueAnim;
        scene->HearCondition(econ->economy);
    });
    Open("Game");
}

void EconomyScreen::At(double delay, std::function<void()> step) {
    // The delay counts from the engine's clock, which can trail the loop's: with the engine at 4.9
    // s and the loop at 5.0 s, a delay of 1 would otherwise fall due at 5.9 s instead of 6.0 s.
    Sync();
    driver->Invoke("Step", static_cast<float>(delay), std::move(step));
}

std::string EconomyScreen::SalaryLabel() const { return econ->salaryValue->Get(); }
