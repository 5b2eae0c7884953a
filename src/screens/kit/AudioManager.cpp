#include "AudioManager.h"

#include <cctype>
#include <string>
#include <vector>

#include "../../engine/Engine.h"
#include "../../engine/SoundSource.h"
#include "MuteButton.h"

namespace {

kt::SoundSource* AddSource(kt::Element* parent, const char* name) {
    return parent->AddChild(name)->Add<kt::SoundSource>(name);
}

kt::SoundSource* FirstSource(const kt::Ref<kt::Element>& group) {
    return group ? group->GetInChildren<kt::SoundSource>() : nullptr;
}

}  // namespace

// The game group holds the cues that run under the play (the START countdown
// first, so that news and X cards dim its ticking); the news group holds the
// condition cues of a colour tap.
AudioManager* BuildAudioManager(kt::Element* parent) {
    kt::Element* root = parent->AddChild("AudioManager");
    auto* audio = root->Add<AudioManager>();
    kt::Element* game = root->AddChild("gameSoundParent");
    audio->gameSoundParent = game;
    audio->countdownSalary = AddSource(game, "countdownSalary");
    audio->conditionChange = AddSource(game, "conditionChange");
    audio->cashRegister = AddSource(game, "cashRegister");
    audio->kotaranAnim = AddSource(game, "kotaranAnim");
    audio->animationMusic = AddSource(game, "animationMusic");
    kt::Element* news = root->AddChild("situationSoundParent");
    audio->situationSoundParent = news;
    audio->badCondition = AddSource(news, "badCondition");
    audio->goodCondition = AddSource(news, "goodCondition");
    audio->actionCard = AddSource(root, "actionCard");
    audio->colorWheelPressed = AddSource(root, "colorWheelPressed");
    audio->FAQRulesPressed = AddSource(root, "FAQRulesPressed");
    audio->mortgagePressed = AddSource(root, "mortgagePressed");
    audio->nextPreviousPressed = AddSource(root, "nextPreviousPressed");
    audio->playButton = AddSource(root, "playButton");
    audio->intro = AddSource(root, "intro");
    kt::Element* overlay = parent->AddChild("originalMultiOverlay");
    overlay->SetLayout(kt::RectLayout::Fill());
    audio->originalMultiOverlay = overlay;
    return audio;
}

void AudioManager::Awake() {
    // Anything but "true" (in any case, blanks around it ignored) reads as
    // sound on, the state of a fresh installation.
    std::string stored;
    for (char c : engine().Store().GetString("Muted"))
        if (!std::isspace(static_cast<unsigned char>(c))) stored += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    muted = stored == "true";
    engine().Audio().muted = muted;
}

void AudioManager::ColorWheelPressed() { colorWheelPressed->Play(); }
void AudioManager::MortgagePressed() { mortgagePressed->Play(); }
void AudioManager::FaqRulesPressed() { FAQRulesPressed->Play(); }
void AudioManager::PlayPressed() { playButton->Play(); }
void AudioManager::NextPreviousPressed() { nextPreviousPressed->Play(); }
void AudioManager::Animation() { kotaranAnim->Play(); }
void AudioManager::PlayAnimationMusic() { animationMusic->PlayDelayed(5); }

void AudioManager::CancelAnimationMusic() {
    if (animationMusic && animationMusic->IsInvoking("Play")) animationMusic->Stop();
}

void AudioManager::LowerSoundVolume(bool xCardOnShow) {
    if (xCardOnShow) {
        if (kt::SoundSource* news = FirstSource(situationSoundParent)) news->SetVolume(0.5f);
        // A later call gives the news group a full window of its own.
        CancelInvoke("ResetSituationVolume");
        Invoke("ResetSituationVolume", 1.5f, [this] { ResetSituationVolume(); });
    }
    if (!gameReduced) {
        gameReduced = true;
        if (kt::SoundSource* game = FirstSource(gameSoundParent)) game->SetVolume(0.5f);
        Invoke("ResetGameVolume", 4.5f, [this] { ResetGameVolume(); });
    }
}

void AudioManager::ResetSituationVolume() {
    if (kt::SoundSource* news = FirstSource(situationSoundParent)) news->SetVolume(1);
}

void AudioManager::ResetGameVolume() {
    if (kt::SoundSource* game = FirstSource(gameSoundParent)) game->SetVolume(1);
    gameReduced = false;
}

void AudioManager::SetMuted(bool on) {
    muted = on;
    engine().Audio().muted = on;
    engine().Store().SetString("Muted", on ? "True" : "False");
    if (on) {
        std::vector<kt::SoundSource*> sources;
        element->GetAllInChildren<kt::SoundSource>(sources);
        for (kt::SoundSource* source : sources) source->Stop();
    }
    if (MuteButton* button = engine().Find<MuteButton>()) button->Show(on);
}

// The button cue answers only when the sound comes back on.
void AudioManager::ToggleMute() {
    SetMuted(!muted);
    NextPreviousPressed();
}
