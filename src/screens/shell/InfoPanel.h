#pragma once
// The information panel ("OPTIONS"): language, the screen tutorial, rules,
// questions and answers and outside links. Opened by SceneLoader.OpenInfo,
// which hears what the panel asks of the screen (`asked`): its closing (by
// UIManager.CloseInfoPanel), the language switch of the screen, the replay of
// the screen's tutorial, the rules and the questions and answers.
#include <string>

#include "../../base/Signal.h"
#include "../../engine/Component.h"
#include "../../engine/Object.h"

namespace kt {
class Button;
class Image;
class Text;
}  // namespace kt

class AudioManager;
class PrefsManager;

enum class InfoAsk { Close, SwitchLanguage, ScreenTutorial, Rules, FAQ, InvitePhone };

class InfoPanel : public kt::Component {
public:
    AudioManager* audioManager = nullptr;
    PrefsManager* prefsManager = nullptr;
    kt::Signal<InfoAsk> asked;
    std::string engButton = "lang_Eng";
    std::string bmButton = "lang_BM";
    kt::Image* languageButtonImg = nullptr;
    kt::Text* header = nullptr;
    kt::Button* exitButton = nullptr;

    void Awake() override;
    void SetupLanguage();
    void SetupButton();
    void SwitchLanguage();
    void ActivateScreenWizard();
    void OpenRules();
    void OpenFAQ();
    void OpenLink(const std::string& link);
    // On the host's Game screen: the invitation for another phone (the template "InvitePanel").
    void InvitePhone();
    // Whether the host's Game screen has the invitation's row. Off while the
    // app cannot yet take a viewer's answer back nor open a joining link,
    // so that no player meets a half-made way to invite.
    static inline bool inviteOffered = false;
    // Every cue off or on (AudioManager.ToggleMute); the row shows the state.
    void SwitchSound();
    // Short animations on or off, as the row's state shows.
    void SwitchShortAnimations();
    kt::Text* shortState = nullptr;

    kt::Text* soundCaption = nullptr;
    kt::Image* soundIcon = nullptr;

private:
    // The rows whose text tells a state: sound, short animations.
    void WriteStates();
    void WriteSoundRow();
};

// The "InfoPanel" template under `root`. It has one link button per
// configured link of the settings (AppLinks), named after the link and
// labelled in each language; with none, the panel ends after its help rows.
void BuildInfoPanel(kt::Element* root);
