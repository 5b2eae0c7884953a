/*
 * Builds the developer panels out of shared helpers: AddCard makes the shade, the card, its header
 * and the opening motion, and AddCloseButton finishes each card. The two option panels also put a
 * DevOptionsPanel on the root, and AddRow gives it a value label paired with a function that reads
 * the value. Those functions run long after the build, so they look the managers up through the
 * engine on each call. Titles and row labels keep the language found at build time, while most
 * values follow the language passed to the reader.
 */
#include "DeveloperPanels.h"

#include <cmath>
#include <string>
#include <vector>

#include "../economy/EconManager.h"
#include "../engine/Animator.h"
#include "../engine/Button.h"
#include "../engine/Engine.h"
#include "../base/FloatFormat.h"
#include "../engine/Image.h"
#include "../engine/Text.h"
#include "../shell/Bilingual.h"
#include "../shell/TemplateKit.h"
#include "../xcards/ActionCard.h"
#include "DevOptionsPanel.h"
#include "DeveloperManager.h"
#include "PrefsManager.h"

using kt::Ease;
using kt::Element;
using kt::Engine;
using kt::Prop;
using kt::RectLayout;

namespace {

// Row y is kRowTop + index * kRowStep, so row 0 sits at 250 and row 3 at 250 + 3 * 160 = 730. Rows
// are 150 high, which leaves 10 between neighbours.
constexpr float kCardWidth = 1040;
constexpr float kRowTop = 250;
constexpr float kRowStep = 160;

// Returns one of the two pointers it was given and copies nothing, so the arguments must outlive
// the use of the result; string literals do.
const char* Pick(bool english, const char* eng, const char* bm) { return english ? eng : bm; }

bool English(Engine& e) {
    PrefsManager* prefs = e.Find<PrefsManager>();
    // Without a PrefsManager the panels read in English, which is also that class's default.
    return !prefs || prefs->english;
}

// "in 2m 37s", rounded up to the second; "stopped" when nothing is due.
std::string DueText(double seconds, bool english) {
    // A negative time means that nothing is due. Otherwise 156.2 rounds up to 157, which gives 157
    // / 60 = 2 minutes and 157 % 60 = 37 seconds.
    if (seconds < 0) return Pick(english, "stopped", "berhenti");
    const long whole = static_cast<long>(std::ceil(seconds));
    return std::string(Pick(english, "in ", "dalam ")) + std::to_string(whole / 60) + "m " +
           std::to_string(whole % 60) + "s";
}

// Reads the store and not the saved fields of PrefsManager, because ClearSavedGame sets those to
// zero while the save itself stays in the store. With a salary of 200 and condition 3 the text
// begins "RM200 · condition 3", followed by the three gaps in seconds.
std::string SavedSummary(Engine& e, bool english) {
    PrefsManager* prefs = e.Find<PrefsManager>();
    if (!prefs || !prefs->HasSavedGame()) return Pick(english, "none", "tiada");
    const kt::KeyValueStore& store = e.Store();
    return "RM" + std::to_string(store.GetInt("Salary")) + Pick(english, " · condition ", " · keadaan ") +
           std::to_string(store.GetInt("Condition")) + Pick(english, " · gaps ", " · tempoh ") +
           kt::ShortestFloat(store.GetFloat("SalaryCnt")) + " / " + kt::ShortestFloat(store.GetFloat("ConditionCnt")) +
           " / " + kt::ShortestFloat(store.GetFloat("XCardCnt")) + " s";
}

void Close(Engine& e) {
    if (DeveloperManager* dev = e.Find<DeveloperManager>()) dev->ClosePanel();
}

// The shade that keeps taps off the screen, the card (child 0 of the root)
// with its title and close button, and the opening and closing motion.
Element* AddCard(Element* root, const char* title, float height) {
    root->SetLayout(RectLayout::Fill());
    Bleeding(root->Add<kt::Image>("", palette::shade));
    // The card is placed by its centre: a width of 1040 around x 621 runs from 101 to 1141, and a
    // height of 1370 around y 1104 runs from 419 to 1789.
    Element* card = AddBox(root, "Body", RectLayout::At(621, 1104, kCardWidth, height), palette::cream, 48)->element;
    // The header has to be the first thing added to the card, since BuildSavingGame reaches it as
    // Child(0).
    Element* header = AddGroup(card, "Header", RectLayout::At(kCardWidth / 2, 110, kCardWidth, 180));
    AddLabel(header, "Title", RectLayout::At(kCardWidth / 2, 80, 760, 110), title, 64, palette::navy, true);
    auto* anim = root->Add<kt::Animator>();
    // The fade ends at 0.2 s while the card goes on growing from 0.9 to full size until 0.3 s. The
    // track finds the card by the name "Body", so that name must match the one given to AddBox
    // above.
    anim->AddClip("Open", 0.3f)
        .AddTrack("", Prop::Opacity, {{0, 0}, {0.2f, 1}})
        .AddTrack("Body", Prop::Scale, {{0, 0.9f, Ease::OutBack}, {0.3f, 1}});
    anim->defaultClip = "Open";
    return card;
}

void AddCloseButton(Element* card) {
    // Capturing this reference binds the engine itself and not a local variable, so the tap
    // handler can still use it after the function has returned.
    Engine& e = card->engine;
    // On the card's corner, clear of the longest title.
    SetSpokenName(AddIconButton(card, "ClosePanel", RectLayout::At(kCardWidth - 40, 40, 160, 160), "icon_close",
                                palette::red, [&e] { Close(e); })
                      ->element,
                  TextId::CloseSpoken);
}

// A label over its value; the value is read by the panel each second.
void AddRow(DevOptionsPanel* panel, Element* card, int index, const char* label,
            std::function<std::string(bool english)> read) {
    const float y = kRowTop + index * kRowStep;
    Element* row = AddGroup(card, std::string("Row") + std::to_string(index), RectLayout::At(kCardWidth / 2, y, 940, 150));
    AddLabel(row, "Label", RectLayout::At(470, 25, 940, 50), label, 40, palette::muted, false, kt::TextAlign::Left);
    kt::Text* value = AddLabel(row, "Value", RectLayout::At(470, 95, 940, 100), "", 44, palette::ink, true,
                               kt::TextAlign::Left);
    // The reader outlives the build function. It must therefore hold the local lookup functions
    // and strings by value; a reference to one of them would dangle at the first read.
    panel->rows.push_back({value, std::move(read)});
}

// Leaves one full step below the last row: six rows give 250 + 6 * 160 = 1210, with the last row
// centred at 1050.
float OptionsHeight(int rows) { return kRowTop + rows * kRowStep; }

}  // namespace

