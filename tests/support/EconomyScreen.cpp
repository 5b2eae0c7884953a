#include "support/EconomyScreen.h"

#include "economy/EconManager.h"
#include "platform/Animator.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessServices.h"
#include "prefs/PrefsManager.h"
#include "shell/AudioManager.h"
#include "shell/SceneLoader.h"

using namespace kt;

EconomyScreen::EconomyScreen(uint64_t seed) {
    RecorderOf(engine).onEvent = [this](const HeadlessEvent& ev) {
        events.push_back(Event{engine.Time(), ev.kind, ev.text});
    };
    engine.Random().Seed(seed);
    engine.Build(engine.PersistentRoot(), "App", [this](Element* root) {
        prefs = root->AddChild("PrefsManager")->Add<PrefsManager>();
        audio = BuildAudioManager(root);
    });
    engine.RegisterScreen("Game", [this](Element* root) {
        scene = root->AddChild("SceneLoader")->Add<SceneLoader>();
        scene->screens = Screens::Welcome;  // no set-up: the tests start the clocks
        Element* start = root->AddChild("startValueAnim");
        startValueAnim = start->Add<Animator>();
        Clip& idle = startValueAnim->AddClip("Idle", 2.4f);
        idle.loop = true;
        idle.ambient = "pulse";
        startValueAnim->defaultClip = "Idle";
        scene->startValueAnim = startValueAnim;
        scene->salaryValue = start->AddChild("salaryValue")->Add<Text>("1400");
        badge = root->AddChild("salaryCountdownRound");
        badgeText = badge->AddChild("salaryCountdownText")->Add<Text>("10");
        auto* appear = badge->Add<Animator>();  // replays at every tick, as on the Game screen
        appear->AddClip("Appear", 0.35f).AddTrack("", Prop::Scale, {{0, 0.4f, Ease::OutBack}, {0.35f, 1}});
        appear->defaultClip = "Appear";
        badge->SetActive(false);
        scene->calcCondText = root->AddChild("calcCondText")->Add<Text>();
        driver = root->AddChild("TestDriver")->Add<Component>();
        econ = root->AddChild("EconManager")->Add<EconManager>();
        econ->salaryCountdownRound = badge;
        econ->salaryCountdownText = badgeText;
    });
    engine.LoadScreen("Game");
    loop.Frame();
}

void EconomyScreen::At(double delay, std::function<void()> step) {
    Sync();
    driver->Invoke("Step", static_cast<float>(delay), std::move(step));
}

std::vector<double> EconomyScreen::LogTimes(const std::string& prefix) const {
    std::vector<double> out;
    for (const Event& e : events)
        if (e.kind == "LOG" && e.text.compare(0, prefix.size(), prefix) == 0) out.push_back(e.time);
    return out;
}

std::vector<std::string> EconomyScreen::Logs(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const Event& e : events)
        if (e.kind == "LOG" && e.text.compare(0, prefix.size(), prefix) == 0) out.push_back(e.text);
    return out;
}

std::vector<double> EconomyScreen::SoundTimes(const std::string& cue) const {
    std::vector<double> out;
    for (const Event& e : events)
        if (e.kind == "SOUND" && e.text == cue) out.push_back(e.time);
    return out;
}

std::string EconomyScreen::SalaryLabel() const { return scene->salaryValue->Get(); }
