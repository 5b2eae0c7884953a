/*
 * Builds the whole mode selection panel under one root: the frame, four pages, two corner buttons
 * and a cover, with their clips and tap handlers. BuildModeSelect adds ModeSelect and FastGame
 * first and ties them together; the page builders then store the elements and labels they make in
 * those two, for use once the panel runs. Pages are found by their position under the root, and
 * hands by theirs under showCardsParent, so the order in which elements are added is part of how
 * the panel works. At the start the count page is the one visible.
 */
#include "ModeSelectPanel.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "../../../engine/Animator.h"
#include "../../../engine/Button.h"
#include "../../../engine/Element.h"
#include "../../../engine/Engine.h"
#include "../../../engine/Image.h"
#include "../../../engine/Text.h"
#include "../../prefs/PrefsManager.h"
#include "../../kit/AudioManager.h"
#include "../../kit/PrefabManager.h"
#include "../../shell/SceneLoader.h"
#include "../../shell/UIManager.h"
#include "../../kit/Bilingual.h"
#include "../../kit/TemplateKit.h"
#include "../FastGame.h"
#include "../ModeSelect.h"
#include "HandLayout.h"

using kt::Ease;
using kt::Element;
using kt::Prop;
using kt::RectLayout;

namespace {

const kt::Color32 kMoneyGreen(132, 226, 120);
constexpr float kButtonsY = 2030;  // the row of page buttons at the foot of the frame

Element* Hidden(Element* e) {
    e->SetActive(false);
    return e;
}

// The frame the pages lie on, with the edition's badge at its head. It takes
// the column's whole height, as the pages over it do, so that on a tall
// screen their spread parts stay inside it and below the badge.
void BuildFrame(Element* root, const std::string& logo) {
    RectLayout whole = RectLayout::Fill();
    // The negative size takes 26 off each side and 24 off top and bottom. A stage 1242 wide leaves
    // a frame of 1190, whose middle is the 595 the logo is placed at.
    whole.size = kt::Vec2(-52, -48);
    Element* frame = AddBox(root, "Frame", whole, palette::navy, 60)->element;
    AddDecor(frame, "Rim", RectLayout::Fill(14), "", kt::Color32(40, 60, 102), 48);
    AddDecor(frame, "EditionLogo", RectLayout::At(595, 150, 420, 210), logo);
    auto* anim = frame->Add<kt::Animator>();
    anim->AddClip("Open", 0.4f).AddTrack("", Prop::Scale, {{0, 0.92f, Ease::OutBack}, {0.4f, 1}});
    anim->AddClip("Close", 0.5f).AddTrack("", Prop::Scale, {{0, 1, Ease::InQuad}, {0.5f, 0.9f}});
    anim->defaultClip = "Open";
}

// Page 1: how many play. The chosen number swells, the seats of the players
// light up one by one, and the page fades out before it turns.
void BuildCountPage(Element* root, ModeSelect* mode, const std::vector<std::string>& seats) {
    Element* page = AddGroup(root, "PlayerCountPage", RectLayout::Fill());
    mode->selectPlayerText = AddLabel(page, "selectPlayerText", RectLayout::At(621, 470, 1060, 240), "", 80, palette::white, true);
    // Three buttons over two, indexed by n - 2: count 2 sits at (271, 930) and count 6 at (796,
    // 1290).
    const std::array<kt::Vec2, 5> at = {{{271, 930}, {621, 930}, {971, 930}, {446, 1290}, {796, 1290}}};
    for (int n = 2; n <= 6; ++n) {
        const std::string name = std::to_string(n);
        // The name is the bare number, and the Close clips below look the buttons up by it.
        AddTextButton(page, name, RectLayout::At(at[n - 2].x, at[n - 2].y, 260, 260), name, palette::gold, palette::navy,
                      [mode, n] { mode->PlayerPressed(n); });
    }
    Element* seatRow = AddGroup(page, "Seats", RectLayout::At(621, 1700, 1080, 170));
    for (size_t i = 0; i < seats.size(); ++i) {
        Element* seat = AddDecor(seatRow, "Seat" + std::to_string(i), RectLayout::At(90 + i * 180.0f, 85, 150, 150), seats[i])->element;
        // The same 0.3 that the seats' opacity tracks start from; with another value they would
        // jump when a Close clip begins.
        seat->SetOpacity(0.3f);
    }
    // Transparent and added after the buttons, so it lies over them; it spans x 71 to 1171 and y
    // 770 to 1450, past the outermost buttons. PlayerPressed shows it once a count is chosen.
    mode->playerNumCover = Hidden(AddBox(page, "playerNumCover", RectLayout::At(621, 1110, 1100, 680), kt::Color32(0, 0, 0, 0))->element);

    auto* anim = page->Add<kt::Animator>();
    for (int n = 2; n <= 6; ++n) {
        // It ends before the page turns.
        const float length = SceneLoader::PageTurnDelay(n) - 0.1f;
        kt::Clip& clip = anim->AddClip("Close" + std::to_string(n), length);
        for (int m = 2; m <= 6; ++m) {
            const std::string button = std::to_string(m);
            if (m == n)
                clip.AddTrack(button, Prop::Scale, {{0, 1, Ease::OutBack}, {0.3f, 1.2f, Ease::InOutQuad}, {0.6f, 1.1f}});
            else
                clip.AddTrack(button, Prop::Opacity, {{0, 1}, {0.4f, 0.25f}});
        }
        // Seats start at most 0.3 s apart, closer when the clip is short. With length 2.5 and n =
        // 6 the step is 0.2: the last seat starts at 1.4 s and settles at 1.9 s, before the page
        // begins to fade at 2.05 s. The length has to stay above 1.3 s, or the step is no longer
        // positive.
        const float step = std::min(0.3f, (length - 1.3f) / n);
        // The list of seats may be shorter than n, or empty, so both bounds are needed to keep the
        // tracks to seats that exist.
        for (int i = 0; i < n && i < static_cast<int>(seats.size()); ++i) {
            const std::string seat = "Seats/Seat" + std::to_string(i);
            const float t = 0.4f + i * step;
            clip.AddTrack(seat, Prop::Opacity, {{0, 0.3f}, {t, 0.3f}, {t + 0.1f, 1}})
                .AddTrack(seat, Prop::Scale, {{0, 1}, {t, 1, Ease::OutBack}, {t + 0.3f, 1.3f, Ease::InOutQuad}, {t + 0.5f, 1.15f}});
        }
        clip.AddTrack("", Prop::Opacity, {{0, 1}, {length - 0.45f, 1, Ease::InQuad}, {length, 0}});
    }
}

kt::Text* AddModeButton(Element* page, const std::string& name, float y, kt::Color32 fill, kt::Color32 ink,
                        const std::string& icon, const std::string& labelName, std::function<void()> handler) {
    Element* button = AddBox(page, name, RectLayout::At(621, y, 980, 400), fill, 64)->element;
    button->Add<kt::Button>()->Bind(std::move(handler));
    AddDecor(button, "Icon", RectLayout::At(190, 200, 250, 250), icon);
    return AddLabel(button, labelName, RectLayout::At(620, 200, 660, 300), "", 88, ink, true);
}

// Page 2: normal or quick play.
void BuildModePage(Element* root, ModeSelect* mode) {
    Element* page = Hidden(AddGroup(root, "ModePage", RectLayout::Fill()));
    // The handlers reach the managers through mode at the moment of the tap, so those need not be
    // set while the page is built.
    mode->normalPlayText = AddModeButton(page, "NormalPlay", 820, palette::teal, palette::white, "prop_dice", "normalPlayText",
                                         [mode] { mode->sceneLoader->NormalPlay(); });
    // Quick play only turns the page; the panel's own pages take it from there.
    mode->quickPlayText = AddModeButton(page, "QuickPlay", 1340, palette::gold, palette::navy, "prop_titledeeds", "quickPlayText",
                                        [mode, root] {
                                            mode->audioManager->NextPreviousPressed();
                                            // Children 2 and 3 are the mode and quick-play pages;
                                            // an element added to the root ahead of them would
                                            // shift these numbers.
                                            root->Child(2)->SetActive(false);
                                            root->Child(3)->SetActive(true);
                                        });
    auto* anim = page->Add<kt::Animator>();
    // Both tracks must end at 621, the x at which AddModeButton places the buttons. The second
    // holds at 1700 for 0.12 s, so the buttons arrive one after the other.
    anim->AddClip("Open", 0.5f)
        .AddTrack("NormalPlay", Prop::PosX, {{0, 1700, Ease::OutQuad}, {0.35f, 621}})
        .AddTrack("QuickPlay", Prop::PosX, {{0, 1700}, {0.12f, 1700, Ease::OutQuad}, {0.5f, 621}});
    anim->defaultClip = "Open";
}

// The quick-play reminder of one language, on a card that keeps its red and
// green runs legible. Its third line leaves two runs of blanks; the pictures
// of title deeds and bank notes lie in them.
struct ReminderLook {
    const char* parent;
    const char* label;
    float deedsX, moneyX;  // centres of the two runs, from the label's centre
};

const ReminderLook kReminderEng{"reminderEngParent", "reminderEngText", -134, 308};
const ReminderLook kReminderBM{"reminderBMParent", "reminderBMText", -136, 425};
constexpr float kReminderY = 1000, kReminderH = 1000;
constexpr float kGapY = 494;  // the middle of the gaps' line, from the label's top

// The group stays hidden until ModeSelect::ReminderLanguage writes the label and switches on its
// parent, so the label has to be a direct child of the group.
kt::Text* AddReminder(Element* parent, const ReminderLook& look) {
    Element* group = Hidden(AddGroup(parent, look.parent, RectLayout::Fill()));
    AddDecor(group, "Card", RectLayout::At(621, kReminderY, 1150, 900), "", palette::cream, 48);
    kt::Text* label = AddLabel(group, look.label, RectLayout::At(621, kReminderY, 1180, kReminderH), "", 60, palette::navy, true);
    // Blanks at the end of a line count, so that the second run keeps its width.
    label->SetWrap(false);
    // 1000 - 500 + 494 puts the pictures at y 994; in English they lie at x 487 and 929. The
    // offsets fit this font size and wording, and must be measured anew if either changes.
    const float lineY = kReminderY - kReminderH / 2 + kGapY;
    AddDecor(group, "Deeds", RectLayout::At(621 + look.deedsX, lineY, 230, 190), "prop_titledeeds");
    AddDecor(group, "Money", RectLayout::At(621 + look.moneyX, lineY, 190, 190), "prop_banknote");
    return label;
}

void BuildReminder(Element* page, ModeSelect* mode) {
    Element* parent = AddGroup(page, "reminderParent", RectLayout::Fill());
    mode->reminderParent = parent;
    Element* texts = AddGroup(parent, "reminderTextParent", RectLayout::Fill());
    mode->reminderTextParent = texts;
    mode->reminderEngText = AddReminder(texts, kReminderEng);
    mode->reminderBMText = AddReminder(texts, kReminderBM);
    // Kept outside reminderTextParent: NextReminder hides the two separately and leaves their
    // common parent showing for the tokens.
    Element* next = AddPicture(parent, "nextButton", RectLayout::At(621, kButtonsY - 40, 240, 240), "button_next")->element;
    next->Add<kt::Button>()->Bind([mode] { mode->NextReminder(); });
    SetSpokenName(next, TextId::NextSpoken);
    mode->nextButton = next;

    // The token choice: the arrangement goes in as the first child, under the cover.
    Element* choosing = Hidden(AddGroup(parent, "chosingParent", RectLayout::Fill()));
    // EndReveal looks this up by the name Cover and hides it, after which taps reach the tokens.
    AddSkipButton(choosing, "Cover", [mode] { mode->SkipReveal(); });
    mode->chosingParent = choosing;
    // Added after chosingParent, so the hint is drawn over the tokens; OpenSets shows it and
    // EndReveal hides it.
    kt::Image* hint = AddDecor(parent, "reminder", RectLayout::At(621, 1950, 190, 190), "icon_tap", palette::gold);
    kt::Clip& bob = hint->element->Add<kt::Animator>()->AddClip("Bob", 1.6f);
    bob.loop = true;
    bob.ambient = "bob";
    hint->element->Get<kt::Animator>()->defaultClip = "Bob";
    mode->reminder = Hidden(hint->element);

    // This animator belongs to reminderParent itself, so ModeSelect can stop the pulse of the next
    // button by switching it off.
    auto* anim = parent->Add<kt::Animator>();
    kt::Clip& idle = anim->AddClip("Idle", 1.2f);
    idle.loop = true;
    idle.ambient = "pulse";
    idle.ambientPath = "nextButton";
    anim->defaultClip = "Idle";
}

// A player's hand: the token, the cards in it, the cash to take and the
// button to the next player.
void BuildHands(Element* page, ModeSelect* mode, FastGame* game) {
    Element* cards = Hidden(AddGroup(page, "showCardsParent", RectLayout::Fill()));
    game->showCardsParent = cards;
    // The hands come first, so that child p is the hand of player p: ModeSelect::BackPressed hides
    // the last one by position.
    for (int p = 0; p < FastGame::kMaxPlayers; ++p)
        Hidden(AddDecor(cards, "Hand" + std::to_string(p), hand_layout::TokenRect(), "")->element);
    mode->collectText = AddLabel(cards, "collectText", RectLayout::At(621, 1690, 900, 80), "", 56, palette::cream, true);
    game->cashBalance = AddLabel(cards, "cashBalance", RectLayout::At(621, 1790, 1000, 120), "", 100, kMoneyGreen, true);
    Element* next = AddPicture(cards, "nextPlayerButton", RectLayout::At(621, kButtonsY, 210, 210), "button_nextplayer")->element;
    // No handler is bound here; ModeSelect::Start adds BackPressed.
    next->Add<kt::Button>();
    mode->nextPlayerButton = next;
}

void BuildQuickPlayPage(Element* root, ModeSelect* mode, FastGame* game) {
    Element* page = Hidden(AddGroup(root, "QuickPlayPage", RectLayout::Fill()));
    BuildReminder(page, mode);
    BuildHands(page, mode, game);
}

// The row's height is fixed here and callers give x alone: 202 for back and 1040 for next, equally
// far from the middle at 621.
kt::Button* AddPageButton(Element* page, const std::string& name, float x, const std::string& icon, kt::Color32 disc,
                          std::function<void()> handler) {
    return AddIconButton(page, name, RectLayout::At(x, kButtonsY, 200, 200), icon, disc, std::move(handler));
}

// Page 4: the summary, then the houses and immunity reminders, then PLAY.
void BuildSummaryPage(Element* root, ModeSelect* mode) {
    Element* page = Hidden(AddGroup(root, "SummaryPage", RectLayout::Fill()));

    // Of the three parts under the page just this one starts visible; ModeSelect::Turn then hides
    // one and shows another.
    Element* summary = AddGroup(page, "finalCheckParent", RectLayout::Fill());
    mode->finalCheckParent = summary;
    mode->finalReminderText = AddLabel(summary, "finalReminderText", RectLayout::At(621, 330, 1100, 110), "", 64, palette::gold, true);
    AddPageButton(summary, "ToHouse", 1040, "icon_next", palette::teal, [mode] { mode->ToHouse(); });

    Element* houses = Hidden(AddGroup(page, "buildHouseParent", RectLayout::Fill()));
    mode->buildHouseParent = houses;
    AddDecor(houses, "House0", RectLayout::At(451, 680, 320, 320), "prop_house");
    AddDecor(houses, "House1", RectLayout::At(791, 680, 320, 320), "prop_house");
    mode->houseText = AddLabel(houses, "houseText", RectLayout::At(621, 1180, 1140, 520), "", 48, palette::white, true);
    mode->houseText->SetLineSpacing(1.2f);
    AddPageButton(houses, "FromHouse", 202, "icon_back", palette::teal, [mode] { mode->FromHouse(); });
    AddPageButton(houses, "ToImmunity", 1040, "icon_next", palette::teal, [mode] { mode->ToImmunity(); });

    Element* immunity = Hidden(AddGroup(page, "immunityParent", RectLayout::Fill()));
    mode->immunityParent = immunity;
    AddDecor(immunity, "Shield", RectLayout::At(621, 640, 340, 340), "prop_shield");
    // Its title's size tag is meant for a small label: the label is drawn
    // small and scaled up, so that both lines and title read at phone size.
    constexpr float kScale = 2.6f;
    // Dividing by the scale keeps the room on the stage: 1170 / 2.6 = 450 wide, drawn at 1170
    // again, while the text size of 19 comes out at 49.4.
    RectLayout at = RectLayout::At(621, 1170, 1170 / kScale, 560 / kScale);
    at.scale = kt::Vec2(kScale, kScale);
    mode->immunityText = AddLabel(immunity, "immunityText", at, "", 19, palette::white, true);
    mode->immunityText->SetLineSpacing(1.2f);
    mode->turnReminderText1 = AddLabel(immunity, "turnReminderText1", RectLayout::At(621, 1560, 1100, 80), "", 60, palette::gold, true);
    mode->turnReminderTurnText2 =
        AddLabel(immunity, "turnReminderTurnText2", RectLayout::At(621, 1645, 1100, 80), "", 60, palette::gold, true);
    AddPageButton(immunity, "FromImmunity", 202, "icon_back", palette::teal, [mode] { mode->FromImmunity(); });
    kt::Button* play = AddIconButton(immunity, "PlayPressed", RectLayout::At(621, kButtonsY - 30, 260, 260), "icon_play", palette::red,
                                     [mode] { mode->PlayPressed(); });
    kt::Clip& beat = play->element->Add<kt::Animator>()->AddClip("Pulse", 1.2f);
    beat.loop = true;
    beat.ambient = "pulse";
    play->element->Get<kt::Animator>()->defaultClip = "Pulse";
}

}  // namespace

