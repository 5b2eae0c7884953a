/*
 * Runs the pages before a game: the number of players, the reminder, the choice of tokens and the
 * final checks. PlayerPressed takes the number, writes the reminder and builds a random token
 * layout; NextReminder then uncovers that layout slot by slot, and BackPressed returns to the
 * choosing page for the next player. The layout is found again as the first child of
 * chosingParent, and the count of opened cards in fastGame tells whose turn it is. Awake has to
 * run before the rest, which uses the managers without checking them.
 */
#include "ModeSelect.h"

#include <vector>

#include "../engine/Animator.h"
#include "../engine/Button.h"
#include "../engine/Engine.h"
#include "../engine/Image.h"
#include "../prefs/PrefsManager.h"
#include "../shell/AudioManager.h"
#include "../shell/PrefabManager.h"
#include "../shell/SceneLoader.h"
#include "../shell/UIManager.h"
#include "FastGame.h"

using kt::Element;

namespace {

struct Pair {
    const char* eng;
    const char* bm;
};

const Pair kNormalPlay{"NORMAL PLAY", "MAIN BIASA"};
const Pair kQuickPlay{"QUICK PLAY", "MAIN PANTAS"};
const Pair kSelectPlayer{"SELECT NUMBER OF PLAYERS", "PILIH BILANGAN PEMAIN"};
const Pair kFinalReminder{"Be sure all players are ready!", "Pastikan semua pemain bersedia!"};
const Pair kCollect{"COLLECT", "KUMPUL"};
const Pair kTurnReminder1{"Please determine", "Sila tentukan"};
const Pair kTurnReminder2{"each player's turn now", "giliran setiap pemain"};
const Pair kHouse{
    "Each player has the choice to buy a maximum of 2\nhouses according to the value on the\nboard / title deed the "
    "player owns",
    "Setiap pemain mempunyai pilihan untuk membeli maksimum 2 buah rumah mengikut nilai di papan permainan / kad "
    "'SURAT HAKMILIK' yang dimilikinya"};
const Pair kImmunity{
    "<color=\"#EE2732\"><size=23>IMMUNITY ROUND</size></color>\nEach player DOES NOT get privileges nor "
    "penalties\nduring the first full circle around the board until\nplayer passes the 'START' space",
    "<color=\"#EE2732\"><size=23>Pusingan Immuniti</size></color>\nSetiap pemain TIDAK akan mendapat "
    "apa-apa\nfaedah atau penalti untuk pusingan\npertama sehingga dia melalui petak 'MULA'"};

// The sentence "a few ... & some ..." leaves room in its runs of blanks for
// the pictures of title deeds and bank notes.
std::string Blanks(size_t n) { return std::string(n, ' '); }

std::string ReminderEng(const std::string& amount) {
    return "<color=red><size=80>IN THE NEXT SCREEN</size></color>\nEach player collects\n\na few" + Blanks(18) + "& some" +
           Blanks(14) + "\n\nthat totals RM<color=green><size=90>" + amount + "</size></color> in value\ndetermined by the app";
}

std::string ReminderBM(const std::string& amount) {
    return "<color=red><size=70>DI SKRIN SETERUSNYA</size></color>\nSetiap pemain menerima\n\nbeberapa" + Blanks(20) +
           "& sejumlah" + Blanks(15) + "\n\nyang bernilai RM<color=green><size=80>" + amount +
           "</size></color>\nditentukan dalam aplikasi";
}

// Parts of the page may be absent; Show, Write and SwitchOffAnimator then do nothing, so their
// callers need no checks.
void Show(const kt::Ref<Element>& e, bool on) {
    if (e) e->SetActive(on);
}

void Write(kt::Text* label, const Pair& text, bool english) {
    if (label) label->Set(english ? text.eng : text.bm);
}

void SwitchOffAnimator(const kt::Ref<Element>& e) {
    if (!e) return;
    if (auto* anim = e->Get<kt::Animator>()) anim->SetEnabled(false);
}

}  // namespace

std::string ModeSelect::ReminderText(bool english, int num) {
    // Up to four players get 15,000 each and five or more get 10,000. The number itself is not
    // checked for a range.
    const std::string amount = num < 5 ? "15,000" : "10,000";
    return english ? ReminderEng(amount) : ReminderBM(amount);
}

std::string ModeSelect::HeaderText(bool english, int player) {
    const std::string n = std::to_string(player);
    return english ? "PLAYER " + n + " PLEASE\nSELECT\nYOUR TOKEN" : "PEMAIN " + n + " SILA\nPILIH\nTOKEN ANDA";
}

void ModeSelect::Awake() {
    engine().Fill(sceneLoader, prefabManager, audioManager, prefsManager, uiManager);
}

void ModeSelect::Start() {
    SetTexts();
    // This button closes the card of the player who has just chosen and brings the choosing page
    // back for the next one.
    if (nextPlayerButton)
        if (auto* button = nextPlayerButton->Get<kt::Button>()) button->AddListener([this] { BackPressed(); });
}

void ModeSelect::SetTexts() {
    // The language is read at the moment of the call, so a later change shows only after another
    // call. The choosing header and the reminder are not written here, since they also depend on
    // the player and on the number of players.
    const bool english = prefsManager->english;
    Write(normalPlayText, kNormalPlay, english);
    Write(quickPlayText, kQuickPlay, english);
    Write(selectPlayerText, kSelectPlayer, english);
    Write(finalReminderText, kFinalReminder, english);
    Write(collectText, kCollect, english);
    Write(turnReminderText1, kTurnReminder1, english);
    Write(turnReminderTurnText2, kTurnReminder2, english);
    Write(houseText, kHouse, english);
    Write(immunityText, kImmunity, english);
}

