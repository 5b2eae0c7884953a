/*
 * Runs the mode selection panel: it takes the player count, opens the token choice and moves
 * between the reminder pages by hiding one element and showing another. A tap on a count goes to
 * PlayerPressed, which writes the reminder and puts a token layout under chosingParent;
 * NextReminder then uncovers that layout slot by slot. From a dealt hand BackPressed returns to
 * the tokens with a fresh header. BuildModeSelect sets the elements and labels, Awake the
 * managers, and both must be in place before the first tap.
 */
#include "ModeSelect.h"

#include <vector>

#include "../../engine/Animator.h"
#include "../../engine/Button.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../kit/AudioManager.h"
#include "../kit/Bilingual.h"
#include "../kit/PrefabManager.h"
#include "../prefs/PrefsManager.h"
#include "../shell/SceneLoader.h"
#include "../shell/UIManager.h"
#include "FastGame.h"

using kt::Element;

namespace {

void Show(const kt::Ref<Element>& e, bool on) {
    if (e) e->SetActive(on);
}

void Write(kt::Text* label, TextId text) {
    if (label) ShowText(label->element, text);
}

void SwitchOffAnimator(const kt::Ref<Element>& e) {
    if (!e) return;
    if (auto* anim = e->Get<kt::Animator>()) anim->SetEnabled(false);
}

}  // namespace

// The sum depends on the number of players: a count of 4 gives 15,000 and a count of 5 gives
// 10,000. The split has to stay where BuildFinalCheck changes from four deeds to three.
std::string ModeSelect::ReminderText(Language language, int num) {
    return Filled(TextOf(TextId::HandReminder, language), num < 5 ? "15,000" : "10,000");
}

std::string ModeSelect::HeaderText(Language language, int player) {
    return Filled(TextOf(TextId::SelectToken, language), std::to_string(player));
}

void ModeSelect::Awake() {
    engine().Fill(sceneLoader, prefabManager, audioManager, prefsManager, uiManager);
}

void ModeSelect::Start() {
    SetTexts();
    if (nextPlayerButton)
        if (auto* button = nextPlayerButton->Get<kt::Button>()) button->AddListener([this] { BackPressed(); });
}

void ModeSelect::SetTexts() {
    Write(normalPlayText, TextId::NormalPlay);
    Write(quickPlayText, TextId::QuickPlay);
    Write(selectPlayerText, TextId::SelectPlayers);
    Write(finalReminderText, TextId::FinalReminder);
    Write(collectText, TextId::CollectHand);
    Write(turnReminderText1, TextId::TurnReminder1);
    Write(turnReminderTurnText2, TextId::TurnReminder2);
    Write(houseText, TextId::HouseRule);
    Write(immunityText, TextId::ImmunityRule);
}

// The flag lives on the SceneLoader and is not cleared here, so a second tap, even on another
// number, does nothing.
void ModeSelect::PlayerPressed(int num) {
    if (sceneLoader->playerPressed) return;
    sceneLoader->playerPressed = true;
    Show(playerNumCover, true);
    audioManager->NextPreviousPressed();
    ReminderLanguage(num);
    sceneLoader->PlayerNum(num);

    Element* layout = nullptr;
    const auto& layouts = prefabManager->tokenPos;
    if (!layouts.empty() && chosingParent) {
        const int which = engine().Random().Range(0, static_cast<int>(layouts.size()));
        layout = engine().Instantiate(layouts[which], chosingParent.get());
    }
    if (!layout) return;
    // The layout must be child 0, ahead of the Cover, because OpenSets and SkipReveal find it with
    // Child(0).
    layout->SetAsFirstSibling();
    // Children 0 to 5 are the token slots and child 6 the header; its label must be stored before
    // ChoosingHeader writes to it.
    Element* header = layout->Child(6);
    selectTokenText = header ? header->Get<kt::Text>() : nullptr;
    ChoosingHeader();
    PlaceTokens(layout);
}

// Each token goes into a free slot drawn at random, so every slot ends with one.
void ModeSelect::PlaceTokens(Element* layout) {
    const int slots = 6;
    for (int i = 0; i < slots && i < static_cast<int>(prefabManager->tokens.size()); ++i) {
        Element* slot = nullptr;
        // Draws again until an empty slot comes up. At most six tokens are placed, so one slot is
        // still free for the sixth, provided the layout arrives with its slots empty.
        do {
            slot = layout->Child(engine().Random().Range(0, slots));
        } while (slot && slot->ChildCount() > 0);
        if (!slot) return;
        Element* token = engine().Instantiate(prefabManager->tokens[i], slot);
        if (!token) continue;
        if (auto* button = token->Get<kt::Button>()) {
            FastGame* game = fastGame;
            button->AddListener([game] { game->TokenPressed(); });
        }
        if (auto* image = token->Get<kt::Image>())
            if (i < static_cast<int>(prefabManager->classicTokens.size())) image->SetPicture(prefabManager->classicTokens[i]);
    }
}