void BuildModeSelect(Element* root) {
    kt::Engine& engine = root->engine;
    PrefsManager* prefs = engine.Find<PrefsManager>();
    UIManager* ui = engine.Find<UIManager>();
    PrefabManager* prefabs = engine.Find<PrefabManager>();
    const int edition = prefs ? prefs->kotaranVersion : 0;

    root->SetLayout(RectLayout::Fill());
    Bleeding(root->Add<kt::Image>("", palette::shade));
    auto* mode = root->Add<ModeSelect>();
    auto* game = root->Add<FastGame>();
    // Both components have to exist before the pages are built, as the builders store into them,
    // and a tap on one part may need the other.
    mode->fastGame = game;
    game->modeSelect = mode;

    // The edition is checked against the list before it picks a logo, since the stored number may
    // lie outside it or no UIManager may be found.
    const bool known = ui && edition >= 0 && edition < static_cast<int>(ui->kotaranLogo.size());
    // The order fixes the child numbers: the frame is 0 and the pages are 1 to 4. The corner
    // buttons and the cover follow, so they lie over the pages.
    BuildFrame(root, known ? ui->kotaranLogo[edition] : "");
    BuildCountPage(root, mode, prefabs ? prefabs->classicTokens : std::vector<std::string>{});
    BuildModePage(root, mode);
    BuildQuickPlayPage(root, mode, game);
    BuildSummaryPage(root, mode);
    SetSpokenName(AddIconButton(root, "OpenInfo", RectLayout::At(1116, 120, 160, 160), "icon_info", palette::teal,
                                [mode] { mode->sceneLoader->OpenInfo(); })
                      ->element,
                  TextId::OptionsSpoken);
    SetSpokenName(AddIconButton(root, "CloseModeSelect", RectLayout::At(126, 120, 160, 160), "icon_close", palette::red,
                                [mode] { mode->CloseModeSelect(); })
                      ->element,
                  TextId::CloseSpoken);
    // Added last, so that while OpenCover shows it, it lies over the corner buttons too.
    mode->cover = Hidden(AddBox(root, "cover", RectLayout::Fill(), kt::Color32(0, 0, 0, 0))->element);

    auto* anim = root->Add<kt::Animator>();
    anim->AddClip("Open", 0.3f).AddTrack("", Prop::Opacity, {{0, 0}, {0.3f, 1}});
    // As long as the frame's own Close clip, 0.5 s, so that fade and shrink end together when both
    // are started at once.
    anim->AddClip("Close", 0.5f).AddTrack("", Prop::Opacity, {{0, 1, Ease::InQuad}, {0.5f, 0}});
    anim->defaultClip = "Open";
}
