/*
 * Builds the speaker button and paints its state: a tap asks the AudioManager to toggle, while
 * Show sets disc, icon and spoken name for the state it is given.
 */
#include "MuteButton.h"

#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "AudioManager.h"
#include "Bilingual.h"
#include "TemplateKit.h"

std::string SoundIcon(bool muted) { return muted ? "icon_mute" : "icon_sound"; }

void MuteButton::Awake() {
    engine().Fill(audioManager);
    // Without an AudioManager the button shows sound as on.
    Show(audioManager && audioManager->muted);
}

void MuteButton::Show(bool muted) {
    // Either picture may still be unset, since AddMuteButton assigns them only after Add has made
    // the component.
    if (disc) disc->SetColor(muted ? mutedDisc : soundOnDisc);
    if (icon) icon->SetPicture(SoundIcon(muted));
    // Read aloud as what a tap does.
    SetSpokenName(element, muted ? TextId::SoundOnSpoken : TextId::SoundOffSpoken);
}

MuteButton* AddMuteButton(kt::Element* parent, const kt::RectLayout& r) {
    kt::Button* button = AddIconButton(parent, "ToggleMute", r, SoundIcon(false), MuteButton::soundOnDisc, nullptr);
    auto* mute = button->element->Add<MuteButton>();
    mute->disc = button->element->Get<kt::Image>();
    mute->icon = button->element->FindChild("Icon")->Get<kt::Image>();
    // The manager is read through `mute` at each tap, so one filled in after this binding still
    // counts.
    button->Bind([mute] {
        if (mute->audioManager) mute->audioManager->ToggleMute();
    });
    return mute;
}
