/*
 * Runs the options panel and builds its template. Most taps play a sound and emit an InfoAsk,
 * leaving the action to whoever listens to `asked`; sound, short animations and outside links are
 * dealt with here. BuildInfoPanel works out the card's height from the rows it will hold, creates
 * them, and stores the pointers that the panel's methods write to. Awake uses those pointers at
 * once, so it must not run before the build has finished.
 */
#include "InfoPanel.h"

#include <functional>

#include "../../engine/Animator.h"
#include "../../engine/Button.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../prefs/PrefsManager.h"
#include "../kit/AppSettings.h"
#include "../kit/AudioManager.h"
#include "../kit/MuteButton.h"
#include "../kit/BackCloses.h"
#include "../kit/Bilingual.h"
#include "../kit/TemplateKit.h"
#include "../kit/Popups.h"
#include "SceneLoader.h"

using namespace kt;

namespace {

constexpr Color32 kInk(22, 38, 92);
constexpr Color32 kMuted(120, 128, 150);
constexpr Color32 kRow(238, 242, 250);
constexpr Color32 kLinkInk(30, 100, 210);
constexpr Color32 kAccent(255, 150, 30);
constexpr float kCardWidth = 1040;
// The step is 14 more than the height, which is the gap between two rows.
constexpr float kRowH = 156, kRowStep = 170;  // rows a finger can hit on the smallest phone
constexpr Color32 kOn(31, 184, 176);

void AddRule(Element* card, const std::string& name, float y) {
    AddBox(card, name, RectLayout::At(kCardWidth / 2, y, 880, 4), Color32(226, 230, 240))->raycastTarget = false;
}

// A full-width row with an icon and a caption, which the caller writes.
Element* AddRow(Element* card, const std::string& name, float y, const char* icon, Color32 ink,
                std::function<void()> onTap) {
    Element* row = AddBox(card, name, RectLayout::At(kCardWidth / 2, y, 880, kRowH), kRow, 40)->element;
    // The icon takes no touches, so a tap on it reaches the row's button.
    AddPicture(row, "Icon", RectLayout::At(80, kRowH / 2, 80, 80), icon, ink)->raycastTarget = false;
    AddLabel(row, "Label", RectLayout::At(500, kRowH / 2, 700, 110), "", 50, ink, true, TextAlign::Left);
    row->Add<Button>()->Bind(std::move(onTap));
    return row;
}

// Relies on the name AddRow gives the caption; rename both together.
Element* RowLabel(Element* row) { return row->FindChild("Label"); }

}  // namespace

void InfoPanel::Awake() {
    engine().Fill(audioManager, prefsManager);
    SetupLanguage();
    SetupButton();
}

void InfoPanel::SetupLanguage() {
    // Shows the language in force, while SwitchLanguage picks the other way round.
    languageButtonImg->SetPicture(prefsManager->LanguageInForce() == Language::Eng ? engButton : bmButton);
    WriteStates();
}

void InfoPanel::SetupButton() {
    // The exit button and the back action ask for the same thing. The panel does not close itself;
    // the listener does it.
    exitButton->AddListener([this] { asked.Emit(InfoAsk::Close); });
    CloseOnBack(element, [this] { asked.Emit(InfoAsk::Close); });
}

void InfoPanel::SwitchLanguage() {
    audioManager->NextPreviousPressed();
    // The picture is set before the switch is asked for, so LanguageInForce still gives the old
    // language here and the choice is reversed: with Eng in force, the BM picture appears. Moving
    // the Emit above this line would show the wrong one.
    languageButtonImg->SetPicture(prefsManager->LanguageInForce() == Language::Eng ? bmButton : engButton);
    asked.Emit(InfoAsk::SwitchLanguage);
}

void InfoPanel::ActivateScreenWizard() {
    audioManager->NextPreviousPressed();
    asked.Emit(InfoAsk::ScreenTutorial);
}

void InfoPanel::OpenRules() {
    audioManager->NextPreviousPressed();
    asked.Emit(InfoAsk::Rules);
}

void InfoPanel::OpenFAQ() {
    audioManager->NextPreviousPressed();
    asked.Emit(InfoAsk::FAQ);
}

void InfoPanel::InvitePhone() {
    audioManager->NextPreviousPressed();
    asked.Emit(InfoAsk::InvitePhone);
}

void InfoPanel::OpenLink(const std::string& link) {
    audioManager->NextPreviousPressed();
    // Goes straight to the device, with no InfoAsk for the screen to handle.
    engine().Device().OpenUrl(link);
}

