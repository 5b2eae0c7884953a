/*
 * Shows the kept game's history as a scrolling list, newest event first, and closes with a short
 * animation. BuildHistoryPanel lays out the card, the clipped viewport and the content element,
 * and gives the HistoryPanel pointers to the parts that change. Refresh then rebuilds every row
 * from the GameKeeper's history; the keeper calls it again after each new event while the panel is
 * open. Row heights are worked out from the text length, and their sum becomes the height that the
 * list scrolls over.
 */
#include "HistoryPanel.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "../../engine/Animator.h"
#include "../../engine/Button.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/ScrollView.h"
#include "../../engine/Text.h"
#include "../economy/EconManager.h"
#include "../kit/AudioManager.h"
#include "../kit/Bilingual.h"
#include "../kit/TemplateKit.h"
#include "../shell/UIManager.h"
#include "../xcards/ActionCard.h"
#include "GameKeeper.h"
#include "PrefsManager.h"

using kt::Ease;
using kt::Element;
using kt::Prop;
using kt::RectLayout;
using kt::TextAlign;

namespace {

constexpr float kCardWidth = 1120;
constexpr float kListWidth = 1040;
constexpr float kListHeight = 1560;
constexpr float kTextLeft = 300;
// What is left of the row beside the time and the picture: 1040 - 300 - 30 = 710.
constexpr float kTextWidth = kListWidth - kTextLeft - 30;
constexpr float kRowHeight = 150;
constexpr float kLineHeight = 52;
// Fewer than the narrowest letters would fit on a line of the card's text, so
// that a long instruction is never cut off.
constexpr size_t kCharsPerLine = 30;
constexpr kt::Color32 kCardRed{190, 30, 80};
constexpr kt::Color32 kRule{226, 230, 240};
constexpr float kCloseAfter = 0.3f;

std::string Picture(const HistoryEvent& e) {
    switch (e.kind) {
        // The condition's number is part of the picture's name, so condition 3 asks for "face_3".
        case HistoryEvent::Kind::Condition: return "face_" + std::to_string(e.value);
        case HistoryEvent::Kind::Start: return "start_coin";
        case HistoryEvent::Kind::XCard: return "xcard_front";
        case HistoryEvent::Kind::Calculation: return "calcface_0";
        case HistoryEvent::Kind::Pause: return "icon_pause";
        case HistoryEvent::Kind::Resume: return "icon_play";
    }
    return "";
}

// Letters, not bytes: the card texts hold a few characters beyond ASCII.
size_t Letters(const std::string& s) {
    // In UTF-8 each byte after a character's first has the form 10xxxxxx. Leaving those out counts
    // characters: "é" is two bytes and counts as one.
    return static_cast<size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Anchor and pivot are both at the parent's top left corner, so x and y are the corner of the box
// and y grows downwards, as the stacking of rows in Refresh needs.
RectLayout TopLeftAt(float x, float y, float w, float h) {
    RectLayout r;
    r.anchorMin = r.anchorMax = kt::Vec2(0, 0);
    r.pivot = kt::Vec2(0, 0);
    r.position = kt::Vec2(x, y);
    r.size = kt::Vec2(w, h);
    return r;
}

}  // namespace

void HistoryPanel::Awake() {
    engine().Fill(gameKeeper, prefsManager, uiManager);
    Refresh();
}

std::string HistoryPanel::ClockText(double seconds) {
    // Fractions are cut off and negative times count as 0. For 3725.9 the whole part is 3725,
    // giving h = 1, m = 62 % 60 = 2 and s = 5, shown as "1:02:05"; 125 has no hours and is shown
    // as "2:05".
    const long whole = static_cast<long>(std::max(0.0, seconds));
    const long h = whole / 3600, m = whole / 60 % 60, s = whole % 60;
    auto two = [](long v) {
        std::string out = std::to_string(v);
        if (out.size() < 2) out.insert(out.begin(), '0');
        return out;
    };
    return h > 0 ? std::to_string(h) + ":" + two(m) + ":" + two(s) : std::to_string(m) + ":" + two(s);
}

std::string HistoryPanel::EventText(const HistoryEvent& e, Language language) const {
    const std::string rm = "RM" + std::to_string(e.value);
    auto text = [language, &rm](TextId id) { return Filled(TextOf(id, language), rm); };
    switch (e.kind) {
        case HistoryEvent::Kind::Condition: {
            EconManager* econ = engine().Find<EconManager>();
            // Without an economy, or with a number outside its list, the bare number stands in for
            // the name.
            if (!econ || e.value < 0 || e.value >= static_cast<int>(econ->conditions.size())) return std::to_string(e.value);
            return TextOf(TextId::ConditionName, language, static_cast<size_t>(e.value));
        }
        case HistoryEvent::Kind::Start:
            // The wording comes from comparing the new START value with the one before; an event
            // that left it unchanged has a text of its own.
            if (e.value > e.previous) return text(TextId::HistoryStartUp);
            if (e.value < e.previous) return text(TextId::HistoryStartDown);
            return text(TextId::HistoryStartStays);
        case HistoryEvent::Kind::XCard: {
            // With no ActionCard on the screen the text is empty; the row is still made, with its
            // title and no text lines.
            return engine().Find<ActionCard>() ? ActionCard::CardText(e.value, language) : std::string();
        }
        case HistoryEvent::Kind::Calculation:
            return text(TextId::HistoryCalculationEnded);
        case HistoryEvent::Kind::Pause: return TextOf(TextId::HistoryPaused, language);
        case HistoryEvent::Kind::Resume: return TextOf(TextId::HistoryResumed, language);
    }
    return "";
}

void HistoryPanel::Refresh() {
    Element* list = content.get();
    // Nothing can be drawn before the list is attached or without a keeper, so an early call
    // returns without harm.
    if (!list || !gameKeeper) return;
    const Language language = LanguageInForce(engine());
    const auto& events = gameKeeper->history;
    if (subtitle) subtitle->Set(TextOf(TextId::HistoryNewestFirst, language) + ClockText(gameKeeper->GameTime()));
    // Inside a timed call or a tap a destroyed row stays in the list until the
    // call is over: the rows are counted once, then hidden and let go.
    std::vector<Element*> rows;
    for (int i = 0; i < list->ChildCount(); ++i) rows.push_back(list->Child(i));
    for (Element* row : rows) {
        row->SetActive(false);
        engine().Destroy(row);
    }
    if (emptyNote) emptyNote->SetActive(events.empty());

    EconManager* econ = engine().Find<EconManager>();
    float y = 0;
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
        const HistoryEvent& e = *it;
        const std::string text = EventText(e, language);
        const bool card = e.kind == HistoryEvent::Kind::XCard;
        // Division rounded up: 61 letters give (61 + 29) / 30 = 3 lines, and the row is 110 + 3 *
        // 52 = 266 high. The 110 covers the title and the margins around the text.
        const size_t lines = card ? (Letters(text) + kCharsPerLine - 1) / kCharsPerLine : 1;
        const float height = card ? 110 + lines * kLineHeight : kRowHeight;
        // The name carries the event's place in the history, not in the list: of five events the
        // newest is drawn first and is named "Event4".
        Element* row = AddGroup(list, "Event" + std::to_string(events.rend() - it - 1), TopLeftAt(0, y, kListWidth, height));
        AddLabel(row, "Time", TopLeftAt(20, 0, 160, kRowHeight), ClockText(e.time), 40, palette::muted, true);
        // The pause's icons are drawn white, to be tinted.
        const bool icon = e.kind == HistoryEvent::Kind::Pause || e.kind == HistoryEvent::Kind::Resume;
        AddDecor(row, "Picture", TopLeftAt(190, (kRowHeight - 100) / 2, 100, card ? 140 : 100), Picture(e),
                 icon ? palette::navy : palette::white);
        kt::Color32 ink = palette::ink;
        if (e.kind == HistoryEvent::Kind::Condition && econ && e.value >= 0 && e.value < 7)
            ink = econ->conditions[e.value].textColor;
        if (card) {
            AddLabel(row, "Title", TopLeftAt(kTextLeft + 10, 20, kTextWidth, 50), TextOf(TextId::HistoryXCard, language), 36,
                     kCardRed, true, TextAlign::Left);
            AddLabel(row, "Text", TopLeftAt(kTextLeft + 10, 75, kTextWidth, lines * kLineHeight), text, 40,
                     palette::ink, false, TextAlign::TopLeft);
        } else {
            AddLabel(row, "Text", TopLeftAt(kTextLeft + 10, 0, kTextWidth, kRowHeight), text, 44, ink, true,
                     TextAlign::Left);
        }
        AddDecor(row, "Rule", TopLeftAt(20, height - 3, kListWidth - 40, 3), "", kRule);
        y += height;
    }
    RectLayout c = list->Layout();
    // Only the height changes. The scroll view moves this element, so the height must cover all
    // the rows for the oldest to be reached.
    c.size.y = y;
    list->SetLayout(c);
    // Back to the top, where the newest event is; an event that arrives while someone is reading
    // further down also brings the list back here.
    if (view) view->ScrollTo(0);
}

