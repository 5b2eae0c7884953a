/*
 * Builds the contents of the three developer panels under a given root. AddCard gives them a
 * common shade, card, title and opening motion, and AddCloseButton hands closing to the
 * DeveloperManager. The save panel is a fixed set of buttons with a summary read once, while the
 * two options panels are lists of rows, each a label and a function that produces its value. Those
 * functions are stored in the DevOptionsPanel and run later, so they look their objects up at
 * every reading instead of keeping pointers to them.
 */
#include "DeveloperPanels.h"

#include <cmath>
#include <string>
#include <vector>

#include "../economy/EconManager.h"
#include "../../engine/Animator.h"
#include "../../engine/Button.h"
#include "../../engine/Engine.h"
#include "../../base/FloatFormat.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../kit/Bilingual.h"
#include "../kit/TemplateKit.h"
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

constexpr float kCardWidth = 1040;
constexpr float kRowTop = 250;
constexpr float kRowStep = 160;

// "in 2m 37s", rounded up to the second; "stopped" when nothing is due.
std::string DueText(double seconds, Language lang) {
    // Zero still counts as due and gives "0m 0s"; only a negative time reads as stopped. For 156.2
    // seconds the ceiling is 157, and 157 / 60 and 157 % 60 give "2m 37s".
    if (seconds < 0) return TextOf(TextId::DevStopped, lang);
    const long whole = static_cast<long>(std::ceil(seconds));
    return TextOf(TextId::DevIn, lang) + std::to_string(whole / 60) + "m " +
           std::to_string(whole % 60) + "s";
}

std::string SavedSummary(Engine& e, Language lang) {
    PrefsManager* prefs = e.Find<PrefsManager>();
    // The store is read only when a saved game exists, so the keys below are not mistaken for a
    // game of zeros.
    if (!prefs || !prefs->HasSavedGame()) return TextOf(TextId::DevNone, lang);
    const kt::KeyValueStore& store = e.Store();
    // The gaps come in the order START, condition, X card, the same order as in the game panel's
    // row of drawn gaps.
    return "RM" + std::to_string(store.GetInt("Salary")) + TextOf(TextId::DevConditionPart, lang) +
           std::to_string(store.GetInt("Condition")) + TextOf(TextId::DevGapsPart, lang) +
           kt::ShortestFloat(store.GetFloat("SalaryCnt")) + " / " + kt::ShortestFloat(store.GetFloat("ConditionCnt")) +
           " / " + kt::ShortestFloat(store.GetFloat("XCardCnt")) + " s";
}

// Goes through the manager instead of destroying the root, so that the panel's flag and reference
// are cleared with it. The manager closes its first open panel, not one named by the caller.
void Close(Engine& e) {
    if (DeveloperManager* dev = e.Find<DeveloperManager>()) dev->ClosePanel();
}

// The shade that keeps taps off the screen, the card (child 0 of the root)
// with its title and close button, and the opening and closing motion.
Element* AddCard(Element* root, const std::string& title, float height) {
    root->SetLayout(RectLayout::Fill());
    Bleeding(root->Add<kt::Image>("", palette::shade));
    // The name "Body" ties the card to the Scale track below; renaming one without the other loses
    // the motion.
    Element* card = AddBox(root, "Body", RectLayout::At(621, 1104, kCardWidth, height), palette::cream, 48)->element;
    // The title sits inside a header group so that the card's child 0 is taken by one element
    // whatever the header holds, and what is added next starts at 1.
    Element* header = AddGroup(card, "Header", RectLayout::At(kCardWidth / 2, 110, kCardWidth, 180));
    AddLabel(header, "Title", RectLayout::At(kCardWidth / 2, 80, 760, 110), title, 64, palette::navy, true);
    auto* anim = root->Add<kt::Animator>();
    // The empty path is the root itself, so shade and card fade in together over 0.2 s while the
    // card alone grows from 0.9 to full size over 0.3 s.
    anim->AddClip("Open", 0.3f)
        .AddTrack("", Prop::Opacity, {{0, 0}, {0.2f, 1}})
        .AddTrack("Body", Prop::Scale, {{0, 0.9f, Ease::OutBack}, {0.3f, 1}});
    anim->defaultClip = "Open";
    return card;
}

