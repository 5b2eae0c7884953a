#pragma once
// The mode selection over the Selection screen: the player count, normal or
// quick play, the quick-play reminder, the token choice and the reminder
// pages of the opening rules. One per panel; its deal is the panel's FastGame.
//
// Pages are children of the panel's root by position: 1 the count, 2 the
// mode, 3 quick play (reminder, tokens, the dealt hands), 4 the summary with
// the houses and immunity reminders.
#include <string>

#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"
#include "../../engine/Text.h"
#include "../../game/Language.h"

class AudioManager;
class FastGame;
class PrefabManager;
class PrefsManager;
class SceneLoader;
class UIManager;

class ModeSelect : public kt::Component {
public:
    SceneLoader* sceneLoader = nullptr;
    PrefabManager* prefabManager = nullptr;
    AudioManager* audioManager = nullptr;
    PrefsManager* prefsManager = nullptr;
    FastGame* fastGame = nullptr;
    UIManager* uiManager = nullptr;
    kt::Ref<kt::Element> reminderParent;
    kt::Ref<kt::Element> cover;
    kt::Ref<kt::Element> nextButton;
    kt::Ref<kt::Element> nextPlayerButton;
    kt::Ref<kt::Element> chosingParent;
    kt::Ref<kt::Element> finalCheckParent;
    kt::Ref<kt::Element> reminderTextParent;
    kt::Ref<kt::Element> buildHouseParent;
    kt::Ref<kt::Element> immunityParent;
    kt::Text* reminderEngText = nullptr;
    kt::Text* reminderBMText = nullptr;
    kt::Text* normalPlayText = nullptr;
    kt::Text* quickPlayText = nullptr;
    kt::Text* selectPlayerText = nullptr;
    kt::Text* selectTokenText = nullptr;
    kt::Text* finalReminderText = nullptr;
    kt::Text* collectText = nullptr;
    kt::Text* houseText = nullptr;
    kt::Text* immunityText = nullptr;
    kt::Text* turnReminderText1 = nullptr;
    kt::Text* turnReminderTurnText2 = nullptr;
    kt::Ref<kt::Element> playerNumCover;
    kt::Ref<kt::Element> reminder;

    static constexpr float kRevealStep = 0.2f;
    static constexpr float kReminderTime = 4.5f;
    static constexpr float kCoverTime = 1.1f;

    void Awake() override;
    void Start() override;

    void PlayerPressed(int num);
    void ReminderLanguage(int num);
    void NextReminder();
    // A tap on the tokens' cover while they appear: all of them are there at once, and take taps.
    void SkipReveal();
    void ChoosingHeader();
    void BackPressed();
    void OpenCover();
    void CloseCover();
    void ToHouse();
    void FromHouse();
    void ToImmunity();
    void FromImmunity();
    void PlayPressed();
    // The panel's close button: as the back key, from any page.
    void CloseModeSelect();

    // The reminder text as the current language writes it for `num` players.
    static std::string ReminderText(Language language, int num);
    static std::string HeaderText(Language language, int player);

private:
    void SetTexts();
    void PlaceTokens(kt::Element* layout);
    void OpenSets();
    void EndReveal();
    int revealRun = 0;  // a reveal's steps act only while it is the latest and not skipped
    void Turn(const kt::Ref<kt::Element>& from, const kt::Ref<kt::Element>& to);
};
