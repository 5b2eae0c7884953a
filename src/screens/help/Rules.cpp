/*
 * Drives a rules screen of up to three layers: the section buttons, a pop-up with one section's
 * paragraphs, and a condition picture above both. A section button's name gives the first
 * paragraph and its callback the end; OpenPopUp joins that range into a fresh copy of the pop-up
 * and sizes it to the text. The flags popUp and ConditionPopUp record which layers are open, and
 * Exit uses them to close the topmost one. The builders at the end fix the names and child order
 * that the methods look up.
 */
#include "Rules.h"

#include "../../base/Reflow.h"
#include "../../engine/Animator.h"
#include "../../engine/Button.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/ScrollView.h"
#include "../../engine/Text.h"
#include "../../engine/TextMetrics.h"
#include "../prefs/PrefsManager.h"
#include "../kit/AudioManager.h"
#include "../kit/Bilingual.h"
#include "../kit/BackCloses.h"
#include "../kit/TemplateKit.h"
#include "NameNumber.h"

using kt::Element;
using kt::RectLayout;
using kt::Vec2;

void Rules::Awake() {
    engine().Fill(prefsManager, audioManager);
}

// Both languages' buttons are built in advance; this shows one set and hides the other, by the
// language in force at this moment.
void Rules::Start() {
    const bool english = prefsManager->LanguageInForce() == Language::Eng;
    if (ButtonParentEng) ButtonParentEng->SetActive(english);
    if (ButtonParentBM) ButtonParentBM->SetActive(!english);
}

// _end is exclusive. The first paragraph comes from the name of the tapped button, so this has to
// be called while that button is still the engine's current selection. Without a selection or a
// copy of the prefab nothing happens: no sound, and popUp keeps its value.
void Rules::OpenPopUp(int _end) {
    if (!popUp) {
        Element* button = engine().currentSelection.get();
        Element* copy = button ? engine().Instantiate(rulesPopPrefab, element) : nullptr;
        if (!copy) return;
        audioManager->FaqRulesPressed();
        // Index 4 is just after the background, the header and the two button groups, so the copy
        // covers the buttons but not the condition picture or the Exit button. A new child added
        // before those in BuildRules would shift this number.
        copy->SetSiblingIndex(4);
        rulesPopObject = copy;
        // Relies on the card being the pop-up's first child and the condition buttons being the
        // label's first child, as BuildRulesPopUp makes them.
        Element* label = copy->Child(0) ? copy->Child(0)->FindDeep("ruleText") : nullptr;
        ruleText = label ? label->Get<kt::Text>() : nullptr;
        conditionButtonParent = label ? label->Child(0) : nullptr;
        if (!ruleText) return;
        const Language language = prefsManager->LanguageInForce();
        // The pop-up's heading repeats the caption of the section's button.
        Element* caption = button->FindDeep("Label");
        Element* heading = copy->FindDeep("Heading");
        if (caption && heading && caption->Get<kt::Text>() && heading->Get<kt::Text>())
            heading->Get<kt::Text>()->Set(caption->Get<kt::Text>()->Get());
        std::string text;
        const int start = NameNumber(button);
        const int paragraphs = static_cast<int>(TextCount(TextId::RulesParagraph));
        // Button "6" with end 16 joins paragraphs 6 to 15. A name that is no number starts from 0,
        // and the table's size caps the range.
        for (int i = start < 0 ? 0 : start; i < _end && i < paragraphs; ++i)
            text += kt::Reflow(TextOf(TextId::RulesParagraph, language, i));
        ruleText->Set(text);
        // Only the section starting at paragraph 6 shows the condition buttons. Their names count
        // from 0, their captions from 1.
        if (button->name == "6" && conditionButtonParent) {
            for (int i = 0; i < 3; ++i) {
                Element* child = conditionButtonParent->Child(i);
                if (!child) continue;
                if (auto* name = child->GetInChildren<kt::Text>())
                    ShowFilled(name->element, TextId::RulesCondition, std::to_string(i + 1));
                if (auto* tap = child->Get<kt::Button>()) tap->AddListener([this] { ShowConditions(); });
            }
            conditionButtonParent->SetActive(true);
        }
        // Comes last because it measures the text and checks whether the condition buttons are
        // active.
        FitPopUp();
    }
    popUp = !popUp;
}

// The tapped button's name, 0 to 2, picks the picture from the set for the language in force.
// Another name, or no selection, is ignored without a sound.
void Rules::ShowConditions() {
    Element* button = engine().currentSelection.get();
    const int i = button ? NameNumber(button) : -1;
    if (i < 0 || i > 2) return;
    audioManager->FaqRulesPressed();
    const auto& pictures = prefsManager->LanguageInForce() == Language::Eng ? conditionSprEng : conditionSprBM;
    if (conditionSpr) conditionSpr->SetPicture(pictures[i]);
    ConditionPopUp = !ConditionPopUp;
    if (ConditionContainer) ConditionContainer->SetActive(true);
}