void InfoPanel::SwitchSound() {
    // The toggle comes first because WriteSoundRow reads the new `muted`.
    audioManager->ToggleMute();
    WriteSoundRow();
}

void InfoPanel::SwitchShortAnimations() {
    audioManager->NextPreviousPressed();
    // The setting has to change before WriteStates reads it, or the row would show the old state.
    prefsManager->SwitchShortAnimations();
    WriteStates();
}

void InfoPanel::WriteStates() {
    WriteSoundRow();
    // Without the short animations row only the sound row is written.
    if (!shortState) return;
    const bool on = prefsManager->ShortAnimations();
    ShowText(shortState->element, on ? TextId::On : TextId::Off);
    // The state's label lies directly inside its pill, so the label's parent carries the colour:
    // teal for on, grey for off.
    if (auto* pill = shortState->element->Parent()->Get<Image>()) pill->SetColor(on ? kOn : kMuted);
}

void InfoPanel::WriteSoundRow() {
    // Without an audio manager the row reads as sound on.
    const bool muted = audioManager && audioManager->muted;
    if (soundCaption) ShowText(soundCaption->element, muted ? TextId::SoundOff : TextId::SoundOn);
    if (soundIcon) soundIcon->SetPicture(SoundIcon(muted));
}

void BuildInfoPanel(Element* root) {
    root->SetLayout(RectLayout::Fill());
    auto* panel = root->Add<InfoPanel>();
    const std::vector<AppLink> links = AppLinks();
    // Over the mode selection no screen tutorial can be shown: the panel leaves its row out.
    const Popups* popups = root->engine.Find<Popups>();
    // Only the phone that holds the game invites others to watch it, or plays the Game screen's tutorial.
    const SceneLoader* scene = root->engine.Find<SceneLoader>();
    // The row is dropped while a mode selection exists that is not already being destroyed, or
    // while this phone only views. If neither Popups nor a SceneLoader is found, the row stays.
    const bool tutorialRow =
        !(popups && popups->modeSelect && !popups->modeSelect->BeingDestroyed()) && !(scene && scene->viewing);
    // Unlike the tutorial row, this one needs a SceneLoader to be found, and it must be on the
    // Game screen.
    const bool inviteRow = InfoPanel::inviteOffered && scene && scene->screens == Screens::Game && !scene->viewing;
    const float tutorialTop = 690;
    // Without the tutorial row the others move up one step, from 860 to 690.
    const float rowsTop = tutorialRow ? tutorialTop + kRowStep : tutorialTop;
    // Counts the rows from rowsTop down: rules, questions, sound, short animations and perhaps the
    // invitation. The tutorial row is not among them. A new row must be counted here or the card
    // ends too early.
    const int rows = inviteRow ? 5 : 4;
    // With the tutorial row and four others: 860 + 3 * 170 + 78 + 40 = 1488. The links then start
    // at 1528, and two of them make the card 1528 + 340 + 30 = 1898 high; with no links it is
    // 1508.
    const float rowsEnd = rowsTop + (rows - 1) * kRowStep + kRowH / 2 + 40;
    const float linksTop = rowsEnd + 40;
    const float height = links.empty() ? rowsEnd + 20 : linksTop + links.size() * kRowStep + 30;

    Bleeding(AddBox(root, "Backdrop", RectLayout::Fill(), Color32(8, 14, 36, 110)));
    Element* card = AddBox(root, "Card", RectLayout::At(621, 1104, kCardWidth, height), kWhite32, 56)->element;

    panel->header = AddLabel(card, "header", RectLayout::At(kCardWidth / 2, 110, 700, 110), "", 72, kInk, true);
    ShowText(panel->header->element, TextId::Options);
    AddBox(card, "Accent", RectLayout::At(kCardWidth / 2, 180, 120, 10), kAccent, 5);

    Element* exit = AddBox(card, "exitButton", RectLayout::At(kCardWidth - 100, 100, 156, 156), kRow, 78)->element;
    AddPicture(exit, "Icon", RectLayout::At(78, 78, 72, 72), "icon_close", kInk)->raycastTarget = false;
    SetSpokenName(exit, TextId::CloseSpoken);
    // Gets its listener in SetupButton, not here.
    panel->exitButton = exit->Add<Button>();

    Text* languageLabel =
        AddLabel(card, "LanguageLabel", RectLayout::At(kCardWidth / 2, 285, 880, 70), "", 48, kMuted, true);
    ShowText(languageLabel->element, TextId::LanguageLabel);
    // The English picture is only a start; SetupLanguage puts in the right one.
    panel->languageButtonImg =
        AddPicture(card, "languageButtonImg", RectLayout::At(kCardWidth / 2, 410, 525, 168), panel->engButton);
    panel->languageButtonImg->element->Add<Button>()->Bind([panel] { panel->SwitchLanguage(); });
    SetSpokenName(panel->languageButtonImg->element, TextId::LanguageSpoken);

    AddRule(card, "Rule0", 570);
    if (tutorialRow)
        ShowText(RowLabel(AddRow(card, "ActivateScreenWizard", tutorialTop, "icon_tutorial", kInk,
                                 [panel] { panel->ActivateScreenWizard(); })),
                 TextId::ScreenTutorial);
    ShowText(RowLabel(AddRow(card, "OpenRules", rowsTop, "icon_rules", kInk, [panel] { panel->OpenRules(); })),
             TextId::Rules);
    ShowText(RowLabel(AddRow(card, "OpenFAQ", rowsTop + kRowStep, "icon_faq", kInk, [panel] { panel->OpenFAQ(); })),
             TextId::QuestionsAnswers);
    // The caption stays empty here, as WriteSoundRow fills in both text and icon from the mute
    // state.
    Element* sound =
        AddRow(card, "SwitchSound", rowsTop + 2 * kRowStep, "icon_sound", kInk, [panel] { panel->SwitchSound(); });
    panel->soundCaption = RowLabel(sound)->Get<Text>();
    panel->soundIcon = sound->FindChild("Icon")->Get<Image>();
    Element* shortRow = AddRow(card, "SwitchShortAnimations", rowsTop + 3 * kRowStep, "icon_play", kInk,
                               [panel] { panel->SwitchShortAnimations(); });
    ShowText(RowLabel(shortRow), TextId::ShortAnimations);
    // The pill's colour and its empty label are placeholders until WriteStates runs. It takes no
    // touches, so the whole row stays one button.
    Element* state = AddBox(shortRow, "State", RectLayout::At(770, kRowH / 2, 170, 96), kOn, 48)->element;
    state->Get<Image>()->raycastTarget = false;
    panel->shortState = AddLabel(state, "Label", RectLayout::Fill(), "", 48, palette::white, true);
    if (inviteRow)
        ShowText(RowLabel(AddRow(card, "InvitePhone", rowsTop + 4 * kRowStep, "icon_link", kInk,
                                 [panel] { panel->InvitePhone(); })),
                 TextId::InviteAPhone);

    if (!links.empty()) {
        AddRule(card, "Rule1", rowsEnd);
        for (size_t k = 0; k < links.size(); ++k) {
            // Copied into the callback by value, because `links` is gone once the build returns.
            const std::string url = links[k].url;
            // A link's caption comes with the settings, in both languages.
            SetBilingualText(RowLabel(AddRow(card, links[k].name, linksTop + kRowStep / 2 + k * kRowStep, "icon_link",
                                             kLinkInk, [panel, url] { panel->OpenLink(url); })),
                             links[k].label, links[k].labelBM);
        }
    }

    auto* anim = root->Add<Animator>();
    anim->AddClip("Open", 0.35f)
        .AddTrack("Backdrop", Prop::Opacity, {{0, 0}, {0.25f, 1}})
        .AddTrack("Card", Prop::Opacity, {{0, 0}, {0.2f, 1}})
        .AddTrack("Card", Prop::Scale, {{0, 0.85f, Ease::OutBack}, {0.35f, 1}});
    // After closing, the card and backdrop stay off until the panel is destroyed.
    anim->AddClip("Close", 0.3f)
        .AddTrack("Backdrop", Prop::Opacity, {{0, 1}, {0.3f, 0}})
        .AddTrack("Card", Prop::Opacity, {{0, 1}, {0.25f, 0}})
        .AddTrack("Card", Prop::Scale, {{0, 1, Ease::InQuad}, {0.3f, 0.85f}})
        .AddTrack("Card", Prop::Active, {{0, 1, Ease::Step}, {0.3f, 0}})
        .AddTrack("Backdrop", Prop::Active, {{0, 1, Ease::Step}, {0.3f, 0}});
    // Open is the default clip; Close has to be played by name.
    anim->defaultClip = "Open";
}
