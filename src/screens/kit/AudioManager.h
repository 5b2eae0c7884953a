#pragma once
// Every sound cue of the app, the button cues and the short dimming of the
// background while an X card or a piece of news arrives.
#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"

namespace kt {
class SoundSource;
}

class AudioManager : public kt::Component {
public:
    static constexpr bool kFindable = true;
    kt::SoundSource* cashRegister = nullptr;
    kt::SoundSource* countdownSalary = nullptr;
    kt::SoundSource* conditionChange = nullptr;
    kt::SoundSource* badCondition = nullptr;
    kt::SoundSource* goodCondition = nullptr;
    kt::SoundSource* actionCard = nullptr;
    kt::SoundSource* colorWheelPressed = nullptr;
    kt::SoundSource* FAQRulesPressed = nullptr;
    kt::SoundSource* mortgagePressed = nullptr;
    kt::SoundSource* nextPreviousPressed = nullptr;
    kt::SoundSource* playButton = nullptr;
    kt::Ref<kt::Element> gameSoundParent;
    kt::Ref<kt::Element> situationSoundParent;
    kt::Ref<kt::Element> originalMultiOverlay;
    kt::SoundSource* kotaranAnim = nullptr;
    kt::SoundSource* intro = nullptr;
    kt::SoundSource* animationMusic = nullptr;
    bool gameReduced = false;
    bool situationReduced = false;
    // Every cue off; kept in the store under "Muted" ("True" or "False").
    // Vibration is not a sound: the X card still buzzes.
    bool muted = false;

    void Awake() override;

    void ColorWheelPressed();
    void MortgagePressed();
    void FaqRulesPressed();
    void PlayPressed();
    void NextPreviousPressed();
    void Animation();
    void PlayAnimationMusic();  // starts 5 s after the call
    void CancelAnimationMusic();  // the music that has not begun yet will not
    // Dims the game group, and the news group too while an X card is on show.
    void LowerSoundVolume(bool xCardOnShow);
    void ResetSituationVolume();
    void ResetGameVolume();
    // Switches every cue off or on, stores the choice and shows it on the
    // Game screen's speaker button; muting also silences what is sounding.
    void SetMuted(bool on);
    void ToggleMute();
};

// Builds the AudioManager with its sound sources under `parent`.
AudioManager* BuildAudioManager(kt::Element* parent);
