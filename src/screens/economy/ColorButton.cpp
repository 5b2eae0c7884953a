/*
 * Turns a tap on a wheel segment into an open deed panel and a chain of timed news steps.
 * ColorPressed fixes the condition for the whole tap, RunNews queues ShowEmoji, and from there
 * each step queues the next: ShowEmoji, ShrinkEmoji, ActivateSituation. The steps share
 * localCurCond, chosenNews and shortNews, and check tapPanel so that they stop when the deed has
 * been closed. In calculation mode the chain is not started, and OpenPanel places the situation in
 * the panel's calculator instead.
 */
#include "ColorButton.h"

#include "../../engine/Animator.h"
#include "../../engine/Button.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/SoundSource.h"
#include "../../engine/Text.h"
#include "../../game/ColorWheel.h"
#include "../kit/AudioManager.h"
#include "../kit/Bilingual.h"
#include "../kit/PrefabManager.h"
#include "../prefs/PrefsManager.h"
#include "../shell/UIManager.h"
#include "../xcards/ActionCard.h"
#include "EconManager.h"
#include "GameScreenHost.h"
#include "WheelSide.h"

using namespace kt;

namespace {

// True only while the element still exists and it and its parents are active.
bool Shown(const Ref<Element>& e) { return e && e->ActiveInHierarchy(); }

}  // namespace

void ColorButton::Awake() {
    engine().Fill(uiManager, econManager, wheelSide, prefabManager, prefsManager, audioManager, actionCard);
}

// Conditions fall into three rows: 0 or below gives row 0, 1 to 3 give row 1, and 4 upwards give
// row 2. Condition 3 is therefore row 1 and condition 4 is row 2.
size_t ColorButton::VerdictRow(int cond) { return cond <= 0 ? 0 : (cond <= 3 ? 1 : 2); }

// The result indexes both the news screens and situationsArray, so the two must keep the same
// order. Condition 2 draws from Range(1, 7) and condition 5 from Range(7, 13); condition 0 or
// below takes news 0 without a draw.
int ColorButton::RandomChosenNews(int cond) {
    if (cond >= 1 && cond <= 3) return engine().Random().Range(1, 7);
    if (cond >= 4) return engine().Random().Range(7, 13);
    return 0;
}

// A tap is ignored while something lies over the wheel: one of the host's panels, an exit, info or
// FAQ panel, or an X card that is maximized or showing its info. Only actionCard may be null here.
bool ColorButton::TapBlocked() const {
    if (wheelSide->host->PanelsCoverWheel()) return true;
    if (uiManager->exitPanel || uiManager->infoPanel || uiManager->FAQ) return true;
    if (actionCard && (actionCard->cardMaximized || Shown(actionCard->infoParent))) return true;
    return false;
}

void ColorButton::ColorPressed() {
    if (TapBlocked()) return;
    audioManager->ColorWheelPressed();
    // Read once per tap, so a condition change while the news plays does not mix two conditions in
    // the sound, the face and the verdict.
    localCurCond = econManager ? econManager->currentCondition : 0;
    for (int slot : ColorWheel::Slots(group)) uiManager->objectToLoad.push_back(slot);
    // RunNews and OpenPanel each draw chosenNews, but under opposite tests of Calculating(), so a
    // tap does not draw twice. RunNews only queues the later steps; the tapPanel they check is set
    // by OpenPanel.
    if (!wheelSide->host->Calculating()) RunNews();
    OpenPanel();
    wheelSide->deedPanels.colourTapped.Emit({});
}

void ColorButton::OpenPanel() {
    wheelSide->ShowWheelSide(false);
    Element* layer = wheelSide->mainTitledeedParent.get();
    Element* holder = layer ? layer->FindChild("TitleDeed") : nullptr;
    // A button whose group was never set gets -1, and the range check below then opens no panel.
    // The edition decides which panel a group has.
    const int d = group < 0 ? -1 : static_cast<int>(ColorWheel::PanelOf(group, prefsManager->kotaranVersion));
    if (holder && d >= 0 && d < static_cast<int>(prefabManager->titledeedArray.size())) {
        Element* panel = engine().Instantiate(prefabManager->titledeedArray[d], holder);
        tapPanel = panel;
        uiManager->titledeed = panel;
        if (panel && wheelSide->host->Calculating()) {
            engine().Log("SpawnAnimation");
            chosenNews = RandomChosenNews(localCurCond);
            // Child 6 of a deed panel must be its calculator: it is used here for the situation
            // and again below for the notice to the host.
            Element* calculator = panel->Child(6);
            if (Element* place = calculator ? calculator->FindDeep("animationParent") : nullptr) PlaceSituation(place);
        }
        if (panel) wheelSide->deedPanels.calculatorOpened.Emit({panel->Child(6)});
    }
    // The layer is shown last, once the panel is in place, and also when no panel could be made.
    if (layer) layer->SetActive(true);
}