// Does nothing, not even the sound, when no condition picture is flagged as open.
void Rules::CloseConditions() {
    if (!ConditionPopUp) return;
    audioManager->NextPreviousPressed();
    ConditionPopUp = false;
    if (ConditionContainer) ConditionContainer->SetActive(false);
}

// Closes one layer per call, the innermost first. With a condition picture open it takes three
// calls to leave: picture, pop-up, then the screen itself. The Exit button and the back handler
// both come here.
void Rules::Exit() {
    audioManager->NextPreviousPressed();
    if (ConditionPopUp) {
        ConditionPopUp = false;
        if (ConditionContainer) ConditionContainer->SetActive(false);
    } else if (!popUp) {
        engine().Destroy(element);
    } else {
        popUp = false;
        if (rulesPopObject) engine().Destroy(rulesPopObject.get());
    }
}

// Sizes the label to its text and the page to the label, so that the page scrolls to the end of
// the section. Needs ruleText to be set.
void Rules::FitPopUp() {
    Element* label = ruleText->element;
    Element* page = label->Parent();
    // The copy has just been made and filled, so its layout must be brought up to date before its
    // width can be read.
    engine().UpdateLayout();
    // Dividing by the scale turns the width on the stage into the label's own units, in which the
    // text is measured. A scale of 0 counts as 1 to avoid dividing by zero.
    const float width = label->WorldRect().w / (label->WorldScale().x > 0 ? label->WorldScale().x : 1);
    float height = kt::TextHeight(*ruleText, width);
    // The buttons hang at the label's bottom edge, so the label grows by their height and a gap of
    // 40. For a text of 1000 and buttons of 160 that is 1200.
    if (conditionButtonParent && conditionButtonParent->ActiveSelf())
        height += conditionButtonParent->Layout().size.y + 40;
    label->SetSize(Vec2(label->Layout().size.x, height));
    if (!page) return;
    // The label's y of 20 serves as the margin at both ends, so a label of 1200 gives a page of
    // 1240. A new section then starts from its top.
    page->SetSize(Vec2(page->Layout().size.x, height + 2 * label->Layout().position.y));
    if (Element* viewport = page->Parent())
        if (auto* view = viewport->Get<kt::ScrollView>()) view->ScrollTo(0);
}

namespace {

constexpr float kHeaderHeight = 240;

// One section's range of paragraphs, with end exclusive. first is a string because it becomes the
// button's name, which OpenPopUp reads back as a number.
struct Section {
    const char* first;
    int end;
};

// The ten sections by first paragraph and end; their captions are the
// table's RulesSection, in this order.
const Section kSections[] = {{"0", 2},   {"2", 5},   {"5", 6},   {"6", 16},  {"16", 19},
                             {"19", 23}, {"23", 25}, {"25", 26}, {"26", 27}, {"27", 29}};

// Everything below the header bar.
RectLayout BelowHeader(float inset = 0) {
    // The area loses the header's 240 units and moves down by 120, which frees the top and keeps
    // the bottom where it was.
    RectLayout r = RectLayout::Fill(inset);
    r.size.y -= kHeaderHeight;
    r.position = Vec2(0, kHeaderHeight / 2);
    return r;
}

// Makes a title, a hint and one row per section for a single language. Row centres start at 440
// and step by 175, so rows of 160 have 15 between them and the tenth is centred at 2015.
void BuildSectionButtons(Rules* rules, Element* parent, Language language) {
    AddLabel(parent, "Title", RectLayout::At(621, kHeaderHeight / 2, 800, 110), TextOf(TextId::Rules, language), 68,
             palette::white, true);
    AddLabel(parent, "Hint", RectLayout::At(621, kHeaderHeight + 70, 1100, 70), TextOf(TextId::RulesHint, language), 44,
             palette::ink);
    float y = kHeaderHeight + 200;
    int number = 1;
    size_t section = 0;
    for (const Section& s : kSections) {
        Element* row = AddBox(parent, s.first, RectLayout::At(621, y, 1100, 160), palette::white, 30)->element;
        kt::Image* badge = AddBox(row, "Badge", RectLayout::At(85, 80, 100, 100), palette::teal, 50);
        // The badge and the chevron let taps through, so the whole row acts as one button.
        badge->raycastTarget = false;
        AddLabel(badge->element, "Number", RectLayout::Fill(), std::to_string(number++), 50, palette::white, true);
        AddLabel(row, "Label", RectLayout::At(590, 80, 820, 120), TextOf(TextId::RulesSection, language, section++), 50,
                 palette::navy, true, kt::TextAlign::Left);
        AddPicture(row, "Chevron", RectLayout::At(1040, 80, 60, 60), "icon_next", palette::navy)->raycastTarget = false;
        // The end travels with the callback, while the start is taken from the row's name.
        const int end = s.end;
        row->Add<kt::Button>()->Bind([rules, end] { rules->OpenPopUp(end); });
        y += 175;
    }
}

}  // namespace