void ModeSelect::ReminderLanguage(int num) {
    const Language language = prefsManager->LanguageInForce();
    kt::Text* label = language == Language::Eng ? reminderEngText : reminderBMText;
    if (!label) return;
    label->Set(ReminderText(language, num));
    if (Element* parent = label->element->Parent()) parent->SetActive(true);
}

void ModeSelect::NextReminder() {
    audioManager->NextPreviousPressed();
    SwitchOffAnimator(reminderParent);
    Show(chosingParent, true);
    Show(nextButton, false);
    Show(reminderTextParent, false);
    OpenSets();
    // OpenSets shows just the children that hold something, so the header is switched on by itself
    // here.
    if (selectTokenText) selectTokenText->element->SetActive(true);
}

// The slots appear one by one; the hint stays 4.5 s, then the tokens take taps.
void ModeSelect::OpenSets() {
    Element* layout = chosingParent ? chosingParent->Child(0) : nullptr;
    if (!layout) return;
    // Each step keeps the run number it was made with, so a later reveal or a skip turns the steps
    // still waiting into no-ops. With seven children the hint comes after 8 x 0.2 = 1.6 s and
    // EndReveal at 6.1 s.
    const int run = ++revealRun;
    std::vector<kt::SequenceStep> steps;
    for (int i = 0; i < layout->ChildCount(); ++i) {
        kt::Ref<Element> child = layout->Child(i);
        steps.push_back({kRevealStep, [this, run, child] {
                             if (run == revealRun && child && child->ChildCount() > 0) child->SetActive(true);
                         }});
    }
    steps.push_back({kRevealStep, [this, run] {
                         if (run == revealRun) Show(reminder, true);
                     }});
    steps.push_back({kReminderTime, [this, run] {
                         if (run == revealRun) EndReveal();
                     }});
    StartSequence(std::move(steps));
}

void ModeSelect::EndReveal() {
    if (chosingParent)
        if (Element* blocker = chosingParent->FindChild("Cover")) blocker->SetActive(false);
    Show(reminder, false);
}

void ModeSelect::SkipReveal() {
    Element* layout = chosingParent ? chosingParent->Child(0) : nullptr;
    if (!layout) return;
    // Raising the number retires the waiting steps; otherwise the hint would come up again after
    // EndReveal has hidden it.
    ++revealRun;
    for (int i = 0; i < layout->ChildCount(); ++i)
        if (Element* slot = layout->Child(i); slot->ChildCount() > 0) slot->SetActive(true);
    EndReveal();
}

// The header names the player after those already served: with cardsOpened at 2 it asks player 3.
void ModeSelect::ChoosingHeader() {
    if (selectTokenText)
        ShowFilled(selectTokenText->element, TextId::SelectToken, std::to_string(fastGame->cardsOpened + 1));
}

void ModeSelect::BackPressed() {
    audioManager->NextPreviousPressed();
    SwitchOffAnimator(reminderParent);
    ChoosingHeader();
    if (Element* cards = fastGame->showCardsParent.get()) {
        // The hand last shown is child cardsOpened - 1; left active, it would show again the next
        // time its container is opened.
        if (Element* shown = cards->Child(fastGame->cardsOpened - 1)) shown->SetActive(false);
        cards->SetActive(false);
    }
    Show(reminderParent, true);
}

void ModeSelect::OpenCover() {
    Show(cover, true);
    StartSequence({{kCoverTime, [this] { CloseCover(); }}});
}

void ModeSelect::CloseCover() { Show(cover, false); }

void ModeSelect::Turn(const kt::Ref<Element>& from, const kt::Ref<Element>& to) {
    audioManager->NextPreviousPressed();
    Show(from, false);
    Show(to, true);
}

void ModeSelect::ToHouse() { Turn(finalCheckParent, buildHouseParent); }
void ModeSelect::FromHouse() { Turn(buildHouseParent, finalCheckParent); }
void ModeSelect::ToImmunity() { Turn(buildHouseParent, immunityParent); }
void ModeSelect::FromImmunity() { Turn(immunityParent, buildHouseParent); }

void ModeSelect::PlayPressed() {
    audioManager->PlayPressed();
    uiManager->ChangeScene("Animation", 0);
}

void ModeSelect::CloseModeSelect() {
    // Returns when there is no panel, or it is being destroyed or already closing, so a repeated
    // tap neither plays the sound again nor starts the way back twice.
    if (!uiManager->modeSelect || uiManager->modeSelect->BeingDestroyed() || uiManager->ModeSelectClosing()) return;
    audioManager->NextPreviousPressed();
    uiManager->BackModeSelect();
}