void ColorButton::RunNews() {
    if (Element* news = wheelSide->newsUpdate.get()) news->SetActive(true);
    wheelSide->situationAnimActive = true;
    if (localCurCond > 0) {
        // Conditions 1 to 3 use the bad cue and 4 upwards the good one; condition 0 has no cue and
        // leaves the volume alone.
        SoundSource* cue = localCurCond <= 3 ? audioManager->badCondition : audioManager->goodCondition;
        if (cue) cue->PlayDelayed(1);
        audioManager->LowerSoundVolume(actionCard && actionCard->actionCardActive);
    }
    chosenNews = RandomChosenNews(localCurCond);
    // The news layer is indexed first by language and then by news number, so its children must
    // follow the order of the Language values. A missing level leaves screen null, and the chain
    // still runs without a picture.
    Element* newsSet = wheelSide->newsUpdate ? wheelSide->newsUpdate->Child(static_cast<int>(LanguageInForce(engine()))) : nullptr;
    Element* screen = newsSet ? newsSet->Child(chosenNews) : nullptr;
    wheelSide->chosenCondScreen = screen;
    shortNews = prefsManager->ShortAnimations();
    if (shortNews) {
        // The same steps without the waits, under a banner with the headline.
        ShowBanner(screen);
        Invoke("ShowEmoji", 0, [this] { ShowEmoji(); });
        return;
    }
    ShowSkip(true);
    float length = 0;
    if (screen) {
        screen->SetActive(true);
        if (auto* anim = screen->Get<Animator>()) length = anim->ClipLength(0);
    }
    // The face waits for the screen's first clip to finish. Without a screen or an animator the
    // length stays 0 and there is no wait.
    Invoke("ShowEmoji", length, [this] { ShowEmoji(); });
}

// What is left of the news runs now, in order; the condition's sound, due a
// second after the tap, plays now if it has not yet.
void ColorButton::SkipNews() {
    // Chosen by the same split as in RunNews, so that the cue looked up is the one queued there.
    SoundSource* cue = localCurCond <= 0 ? nullptr : localCurCond <= 3 ? audioManager->badCondition : audioManager->goodCondition;
    if (cue && cue->IsInvoking("Play")) {
        cue->CancelInvoke("Play");
        cue->Play();
    }
    // The order of these checks matters: running ShowEmoji queues ShrinkEmoji, which the next
    // check finds, and that in turn queues ActivateSituation for the last one. If the deed has
    // been closed, a step queues nothing and the later checks fall through.
    if (IsInvoking("ShowEmoji")) {
        CancelInvoke("ShowEmoji");
        ShowEmoji();
    }
    if (IsInvoking("ShrinkEmoji")) {
        CancelInvoke("ShrinkEmoji");
        ShrinkEmoji();
    }
    if (IsInvoking("ActivateSituation")) {
        CancelInvoke("ActivateSituation");
        // The face jumps to the end of its shrinking clip, which would otherwise still be playing
        // when the situation appears.
        if (Element* emoji = wheelSide->activeEmoji.get())
            if (auto* anim = emoji->Get<Animator>()) anim->Seek(anim->ClipLength(1));
        ActivateSituation();
    }
    ShowSkip(false);
}

void ColorButton::ShowSkip(bool on) {
    Element* skip = wheelSide->newsUpdate ? wheelSide->newsUpdate->FindChild("SkipNews") : nullptr;
    auto* button = skip ? skip->Get<Button>() : nullptr;
    if (!button) return;
    // Earlier listeners go first, because the skip button is shared by the wheel's buttons and
    // would otherwise also skip for the one tapped before.
    button->RemoveAllListeners();
    if (on) {
        Ref<ColorButton> self(this);
        button->AddListener([self] {
            if (self) self->SkipNews();
        });
    }
    skip->SetActive(on);
}