void AddCloseButton(Element* card) {
    Engine& e = card->engine;
    // On the card's corner, clear of the longest title.
    SetSpokenName(AddIconButton(card, "ClosePanel", RectLayout::At(kCardWidth - 40, 40, 160, 160), "icon_close",
                                palette::red, [&e] { Close(e); })
                      ->element,
                  TextId::CloseSpoken);
}

// A label over its value; the value is read by the panel each second.
void AddRow(DevOptionsPanel* panel, Element* card, int index, const std::string& label,
            std::function<std::string(Language language)> read) {
    // Rows are 150 high at a step of 160, which leaves 10 between them: row 0 is at 250, row 5 at
    // 250 + 5 * 160 = 1050.
    const float y = kRowTop + index * kRowStep;
    Element* row = AddGroup(card, std::string("Row") + std::to_string(index), RectLayout::At(kCardWidth / 2, y, 940, 150));
    AddLabel(row, "Label", RectLayout::At(470, 25, 940, 50), label, 40, palette::muted, false, kt::TextAlign::Left);
    kt::Text* value = AddLabel(row, "Value", RectLayout::At(470, 95, 940, 100), "", 44, palette::ink, true,
                               kt::TextAlign::Left);
    // The value label starts empty and is filled by calling `read` with a language, so a row can
    // change its wording after it was built. Whatever the function captures must live as long as
    // the panel.
    panel->rows.push_back({value, std::move(read)});
}

// Six rows give 250 + 6 * 160 = 1210 and seven give 1370. The count passed in must match the
// AddRow calls, or the last rows run off the card or leave a gap.
float OptionsHeight(int rows) { return kRowTop + rows * kRowStep; }

}  // namespace

void BuildSavingGame(Element* root) {
    Engine& e = root->engine;
    const Language language = LanguageInForce(e);
    Element* card = AddCard(root, TextOf(TextId::DevSavedGameTitle, language), 860);
    AddLabel(card->Child(0), "Saved", RectLayout::At(kCardWidth / 2, 170, 900, 60),
             TextOf(TextId::DevSaved, language) + SavedSummary(e, language), 40, palette::muted);
    // The three buttons are made without an action: OpenSavePanel finds them as the card's
    // children 1, 2 and 3 and adds the listeners. Their order here is therefore part of the
    // wiring, and anything new on the card belongs after them.
    AddTextButton(card, "SaveGame", RectLayout::At(kCardWidth / 2, 330, 760, 160), TextOf(TextId::DevSave, language),
                  palette::red, palette::white, nullptr);
    AddTextButton(card, "LoadGame", RectLayout::At(kCardWidth / 2, 510, 760, 160), TextOf(TextId::DevLoad, language),
                  palette::teal, palette::white, nullptr);
    AddTextButton(card, "GameOptions", RectLayout::At(kCardWidth / 2, 690, 760, 160),
                  TextOf(TextId::DevGameOptions, language), palette::navy, palette::white, nullptr);
    AddCloseButton(card);
}

void BuildSelectionDevOpt(Element* root) {
    Engine& e = root->engine;
    const Language language = LanguageInForce(e);
    auto* panel = root->Add<DevOptionsPanel>();
    Element* card = AddCard(root, TextOf(TextId::DevDeveloperOptions, language), OptionsHeight(6));
    // Looks the manager up at each call; the engine is held by reference, since the rows are read
    // long after this function has returned.
    auto prefs = [&e] { return e.Find<PrefsManager>(); };
    AddRow(panel, card, 0, TextOf(TextId::DevLanguage, language), [prefs](Language /*lang*/) -> std::string {
        // The name of the language is always taken from the English texts, whatever language the
        // panel is in, so the row ignores its argument.
        return TextOf(prefs()->LanguageInForce() == Language::Eng ? TextId::EnglishName : TextId::MalayName,
                      Language::Eng);
    });
    AddRow(panel, card, 1, TextOf(TextId::DevFirstRunTutorial, language), [prefs](Language lang) -> std::string {
        return prefs()->wizard ? TextOf(TextId::DevOn, lang) : TextOf(TextId::DevOff, lang);
    });
    AddRow(panel, card, 2, TextOf(TextId::DevSavedGame, language),
           [&e](Language lang) { return SavedSummary(e, lang); });
    AddRow(panel, card, 3, TextOf(TextId::DevThisVersion, language), [prefs](Language lang) -> std::string {
        const VersionNumber& v = prefs()->currentVersion;
        return v.parts.empty() ? TextOf(TextId::DevUnknown, lang) : v.text;
    });
    AddRow(panel, card, 4, TextOf(TextId::DevNewestVersion, language), [prefs](Language lang) -> std::string {
        PrefsManager* p = prefs();
        // This test must come first: until the check is done the fetched version may be empty as
        // well, and would read as no answer.
        if (!p->versionChecked) return TextOf(TextId::DevChecking, lang);
        return p->fetchedVersion.parts.empty() ? TextOf(TextId::DevNoAnswer, lang) : p->fetchedVersion.text;
    });
    AddRow(panel, card, 5, TextOf(TextId::DevUpdate, language), [prefs](Language lang) -> std::string {
        return prefs()->updateAvailable ? TextOf(TextId::DevAvailable, lang) : TextOf(TextId::DevNone, lang);
    });
    AddCloseButton(card);
}