void BuildSavingGame(Element* root) {
    Engine& e = root->engine;
    const bool english = English(e);
    Element* card = AddCard(root, Pick(english, "SAVED GAME", "PERMAINAN DISIMPAN"), 860);
    // The summary goes into the header and not onto the card, where it would take index 1 and push
    // the three buttons out of their places. It has no reader to refresh it, so it shows the save
    // as it was when the panel was built.
    AddLabel(card->Child(0), "Saved", RectLayout::At(kCardWidth / 2, 170, 900, 60),
             Pick(english, "Saved: ", "Disimpan: ") + SavedSummary(e, english), 40, palette::muted);
    // This button and the next two are built without a tap action, and their order on the card is
    // what identifies them. They are 180 apart and 160 high.
    AddTextButton(card, "SaveGame", RectLayout::At(kCardWidth / 2, 330, 760, 160), Pick(english, "SAVE", "SIMPAN"),
                  palette::red, palette::white, nullptr);
    AddTextButton(card, "LoadGame", RectLayout::At(kCardWidth / 2, 510, 760, 160), Pick(english, "LOAD", "MUAT"),
                  palette::teal, palette::white, nullptr);
    AddTextButton(card, "GameOptions", RectLayout::At(kCardWidth / 2, 690, 760, 160),
                  Pick(english, "GAME OPTIONS", "PILIHAN PERMAINAN"), palette::navy, palette::white, nullptr);
    // Added last so that the buttons before it keep indices 1 to 3.
    AddCloseButton(card);
}

void BuildSelectionDevOpt(Element* root) {
    Engine& e = root->engine;
    const bool english = English(e);
    // The panel component must exist before the first AddRow, which appends to its rows.
    auto* panel = root->Add<DevOptionsPanel>();
    Element* card = AddCard(root, Pick(english, "DEVELOPER OPTIONS", "PILIHAN PEMAJU"), OptionsHeight(6));
    // Looks the manager up at each read, so no row holds a pointer to it between reads.
    auto prefs = [&e] { return e.Find<PrefsManager>(); };
    // Each language is named in its own words, so the reader ignores the language it is passed.
    AddRow(panel, card, 0, Pick(english, "Language", "Bahasa"), [prefs](bool /*en*/) -> std::string {
        return prefs()->english ? "English" : "Bahasa Malaysia";
    });
    AddRow(panel, card, 1, Pick(english, "First-run tutorial", "Tutorial kali pertama"), [prefs](bool en) -> std::string {
        return prefs()->wizard ? Pick(en, "on", "hidup") : Pick(en, "off", "mati");
    });
    AddRow(panel, card, 2, Pick(english, "Saved game", "Permainan disimpan"),
           [&e](bool en) { return SavedSummary(e, en); });
    AddRow(panel, card, 3, Pick(english, "This app's version", "Versi aplikasi ini"), [prefs](bool en) -> std::string {
        const VersionNumber& v = prefs()->currentVersion;
        return v.parts.empty() ? Pick(en, "unknown", "tidak diketahui") : v.text;
    });
    AddRow(panel, card, 4, Pick(english, "Newest version", "Versi terbaru"), [prefs](bool en) -> std::string {
        PrefsManager* p = prefs();
        if (!p->versionChecked) return Pick(en, "checking", "sedang disemak");
        return p->fetchedVersion.parts.empty() ? Pick(en, "no answer", "tiada jawapan") : p->fetchedVersion.text;
    });
    AddRow(panel, card, 5, Pick(english, "Update", "Kemaskini"), [prefs](bool en) -> std::string {
        return prefs()->updateAvailable ? Pick(en, "available", "ada") : Pick(en, "none", "tiada");
    });
    AddCloseButton(card);
}