// The headline of the news drawn, with the verdict of the tap's condition.
void ColorButton::ShowBanner(Element* screen) {
    Element* banner = wheelSide->newsUpdate ? wheelSide->newsUpdate->FindChild("newsBanner") : nullptr;
    if (!banner) return;
    // The headline is read from the full news screen, which is not activated on this path; without
    // one the banner's headline is blank.
    Element* source = screen ? screen->FindDeep("Headline") : nullptr;
    const Text* headline = source ? source->Get<Text>() : nullptr;
    if (Element* e = banner->FindDeep("Headline"))
        if (auto* label = e->Get<Text>()) label->Set(headline ? headline->Get() : "");
    if (Element* e = banner->FindDeep("Verdict"))
        if (e->Get<Text>()) ShowText(e, TextId::NewsVerdict, VerdictRow(localCurCond));
    if (Element* e = banner->FindDeep("Breaking"))
        if (e->Get<Text>()) ShowText(e, TextId::NewsBreaking);
    banner->SetActive(true);
    // The banner may be destroyed before the delay is over, so the timed call holds a Ref and
    // checks it.
    Ref<Element> shown(banner);
    Invoke("HideBanner", kBannerTime, [shown] {
        if (shown) shown->SetActive(false);
    });
}

// Closes the news when the deed went away before the face was due: no face is shown and nothing
// further is queued.
void ColorButton::EndNews() {
    if (Element* screen = wheelSide->chosenCondScreen.get()) screen->SetActive(false);
    wheelSide->situationAnimActive = false;
    ShowSkip(false);
}

void ColorButton::ShowEmoji() {
    if (!tapPanel) {
        EndNews();
        return;
    }
    // The faces are children in condition order, so condition 4 takes Child(4).
    Element* emoji = wheelSide->emojiParent ? wheelSide->emojiParent->Child(localCurCond) : nullptr;
    wheelSide->activeEmoji = emoji;
    if (emoji) {
        emoji->SetActive(true);
        if (Element* verdict = emoji->Child(1))
            if (verdict->Get<Text>()) ShowText(verdict, TextId::NewsVerdict, VerdictRow(localCurCond));
    }
    if (Element* screen = wheelSide->chosenCondScreen.get()) screen->SetActive(false);
    // Short animations skip the hold, but the step is still queued, so it runs through the same
    // chain.
    Invoke("ShrinkEmoji", shortNews ? 0 : kEmojiHold, [this] { ShrinkEmoji(); });
}

void ColorButton::ShrinkEmoji() {
    // Cleared before the check of the panel, so the flag does not stay set when the deed was
    // closed.
    wheelSide->situationAnimActive = false;
    Element* emoji = wheelSide->activeEmoji.get();
    if (!tapPanel) {
        if (emoji) emoji->SetActive(false);
        ShowSkip(false);
        return;
    }
    // The deed can be read from here on: it takes taps again.
    ShowSkip(false);
    float length = 0;
    if (emoji)
        if (auto* anim = emoji->Get<Animator>()) {
            anim->SetTrigger("Shrink");
            length = anim->ClipLength(1);
        }
    // The situation is due one second before the shrinking clip ends: a clip of 2.5 s gives a
    // delay of 1.5 s.
    Invoke("ActivateSituation", length - 1, [this] { ActivateSituation(); });
}

void ColorButton::ActivateSituation() {
    engine().Log("ActivateSituation");
    // Child 0 of the deed panel is the area the situation is placed in; a closed panel gets none.
    if (Element* panel = tapPanel.get())
        if (Element* deedArea = panel->Child(0)) PlaceSituation(deedArea);
}

void ColorButton::PlaceSituation(Element* parent) {
    // News without an entry in situationsArray place nothing.
    if (chosenNews < 0 || chosenNews >= static_cast<int>(prefabManager->situationsArray.size())) return;
    Element* scene = engine().Instantiate(prefabManager->situationsArray[chosenNews], parent);
    if (!scene) return;
    // The signs are pictures, one per language.
    const bool inEnglish = LanguageInForce(engine()) == Language::Eng;
    // Only news 3 carries signs to swap, and only news 7 carries text to translate; the other
    // situations are used as instantiated.
    if (chosenNews == 3) {
        if (Element* opening = scene->FindDeep("GrandOpening"))
            if (auto* image = opening->Get<Image>()) image->SetPicture(inEnglish ? uiManager->engOpening : uiManager->bmOpening);
        if (Element* sign = scene->FindDeep("Signboard"))
            if (auto* image = sign->Get<Image>()) image->SetPicture(inEnglish ? uiManager->engParking : uiManager->bmParking);
    }
    if (chosenNews == 7)
        if (Element* text = scene->FindDeep("Text"))
            if (text->Get<Text>()) ShowText(text, TextId::NewsCrime);
}