void ModeSelect::PlayerPressed(int num) {
    // Only the first tap counts; a second one returns before the sound and before another layout
    // is made. The flag lives in the scene loader and is not cleared in this class.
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
    // OpenSets and SkipReveal look for the layout at child 0 of chosingParent, so it has to come
    // before the other children, such as the cover.
    layout->SetAsFirstSibling();
    // Children 0 to 5 of a layout are the token slots and child 6 is the header. A layout without
    // a header still works, as each use of selectTokenText checks it first.
    Element* header = layout->Child(6);
    selectTokenText = header ? header->Get<kt::Text>() : nullptr;
    ChoosingHeader();
    PlaceTokens(layout);
}

// Each token goes into a free slot drawn at random, so every slot ends with one.
void ModeSelect::PlaceTokens(Element* layout) {
    // The draw covers the six slots and leaves out the header behind them. It repeats until it
    // meets an empty slot, so the slots must come empty in the layout. With i below 6 at least one
    // is still free: for the last token five are taken and one is left, which takes about six
    // draws on average.
    const int slots = 6;
    for (int i = 0; i < slots && i < static_cast<int>(prefabManager->tokens.size()); ++i) {
        Element* slot = nullptr;
        do {
            slot = layout->Child(engine().Random().Range(0, slots));
        } while (slot && slot->ChildCount() > 0);
        if (!slot) return;
        Element* token = engine().Instantiate(prefabManager->tokens[i], slot);
        if (!token) continue;
        if (auto* button = token->Get<kt::Button>()) {
            // The listener keeps the FastGame pointer itself and not this component, so the
            // FastGame must live as long as the tokens can be tapped.
            FastGame* game = fastGame;
            button->AddListener([game] { game->TokenPressed(); });
        }
        // The picture is replaced only where classicTokens has an entry at the same index; further
        // tokens keep the one they were made with.
        if (auto* image = token->Get<kt::Image>())
            if (i < static_cast<int>(prefabManager->classicTokens.size())) image->SetPicture(prefabManager->classicTokens[i]);
    }
}

void ModeSelect::ReminderLanguage(int num) {
    const bool english = prefsManager->english;
    // Each language has its own label under its own parent. Only the parent of the chosen label is
    // switched on, and the other is left as it is.
    kt::Text* label = english ? reminderEngText : reminderBMText;
    if (!label) return;
    label->Set(ReminderText(english, num));
    if (Element* parent = label->element->Parent()) parent->SetActive(true);
}

void ModeSelect::NextReminder() {
    audioManager->NextPreviousPressed();
    SwitchOffAnimator(reminderParent);
    Show(chosingParent, true);
    Show(nextButton, false);
    Show(reminderTextParent, false);
    // This needs the layout that PlayerPressed made; without any child in chosingParent no reveal
    // starts.
    OpenSets();
    if (selectTokenText) selectTokenText->element->SetActive(true);
}

// The slots appear one by one; the hint stays 4.5 s, then the tokens take taps.
void ModeSelect::OpenSets() {
    Element* layout = chosingParent ? chosingParent->Child(0) : nullptr;
    if (!layout) return;
    // Every reveal gets its own number, and each step compares it before acting. If run 1 is
    // skipped, revealRun becomes 2 and the steps of run 1 that are still waiting do nothing when
    // their time comes.
    const int run = ++revealRun;
    std::vector<kt::SequenceStep> steps;
    for (int i = 0; i < layout->ChildCount(); ++i) {
        kt::Ref<Element> child = layout->Child(i);
        // A child that holds no token is not switched on but still takes its step of time. With
        // seven children the hint therefore comes at the eighth step.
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

// Both ways out of the reveal, the last timed step and SkipReveal, end here. The cover is what
// keeps taps from the tokens, so it must go in either case.
void ModeSelect::EndReveal() {
    if (chosingParent)
        if (Element* blocker = chosingParent->FindChild("Cover")) blocker->SetActive(false);
    Show(reminder, false);
}

void ModeSelect::SkipReveal() {
    Element* layout = chosingParent ? chosingParent->Child(0) : nullptr;
    if (!layout) return;
    // Raising the number first retires the waiting steps; otherwise the old sequence would show
    // the hint again after EndReveal has hidden it.
    ++revealRun;
    for (int i = 0; i < layout->ChildCount(); ++i)
        if (Element* slot = layout->Child(i); slot->ChildCount() > 0) slot->SetActive(true);
    EndReveal();
}

void ModeSelect::ChoosingHeader() {
    // The count of opened cards is also the number of players who have chosen, so with none opened
    // the header asks player 1 and with two opened player 3.
    if (selectTokenText) selectTokenText->Set(HeaderText(prefsManager->english, fastGame->cardsOpened + 1));
}

void ModeSelect::BackPressed() {
    audioManager->NextPreviousPressed();
    SwitchOffAnimator(reminderParent);
    ChoosingHeader();
    if (Element* cards = fastGame->showCardsParent.get()) {
        // Cards are children in the order they were opened, so the latest is at the count less
        // one: after the second card it is child 1. It is hidden along with its parent, or it
        // would show up beside the next card when the parent is opened again.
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

// The final check, house and immunity pages form a chain with the house page in the middle. Each
// step hides the page it leaves, so a wrong pair in the calls below would leave two pages on show.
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
    // Further taps while the page is closing or being destroyed end here, so the sound plays once
    // and BackModeSelect is not started a second time.
    if (!uiManager->modeSelect || uiManager->modeSelect->BeingDestroyed() || uiManager->ModeSelectClosing()) return;
    audioManager->NextPreviousPressed();
    uiManager->BackModeSelect();
}