void BuildRules(Element* root) {
    root->SetLayout(RectLayout::Fill());
    auto* rules = root->Add<Rules>();
    // The innermost layer goes first, as the back button's.
    CloseOnBack(root, [rules] { rules->Exit(); });
    // Children 0 to 3; the pop-up goes in at 4, below the condition picture
    // and the back button.
    Bleeding(AddBox(root, "Background", RectLayout::Fill(), palette::cream));
    Element* bar = Bleeding(AddBox(root, "Header", RectLayout::At(621, kHeaderHeight / 2, 1242, kHeaderHeight), palette::navy),
                            kt::Image::Left | kt::Image::Top | kt::Image::Right)
                       ->element;
    AddPicture(bar, "Icon", RectLayout::At(1132, kHeaderHeight / 2, 110, 110), "icon_rules", palette::gold)
        ->raycastTarget = false;
    Element* eng = AddGroup(root, "ButtonParentEng", RectLayout::Fill());
    BuildSectionButtons(rules, eng, Language::Eng);
    Element* bm = AddGroup(root, "ButtonParentBM", RectLayout::Fill());
    BuildSectionButtons(rules, bm, Language::BM);
    rules->ButtonParentEng = eng;
    rules->ButtonParentBM = bm;

    Element* container = AddBox(root, "ConditionContainer", BelowHeader(), kt::Color32(12, 18, 40, 235))->element;
    // Stays without a picture until ShowConditions sets one.
    rules->conditionSpr = AddPicture(container, "conditionSpr", RectLayout::At(621, 960, 1160, 1438), "");
    SetSpokenName(AddIconButton(container, "CloseConditions", RectLayout::At(1132, 110, 160, 160), "icon_close",
                                palette::red, [rules] { rules->CloseConditions(); })
                      ->element,
                  "Close", "Tutup");
    container->SetActive(false);
    rules->ConditionContainer = container;

    SetSpokenName(AddIconButton(root, "Exit", RectLayout::At(110, kHeaderHeight / 2, 160, 160), "icon_back",
                                palette::red, [rules] { rules->Exit(); })
                      ->element,
                  TextId::BackSpoken);
}

// Builds the pop-up that OpenPopUp copies and fills. The names Heading, ruleText and
// conditionButtonParent are looked up or relied on there, and the card has to stay the first
// child.
void BuildRulesPopUp(Element* root) {
    root->SetLayout(BelowHeader());
    // Opaque, so that no section button can be tapped under it.
    root->Add<kt::Image>("", palette::cream);
    Element* card = AddBox(root, "Card", RectLayout::Fill(30), palette::white, 36)->element;
    AddLabel(card, "Heading", RectLayout::At(591, 90, 1000, 110), "", 56, palette::navy, true);
    AddBox(card, "Accent", RectLayout::At(591, 160, 120, 10), palette::gold, 5)->raycastTarget = false;

    RectLayout area = RectLayout::Fill();
    // Together with the position this leaves 230 / 2 + 95 = 210 above for the heading and accent,
    // 20 below, nothing at the left and 40 at the right.
    area.size = Vec2(-40, -230);
    area.position = Vec2(-20, 95);
    Element* page = AddScrollArea(card, area, "Page").content;
    RectLayout textArea = page->Layout();
    // The height of 0 is a start value for FitPopUp to replace; the y of 20 below is the margin
    // that it counts twice.
    textArea.size = Vec2(-80, 0);
    textArea.position = Vec2(0, 20);
    kt::Text* text = AddLabel(page, "ruleText", textArea, "", 44, palette::ink, false, kt::TextAlign::TopLeft);
    text->SetLineSpacing(1.1f);

    RectLayout bottom;
    // Pins the group to the label's bottom edge at full width, so it moves down as FitPopUp makes
    // the label taller.
    bottom.anchorMin = Vec2(0, 1);
    bottom.anchorMax = Vec2(1, 1);
    bottom.pivot = Vec2(0.5f, 1);
    bottom.size = Vec2(0, 160);
    Element* buttons = AddGroup(text->element, "conditionButtonParent", bottom);
    // Centres at 165, 531 and 897 with a width of 330 leave gaps of 36. No action is bound here;
    // OpenPopUp adds the listener to each copy.
    for (int i = 0; i < 3; ++i) {
        kt::Button* condition = AddTextButton(buttons, std::to_string(i), RectLayout::At(165 + i * 366.0f, 80, 330, 160),
                                              "", palette::teal, palette::white, nullptr);
        condition->element->GetInChildren<kt::Text>()->SetSize(54);  // one line, on a finger-high button
    }
    // Hidden unless OpenPopUp shows it, and FitPopUp then leaves room for it.
    buttons->SetActive(false);

    auto* anim = root->Add<kt::Animator>();
    // The fade covers the card alone, so the opaque background hides the section buttons from the
    // first frame.
    anim->AddClip("Open", 0.25f).AddTrack("Card", kt::Prop::Opacity, {{0, 0}, {0.2f, 1}});
    anim->defaultClip = "Open";
}