void BuildGameDevOpt(Element* root) {
    Engine& e = root->engine;
    const bool english = English(e);
    auto* panel = root->Add<DevOptionsPanel>();
    Element* card = AddCard(root, Pick(english, "GAME OPTIONS", "PILIHAN PERMAINAN"), OptionsHeight(7));
    // May return null; the rows below then show the dash instead of a value.
    auto econ = [&e] { return e.Find<EconManager>(); };
    const std::string none = "—";
    AddRow(panel, card, 0, Pick(english, "Condition", "Keadaan"), [econ, none](bool en) -> std::string {
        EconManager* m = econ();
        // The index is checked against both ends before it is used: with five conditions, 0 to 4
        // are shown, while -1 or 5 gives the dash.
        if (!m || m->currentCondition < 0 || m->currentCondition >= static_cast<int>(m->conditions.size())) return none;
        const EconomyConditions& c = m->conditions[m->currentCondition];
        return std::to_string(m->currentCondition) + " · " + (en ? c.conditionNameEng : c.conditionNameBM);
    });
    AddRow(panel, card, 1, Pick(english, "START value", "Nilai MULA"), [econ, none](bool) -> std::string {
        EconManager* m = econ();
        return m ? "RM" + std::to_string(m->startValue) : none;
    });
    AddRow(panel, card, 2, Pick(english, "Next START change", "Perubahan MULA seterusnya"),
           [econ, none](bool en) -> std::string {
               EconManager* m = econ();
               // The dash stands for a missing manager, while "stopped" comes from DueText when
               // the manager reports a negative time.
               return m ? DueText(m->TimeToInvoke("SwitchSalary"), en) : none;
           });
    AddRow(panel, card, 3, Pick(english, "Next condition change", "Perubahan keadaan seterusnya"),
           [econ, none](bool en) -> std::string {
               EconManager* m = econ();
               return m ? DueText(m->TimeToInvoke("SwitchCondition"), en) : none;
           });
    // The return type is spelled out because the branches return both std::string and const char*,
    // which a lambda's deduced type would not accept.
    AddRow(panel, card, 4, Pick(english, "Next X card", "Kad X seterusnya"), [&e, none](bool en) -> std::string {
        // This is the X card component; it hides the outer card element, which the lambda does not
        // capture.
        ActionCard* card = e.Find<ActionCard>();
        if (!card) return none;
        if (card->actionCardActive) return Pick(en, "on show", "sedang dipapar");
        // The first card waits 300 s and then a drawn gap.
        const double first = card->TimeToInvoke("StartCountdown");
        // While the first wait is running, the gap after it is still unknown, so 42.3 s left reads
        // "in 0m 43s + a gap". Once that wait is over its time is negative and the time to the
        // card itself is shown.
        if (first >= 0) return DueText(first, en) + Pick(en, " + a gap", " + satu tempoh");
        return DueText(card->TimeToInvoke("ActivateActionCard"), en);
    });
    AddRow(panel, card, 5, Pick(english, "Gaps drawn (START / condition / X card)", "Tempoh dicabut (MULA / keadaan / kad X)"),
           [&e, econ, none](bool) -> std::string {
               EconManager* m = econ();
               if (!m) return none;
               ActionCard* card = e.Find<ActionCard>();
               // A missing X card counts as a gap of 0, while a missing EconManager has already
               // replaced the whole line with the dash.
               return kt::ShortestFloat(m->salaryChangeGap) + " / " + kt::ShortestFloat(m->condChangeGap) + " / " +
                      kt::ShortestFloat(card ? card->xCardGap : 0) + " s";
           });
    AddRow(panel, card, 6, Pick(english, "Saved game", "Permainan disimpan"), [&e](bool en) { return SavedSummary(e, en); });
    AddCloseButton(card);
}