void HistoryPanel::Close() {
    // The panel lives on while it fades out, so a second tap must not play the sound and start the
    // closing again.
    if (closing) return;
    closing = true;
    if (AudioManager* audio = engine().Find<AudioManager>()) audio->NextPreviousPressed();
    if (auto* anim = element->Get<kt::Animator>()) anim->SetTrigger("Close");
    // The delay is the same constant as the length of the "Close" clip, so the element goes just
    // when the fade has ended.
    engine().Destroy(element, kCloseAfter);
}

void BuildHistoryPanel(Element* root) {
    root->SetLayout(RectLayout::Fill());
    Bleeding(root->Add<kt::Image>("", palette::shade));
    auto* panel = root->Add<HistoryPanel>();

    Element* card = AddBox(root, "Body", RectLayout::At(621, 1104, kCardWidth, 2000), palette::cream, 48)->element;
    AddLabel(card, "Title", RectLayout::At(kCardWidth / 2, 110, 760, 110), TextId::History, 72,
             palette::navy, true);
    panel->subtitle = AddLabel(card, "Subtitle", RectLayout::At(kCardWidth / 2, 200, 1000, 60), "", 40, palette::muted);
    // The button's action keeps a bare pointer to the panel, which holds because both belong to
    // the same root and go together.
    SetSpokenName(AddIconButton(card, "CloseHistory", RectLayout::At(kCardWidth - 40, 40, 160, 160), "icon_close",
                                palette::red, [panel] { panel->Close(); })
                      ->element,
                  TextId::CloseSpoken);

    // A clear picture makes the whole viewport take the drags that scroll it.
    Element* viewport =
        AddBox(card, "Viewport", RectLayout::At(kCardWidth / 2, 260 + kListHeight / 2, kListWidth, kListHeight),
               kt::Color32(0, 0, 0, 0))
            ->element;
    // The list grows taller than the viewport; without clipping, its rows would be drawn over the
    // title and past the card.
    viewport->SetClipChildren(true);
    Element* list = viewport->AddChild("Content");
    RectLayout c;
    // Anchors from 0 to 1 across stretch the list to the viewport's width, and the pivot on the
    // top edge makes it grow downwards as rows are added.
    c.anchorMin = kt::Vec2(0, 0);
    c.anchorMax = kt::Vec2(1, 0);
    c.pivot = kt::Vec2(0.5f, 0);
    c.size = kt::Vec2(0, 0);  // the viewport's width; Refresh sets the height
    list->SetLayout(c);
    panel->content = list;
    panel->view = viewport->Add<kt::ScrollView>();
    panel->view->content = list;
    // The note hangs on the card and not in the list, because Refresh destroys every child of the
    // list.
    panel->emptyNote = AddLabel(card, "NothingYet", RectLayout::At(kCardWidth / 2, 700, 960, 300),
                                TextId::HistoryNothingYet, 44, palette::muted)
                           ->element;

    auto* anim = root->Add<kt::Animator>();
    anim->AddClip("Open", 0.3f)
        .AddTrack("", Prop::Opacity, {{0, 0}, {0.2f, 1}})
        .AddTrack("Body", Prop::Scale, {{0, 0.9f, Ease::OutBack}, {0.3f, 1}});
    anim->AddClip("Close", kCloseAfter)
        .AddTrack("", Prop::Opacity, {{0, 1}, {kCloseAfter, 0}})
        .AddTrack("Body", Prop::Scale, {{0, 1, Ease::InQuad}, {kCloseAfter, 0.9f}});
    anim->defaultClip = "Open";
}