void BuildGameDevOpt(Element* root) {
    Engine& e = root->engine;
    const Language language = LanguageInForce(e);
    auto* panel = root->Add<DevOptionsPanel>();
    Element* card = AddCard(root, TextOf(TextId::DevGameOptions, language), OptionsHeight(7));
    auto econ = [&e] { return e.Find<EconManager>(); };
    const std::string none = "—";
    AddRow(panel, card, 0, TextOf(TextId::DevCondition, language), [econ, none](Language lang) -> std::string {
        EconManager* m = econ();
        // An index outside the list, such as a negative one, shows the dash and never reaches the
        // name lookup.
        if (!m || m->currentCondition < 0 || m->currentCondition >= static_cast<int>(m->conditions.size())) return none;
        return std::to_string(m->currentCondition) + " · " +
               TextOf(TextId::ConditionName, lang, static_cast<size_t>(m->currentCondition));
    });
    AddRow(panel, card, 1, TextOf(TextId::DevStartValue, language), [econ, none](Language) -> std::string {
        EconManager* m = econ();
        return m ? "RM" + std::to_string(m->startValue) : none;
    });
    AddRow(panel, card, 2, TextOf(TextId::DevNextStartChange, language),
           [econ, none](Language lang) -> std::string {
               EconManager* m = econ();
               // The time left until the pending call of that name; when it is negative, DueText
               // shows the change as stopped.
               return m ? DueText(m->TimeToInvoke("SwitchSalary"), lang) : none;
           });
    AddRow(panel, card, 3, TextOf(TextId::DevNextConditionChange, language),
           [econ, none](Language lang) -> std::string {
               EconManager* m = econ();
               return m ? DueText(m->TimeToInvoke("SwitchCondition"), lang) : none;
           });
    // The states are tried in order: no X card at all, a card on show, the first wait, then the
    // wait for the next card.
    AddRow(panel, card, 4, TextOf(TextId::DevNextXCard, language), [&e, none](Language lang) -> std::string {
        ActionCard* card = e.Find<ActionCard>();
        if (!card) return none;
        if (card->actionCardActive) return TextOf(TextId::DevOnShow, lang);
        // The first card waits 300 s and then a drawn gap.
        const double first = card->TimeToInvoke("StartCountdown");
        // While the first wait runs, only that part is counted down and the text adds that a gap
        // follows. Once it is over the time is negative and the row moves on to the card's own
        // call.
        if (first >= 0) return DueText(first, lang) + TextOf(TextId::DevAGap, lang);
        return DueText(card->TimeToInvoke("ActivateActionCard"), lang);
    });
    AddRow(panel, card, 5, TextOf(TextId::DevGapsDrawn, language),
           [&e, econ, none](Language) -> std::string {
               EconManager* m = econ();
               if (!m) return none;
               ActionCard* card = e.Find<ActionCard>();
               // An economy without an X card still shows its own two gaps, with 0 in the third
               // place.
               return kt::ShortestFloat(m->salaryChangeGap) + " / " + kt::ShortestFloat(m->condChangeGap) + " / " +
                      kt::ShortestFloat(card ? card->xCardGap : 0) + " s";
           });
    AddRow(panel, card, 6, TextOf(TextId::DevSavedGame, language), [&e](Language lang) { return SavedSummary(e, lang); });
    AddCloseButton(card);
}
