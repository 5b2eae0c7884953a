/*
 * Holds the invariants that the monkey tests while it plays and the states of the app that it
 * counts as features. A check reads the live app through Monkey and returns an empty string when
 * its rule holds or does not apply on the present screen, otherwise a text that says what is
 * wrong. Some checks look only at the present state; others read the events recorded since the
 * last pass without a problem, and the clock checks also keep what they learned in m.memory. Those
 * depend on their order in the table and on being run after each input. The lookups at the top
 * serve both tables.
 */
#include "MonkeyChecks.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "Monkey.h"
#include "screens/calculators/CashFlow.h"
#include "screens/calculators/CashCounter.h"
#include "screens/calculators/EndGameCalc.h"
#include "screens/calculators/MortgageCalculator.h"
#include "screens/calculators/PlayerCard.h"
#include "screens/calculators/PropertyFlow.h"
#include "screens/calculators/AssetSheet.h"
#include "screens/calculators/TokenChoice.h"
#include "screens/calculators/TokenColors.h"
#include "screens/economy/EconManager.h"
#include "screens/help/Rules.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessServices.h"
#include "screens/prefs/DeveloperManager.h"
#include "screens/prefs/GameKeeper.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/setup/FastGame.h"
#include "screens/kit/AudioManager.h"
#include "screens/kit/MuteButton.h"
#include "screens/kit/PrefabManager.h"
#include "screens/economy/GamePause.h"
#include "screens/economy/WheelSide.h"
#include "screens/shell/SceneLoader.h"
#include "screens/kit/SkipHint.h"
#include "screens/shell/UIManager.h"
#include "screens/xcards/ActionCard.h"

namespace kt {

namespace {

// Copies of a template anywhere on the stage, shown or not, closing ones included.
int Copies(const Element* e, const std::string& name) {
    // The comparison counts `e` itself as 1 or 0, and its children add theirs. Nothing is skipped
    // for being hidden.
    int n = e->templateName == name;
    for (int i = 0; i < e->ChildCount(); ++i) n += Copies(e->Child(i), name);
    return n;
}

int Copies(Monkey& m, const std::string& name) { return Copies(m.App().StageRoot(), name); }

// Null counts as not shown, so callers can pass an element that may be missing. An active element
// under a hidden parent is not shown either.
bool Shown(const Element* e) { return e && e->ActiveInHierarchy(); }

// Inside this namespace the function's name hides the component class, hence kt::Text for the
// type. A null element or one without a text gives an empty string, which std::atoi later reads as
// 0.
std::string Text(const Element* e) {
    const kt::Text* t = e ? e->GetInChildren<kt::Text>() : nullptr;
    return t ? t->Get() : std::string();
}

std::string Number(int n) { return std::to_string(n); }

// The Game screen's controller, or none on the other screens.
SceneLoader* Game(Monkey& m) {
    SceneLoader* scene = m.App().Find<SceneLoader>();
    return scene && scene->screens == Screens::Game ? scene : nullptr;
}

// The Game screen's pause button is on.
bool Paused(const SceneLoader* scene) { return scene && scene->pause && scene->pause->paused; }

// True only on the Game screen with the calculator found and on show. Checks that test this first
// may then use Game(m) and Find<EndGameCalc>() without testing them for null.
bool EndGameCalcShown(Monkey& m) {
    EndGameCalc* calc = Game(m) ? m.App().Find<EndGameCalc>() : nullptr;
    return calc && Shown(calc->element);
}

// Empty off the Game screen, so checks that loop over the sheets pass there. A result with sheets
// in it also proves that the calculator exists, which SheetsAddUp relies on.
std::vector<AssetSheet*> Sheets(Monkey& m) {
    std::vector<AssetSheet*> sheets;
    if (EndGameCalc* calc = Game(m) ? m.App().Find<EndGameCalc>() : nullptr) calc->element->GetAllInChildren<AssetSheet>(sheets);
    return sheets;
}

std::vector<PlayerCard*> Cards(Monkey& m) {
    std::vector<PlayerCard*> cards;
    EndGameCalc* calc = Game(m) ? m.App().Find<EndGameCalc>() : nullptr;
    if (calc && calc->parentHolder) calc->parentHolder->GetAllInChildren<PlayerCard>(cards);
    return cards;
}

bool TokenChoiceShown(Monkey& m) {
    EndGameCalc* calc = Game(m) ? m.App().Find<EndGameCalc>() : nullptr;
    return calc && calc->tokenChoice && Shown(calc->tokenChoice->element);
}

CashCounter* CashCounterOf(Monkey& m) {
    SceneLoader* scene = Game(m);
    return scene && scene->endGameParent ? scene->endGameParent->Get<CashCounter>() : nullptr;
}

// The newest title deed's calculator while its section is on show.
MortgageCalculator* CalculatorOnShow(Monkey& m) {
    // A calculator on its way out may still be active for a while, so it is ruled out here; its
    // checks need no longer match the tracker.
    SceneLoader* scene = Game(m);
    MortgageCalculator* calc = scene ? scene->mortCalc.get() : nullptr;
    return calc && Shown(calc->element) && !calc->element->BeingDestroyed() ? calc : nullptr;
}

// Both the range and the step are tested: 1300 passes, while 1350 fails on 1350 % 100 = 50.
// Without an EconManager there is no value to judge.
std::string StartOnItsScale(Monkey& m) {
    EconManager* econ = m.App().Find<EconManager>();
    if (!econ) return {};
    const int v = econ->startValue;
    if (v >= Economy::salaryMin && v <= Economy::salaryMax && v % 100 == 0) return {};
    return "START is " + Number(v);
}

std::string OneExitPanel(Monkey& m) {
    // Looks at the direct children of the overlay, by element name and not by template as the
    // other pop-up checks do.
    Element* overlay = m.App().screenOverlay.get();
    PrefabManager* prefabs = m.App().Find<PrefabManager>();
    if (!overlay || !prefabs) return {};
    int n = 0;
    for (int i = 0; i < overlay->ChildCount(); ++i) n += overlay->Child(i)->name == prefabs->exitPanelPrefab;
    return n <= 1 ? std::string() : Number(n) + " exit panels";
}

std::string OneXCard(Monkey& m) {
    PrefabManager* prefabs = m.App().Find<PrefabManager>();
    const int n = prefabs ? Copies(m, prefabs->actionCard) : 0;
    return n <= 1 ? std::string() : Number(n) + " X cards";
}

// The pop-ups of which one copy at most may exist, closing ones included.
std::string OneOfEachPopUp(Monkey& m) {
    PrefabManager* prefabs = m.App().Find<PrefabManager>();
    DeveloperManager* developer = m.App().Find<DeveloperManager>();
    if (!prefabs || !developer) return {};
    std::vector<std::string> names = {prefabs->modeSelect,        prefabs->FAQ,
                                      prefabs->rulesPrefab,       Rules::kPopUpTemplate,
                                      prefabs->updatePanelPrefab, prefabs->infoPanelPrefab,
                                      prefabs->tutorialWelcomePrefab,    prefabs->historyPanelPrefab,
                                      prefabs->continuePanelPrefab, developer->savingGamePrefab,
                                      developer->selectionDevOptPrefab, developer->gameDevOptPrefab};
    // The title deeds share one allowance: one copy each of two different deeds already fails,
    // whereas the templates in `names` are counted one by one.
    int deeds = 0;
    for (const std::string& name : prefabs->titledeedArray) deeds += Copies(m, name);
    if (deeds > 1) return Number(deeds) + " title deeds";
    for (const std::string& name : names)
        if (const int n = Copies(m, name); n > 1) return Number(n) + " copies of " + name;
    return {};
}

// A developer panel on show is flagged open, so that the back key closes it.
// (A flag may outlive its panel by a frame when the screen goes: the next frame forgets it.)
std::string DeveloperPanelsFlagged(Monkey& m) {
    DeveloperManager* d = m.App().Find<DeveloperManager>();
    if (!d) return {};
    const struct {
        const char* name;
        bool on;
        bool there;
    } panels[] = {{"save panel", d->saveScreenOn, bool(d->savingGame)},
                  {"selection options", d->selectionDevOptOn, bool(d->selectionDevOpt)},
                  {"game options", d->gameDevOptOn, bool(d->gameDevOpt)}};
    for (const auto& p : panels)
        if (p.there && !p.on) return std::string(p.name) + " open but not flagged";
    return {};
}

// The first shown element of that name on the stage, or null.
Element* Shown(Element* e, const std::string& name) {
    // A hidden element hides its whole subtree from the search, even if something inside it is
    // active itself.
    for (int i = 0; i < e->ChildCount(); ++i) {
        Element* c = e->Child(i);
        if (!c->ActiveSelf()) continue;
        if (c->name == name) return c;
        if (Element* found = Shown(c, name)) return found;
    }
    return nullptr;
}

// A way to skip shows only while there is a wait to skip: the entrance's
// cover, the news, the first-run tutorial; and says so only until one is skipped.
std::string SkipsOnlyWhatWaits(Monkey& m) {
    Engine& app = m.App();
    SceneLoader* scene = app.Find<SceneLoader>();
    Element* stage = app.StageRoot();
    // In these tests a missing scene, cover, wheel or PrefsManager means that there is nothing to
    // wait for, so a skip on show then counts as a problem.
    if (Shown(stage, "SkipEntrance") && !(scene && scene->screenCover && scene->screenCover->ActiveSelf()))
        return "a skip over an entrance that has ended";
    if (Shown(stage, "SkipNews") && !(scene && scene->wheel && scene->wheel->situationAnimActive)) return "a skip over news that has ended";
    const PrefsManager* prefs = app.Find<PrefsManager>();
    if (Shown(stage, "SkipTutorial") && !(prefs && prefs->wizard)) return "a tutorial's skip with no tutorial";
    if (Shown(stage, "SkipHint") && SkipHint::Known(app)) return "\"Tap to skip\" after the player has skipped";
    return {};
}

// The monkey refreshes lastReachable before it runs the checks, after each input and each slice of
// a wait. What is measured is therefore virtual time in which no button passed the hit test.
std::string SomethingToTap(Monkey& m) {
    const double idle = m.Now() - m.lastReachable;
    if (idle <= kMonkeyStuckSeconds) return {};
    return "nothing to tap for " + Number(static_cast<int>(idle)) + " s on " + m.App().ScreenName();
}

// The app warns about bad input from outside; the monkey gives it none but
// what its start state stored.
std::string NoWarning(Monkey& m) {
    for (const HeadlessEvent& e : RecorderOf(m.App()).events) {
        if (e.kind != "WARN") continue;
        bool expected = false;
        // Only the start of the text has to match, so a warning may go on with details that vary.
        // A start state with no list allows no warning.
        for (const char* start : m.Start().expectedWarnings) expected = expected || e.text.rfind(start, 0) == 0;
        if (!expected) return e.text;
    }
    return {};
}

// Compares several views of one sum: the amounts in the tracker, the scene's running total and,
// while the calculator is on show in calculation mode, the checks on screen and the label. The
// kept game in the start states is an example: 120 + 300 + 780 = 1200.
std::string CalculatorTotalIsTheTracker(Monkey& m) {
    SceneLoader* scene = Game(m);
    if (!scene) return {};
    int sum = 0;
    for (const auto& entry : scene->calcTrack) sum += entry[MortgageCalculator::kAmount];
    if (sum != scene->calculationTotal)
        return "total " + Number(scene->calculationTotal) + ", tracker sums to " + Number(sum);
    MortgageCalculator* calc = CalculatorOnShow(m);
    if (!calc || !scene->calculation) return {};
    int checks = 0, shown = 0;
    for (int i = 0; i < calc->buttonContentParent->ChildCount(); ++i) {
        Element* check = calc->buttonContentParent->Child(i);
        // Hidden items are left out of both the number and the sum, so an inactive one does not
        // count as a check.
        if (!check->ActiveSelf()) continue;
        ++checks;
        // std::atoi gives 0 for a text that is no number, so a check with a blank label adds
        // nothing and the sums differ below for an amount other than 0.
        shown += std::atoi(Text(check->Child(0)).c_str());
    }
    if (checks != static_cast<int>(scene->calcTrack.size()))
        return Number(checks) + " checks shown for " + Number(static_cast<int>(scene->calcTrack.size())) + " entries";
    if (shown != sum) return "checks shown sum to " + Number(shown) + ", total " + Number(sum);
    // The label keeps the language it was written in.
    const std::string amount = " = <size=25>RM</size> " + Number(sum);
    // Without a label the expected text takes its place, so the comparison passes.
    const std::string label = calc->finalTotal ? calc->finalTotal->Get() : "Total" + amount;
    if (label != "Total" + amount && label != "Jumlah" + amount) return "total label reads " + label;
    return {};
}

std::string OneMortgageAndOneSalePerLand(Monkey& m) {
    SceneLoader* scene = Game(m);
    if (!scene) return {};
    std::map<int, int> mortgages, sales;
    for (const auto& entry : scene->calcTrack) {
        const int kind = entry[MortgageCalculator::kButton];
        // Tested before the counting, since a stray kind would otherwise pass for a sale.
        if (kind < 0 || kind >= MortgageCalculator::kKindCount) return "an entry of kind " + Number(kind);
        // The map starts a new land at 0, so its first entry makes 1 and a second makes 2 and
        // fails. Kind 0 has its own map and the other kinds share one: a land may have kinds 0 and
        // 2 together, but not 1 and 2.
        if (++(kind == 0 ? mortgages : sales)[entry[MortgageCalculator::kCity]] > 1)
            return "land " + Number(entry[MortgageCalculator::kCity]) + (kind == 0 ? " mortgaged twice" : " sold twice");
    }
    return {};
}

// Covers the tracker with entries in it, where the mode must be on and the button locked;
// CalculatorButtonFreeWhenEmpty covers the empty one.
std::string EntriesOnlyInCalculationMode(Monkey& m) {
    SceneLoader* scene = Game(m);
    if (!scene || scene->calcTrack.empty()) return {};
    if (!scene->calculation) return Number(static_cast<int>(scene->calcTrack.size())) + " entries with the mode off";
    if (scene->mortgageButton && scene->mortgageButton->Interactable())
        return "the calculator button takes taps with entries in the tracker";
    return {};
}

// A tutorial step on show, or the first-run tutorial under way.
// The developer panel loaded the saved clocks in this input: its log came
// and no refusal of the save followed it.
bool ClocksLoaded(Monkey& m) {
    // The events are read in order and the last word counts: the log of a load sets the flag, a
    // refusal after it takes it back, and a further load sets it again.
    bool loaded = false;
    for (const HeadlessEvent& e : RecorderOf(m.App()).events) {
        if (e.kind == "LOG" && e.text.rfind("savedSalary: ", 0) == 0) loaded = true;
        if (e.kind == "WARN" && e.text.rfind("Something wrong with the saved game: ", 0) == 0) loaded = false;
    }
    return loaded;
}

// `scene` must not be null. Both callers see to that by testing it earlier in the same condition,
// so the order of those conditions matters.
bool TutorialRuns(Monkey& m, SceneLoader* scene) {
    if (m.App().Find<PrefsManager>()->wizard) return true;
    for (const Ref<Element>& step : scene->wizards)
        if (step && step->ActiveSelf()) return true;
    return false;
}

// Outside the guide and the tutorial, the calculator button is free exactly while the tracker is empty.
std::string CalculatorButtonFreeWhenEmpty(Monkey& m) {
    SceneLoader* scene = Game(m);
    if (!scene || !scene->calcTrack.empty() || !scene->mortgageButton || m.App().Find<PrefsManager>()->firstTimeMortgage ||
        TutorialRuns(m, scene))
        return {};
    return scene->mortgageButton->Interactable() ? std::string() : "the calculator button is locked with no entries";
}

// The guide shows the one page it counts.
std::string GuideShowsItsPage(Monkey& m) {
    SceneLoader* scene = Game(m);
    Element* pages = scene ? scene->calcWizards.get() : nullptr;
    if (!pages || !pages->ActiveSelf()) return {};
    // The number has to be a valid index before the pages are compared; otherwise the loop would
    // only tell that some page is hidden or shown wrongly.
    if (scene->calcWizardCount < 0 || scene->calcWizardCount >= pages->ChildCount())
        return "guide page " + Number(scene->calcWizardCount);
    // Exactly the counted page may be active. With the count at 2, an active first page gives
    // "guide page 0 shown on page 2".
    for (int i = 0; i < pages->ChildCount(); ++i)
        if (pages->Child(i)->ActiveSelf() != (i == scene->calcWizardCount))
            return "guide page " + Number(i) + (pages->Child(i)->ActiveSelf() ? " shown" : " hidden") + " on page " +
                   Number(scene->calcWizardCount);
    return {};
}

std::string RemovalDialogHoldsOneCheck(Monkey& m) {
    SceneLoader* scene = Game(m);
    if (!scene || !Shown(scene->yesNoParent.get())) return {};
    // If the holder is missing the count stays at 0, which fails just as two checks would.
    Element* holder = scene->yesNoParent->FindChild("Parent");
    int n = 0;
    for (int i = 0; holder && i < holder->ChildCount(); ++i) n += holder->Child(i)->ActiveSelf();
    return n == 1 ? std::string() : "the removal dialog shows " + Number(n) + " checks";
}

// Each sheet adds up its entries and notes; no title deed has two owners, and
// the taken titles are exactly the owned entries.
std::string SheetsAddUp(Monkey& m) {
    // Works out each sheet anew from its rows. `owned` gathers pairs of player and title deed over
    // the sheets, to be compared with the calculator's list at the end; `ownerOf` catches a deed
    // with two owners on the way.
    std::vector<AssetSheet*> sheets = Sheets(m);
    if (sheets.empty()) return {};
    std::set<std::pair<std::string, int>> owned;
    std::map<int, std::string> ownerOf;
    for (AssetSheet* sheet : sheets) {
        const std::string& who = sheet->element->name;
        int td = 0, mg = 0, tdAmount = 0, mgAmount = 0, cash = 0;
        // The index of a row is also the number of its title deed, the one that TakenTitle::index
        // holds, so the rows cannot be reordered without the other. Child 0 is passed over.
        for (int i = 1; sheet->propertyPanel && i < sheet->propertyPanel->ChildCount(); ++i) {
            PropertyFlow* e = sheet->propertyPanel->Child(i)->Get<PropertyFlow>();
            if (!e) continue;
            const std::string at = who + "'s entry " + Number(i);
            // Tested before ownership, so the number must lie in 1 to 4 even on a row that is not
            // owned or has no houses.
            if (e->houseAmount < 1 || e->houseAmount > 4) return at + " has " + Number(e->houseAmount) + " houses";
            if (!e->owned) {
                if (e->finalValue != 0) return at + " is not owned but worth " + Number(e->finalValue);
                continue;
            }
            if (ownerOf.count(i)) return "title deed " + Number(i) + " owned by " + ownerOf[i] + " and " + who;
            ownerOf[i] = who;
            owned.insert({who, i});
            // A mortgaged deed is worth its mortgage value, whatever is built on it; the other
            // branch below replaces this.
            int expected = e->mortgageValue;
            if (e->mortgage) {
                ++mg;
                mgAmount += e->finalValue;
            } else {
                ++td;
                tdAmount += e->finalValue;
                // A hotel goes before houses and is not added to them. With a property value of
                // 200 and 3 houses at 50 the entry is worth 200 + 150 = 350; with a hotel at 400
                // it is 600 whatever the number of houses.
                expected = e->propertyValue + (e->hotel ? e->hotelValue : e->house ? e->houseAmount * e->houseValue : 0);
            }
            if (e->finalValue != expected) return at + " is worth " + Number(e->finalValue) + ", not " + Number(expected);
        }
        // Rows of notes count from child 0, unlike the property rows. Children without a CashFlow
        // are passed over.
        for (int i = 0; sheet->cashPanel && i < sheet->cashPanel->ChildCount(); ++i)
            if (CashFlow* flow = sheet->cashPanel->Child(i)->Get<CashFlow>()) {
                if (flow->noteAmount < 0) return who + " holds " + Number(flow->noteAmount) + " notes of " + Number(flow->noteValue);
                cash += flow->noteAmount * flow->noteValue;
            }
        if (sheet->totalTD != td || sheet->totalMG != mg)
            return who + " counts " + Number(sheet->totalTD) + " owned and " + Number(sheet->totalMG) + " mortgaged, holds " +
                   Number(td) + " and " + Number(mg);
        if (sheet->totalCashAmount != cash) return who + " has cash " + Number(sheet->totalCashAmount) + ", notes of " + Number(cash);
        // Built in the language now in force, so this label has to follow a change of language,
        // which the calculator's total label need not.
        const std::string cashLabel =
            Filled(TextOf(TextId::SheetCashTotal, m.App().Find<PrefsManager>()->LanguageInForce()), Number(cash));
        if (sheet->totalCashAmountText && sheet->totalCashAmountText->Get() != cashLabel)
            return who + "'s cash label reads " + sheet->totalCashAmountText->Get();
        // The values follow when the building panel closes.
        if (Shown(sheet->buildingPanel)) continue;
        // Only these two totals are put off while the building panel is open; the counts, the cash
        // and the value of each entry have been tested by now.
        if (sheet->totalTDAmount != tdAmount || sheet->totalMortgageAmount != mgAmount)
            return who + " totals " + Number(sheet->totalTDAmount) + " and " + Number(sheet->totalMortgageAmount) +
                   " mortgaged, entries " + Number(tdAmount) + " and " + Number(mgAmount);
    }
    // Sets compare without regard to order but would swallow a title listed twice, hence the test
    // of the sizes as well: three listed titles, two of them equal, make a set of two and fail
    // against two owned entries.
    std::set<std::pair<std::string, int>> taken;
    const std::vector<TakenTitle>& titles = m.App().Find<EndGameCalc>()->takenTitles;
    for (const TakenTitle& t : titles) taken.insert({t.owner, t.index});
    if (taken != owned || titles.size() != owned.size())
        return Number(static_cast<int>(titles.size())) + " taken titles for " + Number(static_cast<int>(owned.size())) +
               " owned entries";
    return {};
}

// One sheet per player, one on show at a time; each card opens its own.
std::string OneSheetEach(Monkey& m) {
    std::set<std::string> names;
    int shown = 0;
    for (AssetSheet* sheet : Sheets(m)) {
        if (!names.insert(sheet->element->name).second) return "two sheets for " + sheet->element->name;
        shown += Shown(sheet->element);
        PlayerCard* card = sheet->activePlayer.get();
        // The link has to hold both ways: the sheet names its card, the card points back to that
        // sheet, and both elements bear the same name.
        if (!card || card->playerSC2.get() != sheet->element || card->element->name != sheet->element->name)
            return sheet->element->name + "'s sheet is not its card's";
    }
    if (shown > 1) return Number(shown) + " sheets on show";
    SceneLoader* scene = Game(m);
    // `scene` needs no test of its own, because the calculator is shown only on the Game screen.
    if (EndGameCalcShown(m) && scene->wheel && Shown(scene->wheel->colorButtonsParent.get())) return "the colour wheel shows";
    return {};
}

// A card's total is its three parts; the players above 0 hold ranks 1..k by
// their totals, the others none.
std::string CardsRankTrue(Monkey& m) {
    std::vector<PlayerCard*> cards = Cards(m);
    std::vector<std::pair<int, int>> ranked;  // total, rank
    for (PlayerCard* card : cards) {
        // The sum must hold for each card, including those without a colour set, which the ranking
        // below leaves out.
        if (card->totalValue != card->cashValue + card->propertyValue + card->mortgageValue)
            return card->element->name + "'s total " + Number(card->totalValue) + " is not the sum of its parts";
        if (!card->activeColorSet) continue;
        const std::string rank = card->RankText();
        // A player at 0 or below must have an empty rank text and takes no place in the sequence.
        if (card->totalValue <= 0) {
            if (!rank.empty()) return card->element->name + " ranks " + rank + " with " + Number(card->totalValue);
            continue;
        }
        ranked.push_back({card->totalValue, std::atoi(rank.c_str())});
    }
    // In order of rank the numbers must read 1, 2, 3 without a gap or repeat, so players with
    // equal totals still hold different ranks, in either order. Totals of 2575, 900 and 900 pass;
    // a rank 1 with 900 before a rank 2 with 2575 gives "rank 2 has more". A missing rank text
    // reads as 0 and fails.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    for (size_t i = 0; i < ranked.size(); ++i) {
        if (ranked[i].second != static_cast<int>(i) + 1) return "ranks are not 1.." + Number(static_cast<int>(ranked.size()));
        if (i > 0 && ranked[i].first > ranked[i - 1].first) return "rank " + Number(ranked[i].second) + " has more";
    }
    return {};
}

// With no sheet on show, a player has finished once they have a sheet: then
// the winner line names the players with the top total, and the hint goes.
std::string WinnerLineTrue(Monkey& m) {
    // Judges the line only while the calculator is on show without the token choice over it.
    EndGameCalc* calc = Game(m) ? m.App().Find<EndGameCalc>() : nullptr;
    if (!EndGameCalcShown(m) || TokenChoiceShown(m) || !calc->winnerLine) return {};
    std::vector<PlayerCard*> players;
    for (PlayerCard* card : Cards(m)) {
        if (!card->activeColorSet) continue;
        // While one sheet is open nothing is asked of the line, so the whole check passes.
        if (Shown(card->playerSC2.get())) return {};
        players.push_back(card);
    }
    // std::all_of is true for an empty range, so a calculator with no players needs the extra test
    // to count as unfinished.
    const bool all = !players.empty() && std::all_of(players.begin(), players.end(), [](PlayerCard* p) { return bool(p->playerSC2); });
    if (Shown(calc->winnerLine->element) != all) return all ? "every player finished, no winner line" : "a winner line too soon";
    // The hint must be on show exactly while the winner line is not, so hiding both fails here
    // too.
    if (calc->hint && Shown(calc->hint->element) == all) return "the hint with the winner line";
    if (!all) return {};
    int best = 0;
    for (PlayerCard* p : players) best = std::max(best, p->totalValue);
    const std::string line = calc->winnerLine->Get();
    // With nobody above 0 the line has to read RM0, and no names are asked for.
    if (best <= 0) return line.find("RM0") == std::string::npos ? "no total, the line reads " + line : std::string();
    if (line.find("RM" + Number(best)) == std::string::npos) return "the winner line misses RM" + Number(best) + ": " + line;
    // Each player who ties for the top must be named, by the word for their colour in the language
    // in force.
    const Language language = m.App().Find<PrefsManager>()->LanguageInForce();
    for (PlayerCard* p : players)
        if (p->totalValue == best && line.find(tokens::ColorWord(p->element->name, language)) == std::string::npos)
            return "the winner line misses " + p->element->name;
    return {};
}

// The end-game question ends nothing until its YES.
std::string EndGameQuestionEndsNothing(Monkey& m) {
    SceneLoader* scene = Game(m);
    // A hidden question makes no demand: the end game may then be on or off.
    if (!scene || !Shown(scene->endGameQuestion.get())) return {};
    if (scene->endGame || EndGameCalcShown(m)) return "the end game under its question";
    return {};
}

std::string CashCounterAddsUp(Monkey& m) {
    CashCounter* counter = CashCounterOf(m);
    // The counter's first child holds the rows.
    Element* rows = counter ? counter->element->Child(0) : nullptr;
    if (!rows) return {};
    int sum = 0;
    for (int i = 0; i < rows->ChildCount(); ++i) {
        const std::string count = Text(rows->Child(i)->FindChild("Count"));
        const int n = std::atoi(count.c_str());
        if (n < 0) return "a count of " + count + " on the " + rows->Child(i)->name + " row";
        // A row's element name is the value of its note: a row named "50" with a count of 4 adds
        // 200. Renaming the rows would break this sum.
        sum += n * std::atoi(rows->Child(i)->name.c_str());
    }
    if (sum != counter->totalCash) return "total " + Number(counter->totalCash) + ", notes of " + Number(sum);
    if (counter->totalText && counter->totalText->Get() != "RM" + Number(sum)) return "total reads " + counter->totalText->Get();
    return {};
}

// One token per player, none twice; one card per token on the calculator.
std::string TokensFitThePlayers(Monkey& m) {
    UIManager* ui = m.App().Find<UIManager>();
    PrefsManager* prefs = m.App().Find<PrefsManager>();
    if (!ui || !prefs) return {};
    const std::vector<std::string>& tokens = ui->tokenColors;
    // Until a number of players has been chosen, the most that quick play allows serves as the
    // limit.
    const int players = prefs->playerNum > 0 ? prefs->playerNum : FastGame::kMaxPlayers;
    // Fewer tokens than players is fine, as the players may still be choosing; only a surplus
    // fails.
    if (static_cast<int>(tokens.size()) > players)
        return Number(static_cast<int>(tokens.size())) + " tokens for " + Number(players) + " players";
    if (std::set<std::string>(tokens.begin(), tokens.end()).size() != tokens.size()) return "a token chosen twice";
    // The cards are compared with the tokens only once the token choice is out of the way, since
    // until then the cards need not match.
    if (EndGameCalcShown(m) && !TokenChoiceShown(m) && Cards(m).size() != tokens.size())
        return Number(static_cast<int>(Cards(m).size())) + " player cards for " + Number(static_cast<int>(tokens.size())) +
               " tokens";
    return {};
}

// The quick-play deal hands out distinct ordinary title deeds.
std::string DealHasNoRepeats(Monkey& m) {
    FastGame* deal = m.App().Find<FastGame>();
    // With no cards per player there is no deal to look at.
    if (!deal || deal->eachPlayerCard == 0) return {};
    std::set<int> dealt;
    // Capped so that the row index into finalCardList stays below kMaxPlayers whatever playerNum
    // holds.
    const int players = std::min(deal->sceneLoader->playerNum, FastGame::kMaxPlayers);
    for (int p = 0; p < players; ++p)
        for (int j = 0; j < deal->eachPlayerCard; ++j) {
            const int slot = deal->finalCardList[p][j];
            if (slot < 0 || slot >= FastGame::kDealtDeeds) return "title deed slot " + Number(slot) + " dealt";
            // One set serves all the players, so a slot that comes twice fails whether it is
            // within one hand or in two.
            if (!dealt.insert(slot).second) return "title deed slot " + Number(slot) + " dealt twice";
        }
    return {};
}

// The end-game calculator stops the economy and the X cards for good, the
// cash counter the economy; only the developers' load sets the clocks going again.
std::string ClocksStayStopped(Monkey& m) {
    // Works by comparing this pass with the last, so it writes to the memory as well as reading
    // it. The problems are tested against the old memory first and the memory is brought up to
    // date after that.
    MonkeyMemory& was = m.memory;
    SceneLoader* scene = Game(m);
    EconManager* econ = scene ? m.App().Find<EconManager>() : nullptr;
    // Another SceneLoader, or none, means that the old Game screen is gone, and with it whatever
    // had stopped its clocks. The whole memory is wiped, including what ClocksRun and
    // PausedClocksStandStill keep there, so this check has to run before those two.
    if (was.game.get() != scene) {
        was = MonkeyMemory{};
        was.game = scene;
    }
    if (!econ) return {};
    const bool loaded = ClocksLoaded(m);
    bool card = false;
    for (const HeadlessEvent& e : RecorderOf(m.App()).events) card = card || (e.kind == "LOG" && e.text == "AC activated");
    // cardsStopped is still that of the last pass here, so a card raised in the same input that
    // opened the calculator is let through.
    if (was.cardsStopped && card) return "an X card after the end-game calculator opened";
    // Noted before the comparison that follows, so that the jump a load makes in START or the
    // condition is not taken for a clock that ran on.
    if (loaded && was.economyStopped) was.clocksLoaded = true;
    if (was.economyStopped && !was.clocksLoaded &&
        (econ->startValue != was.startValue || econ->currentCondition != was.condition))
        return "the economy moved after it was stopped: START " + Number(econ->startValue) + ", condition " +
               Number(econ->currentCondition);
    // Each opening of the end game or the cash counter stops the economy anew.
    if (scene->endGame && !was.endGame) {
        // START and the condition as they are at the stop become what later passes compare with.
        // clocksLoaded goes back to false so that an earlier load does not excuse a move after
        // this stop.
        was.economyStopped = true;
        was.clocksLoaded = false;
        was.startValue = econ->startValue;
        was.condition = econ->currentCondition;
    }
    was.endGame = scene->endGame;
    // Once set this stays set, even when the calculator is hidden again, until the scene changes.
    was.cardsStopped = was.cardsStopped || EndGameCalcShown(m);
    if (was.cardsStopped && Shown(scene->calculatorSelector.get())) return "the calculator selector in the end game";
    return {};
}

// Longest waits for a clock that runs: a condition change every 60..179 s,
// a START change every 120..299 s, each held up by the sound lock now and
// then; an X card at most 600 s after the Game screen opens, 300 s after a
// card closes, 180 s after an overlay that stopped the clock closes.
constexpr double kConditionWithin = 300, kStartWithin = 420, kXCardWithin = 630;

// `since` marks the start of the present stretch without a sign of life. It is -1 while the clock
// is not free to run, and now when the clock becomes free or shows a sign, so time spent stopped
// is not held against it. A condition clock free since 100 s with no sign passes at 400 s and at
// 401 s gives "no condition change for 301 s".
std::string SinceTooLong(Monkey& m, double& since, bool free, bool sign, double within, const char* what) {
    if (!free || sign || since < 0) since = free ? m.Now() : -1;
    if (!free || m.Now() - since <= within) return {};
    return std::string("no ") + what + " for " + Number(static_cast<int>(m.Now() - since)) + " s";
}

// The clocks run on the Game screen unless something stops them: the first-run
// tutorial, the end of the game, and for the X cards the overlays that cover the game.
std::string ClocksRun(Monkey& m) {
    MonkeyMemory& was = m.memory;
    SceneLoader* scene = Game(m);
    EconManager* econ = scene ? m.App().Find<EconManager>() : nullptr;
    // The app is expected to have a PrefsManager and, on the Game screen, a UIManager whenever the
    // checks run.
    PrefsManager* prefs = m.App().Find<PrefsManager>();
    UIManager* ui = m.App().Find<UIManager>();
    const bool loaded = ClocksLoaded(m);
    // A load of the saved clocks counts as a sign of life for both economy clocks, so their waits
    // start over.
    bool condition = loaded, start = loaded, card = false;
    for (const HeadlessEvent& e : RecorderOf(m.App()).events) {
        if (e.kind != "LOG") continue;
        condition = condition || e.text.rfind("current condition: ", 0) == 0;
        start = start || e.text.rfind("Adjusted salary: ", 0) == 0;
        card = card || e.text == "AC activated";
    }
    // A clock that is stopped must not be expected to move. Here the stop that ClocksStayStopped
    // has recorded counts until a load lifts it.
    const bool economy = econ && econ->gameInPlay && !prefs->wizard && !Paused(scene) &&
                         !(was.economyStopped && !was.clocksLoaded);
    // The call is made even when the clock is not free, because that call is what sets its time
    // back to -1. Once one has a problem the later ones are skipped.
    std::string problem = SinceTooLong(m, was.conditionSince, economy, condition, kConditionWithin, "condition change");
    if (problem.empty()) problem = SinceTooLong(m, was.startSince, economy, start, kStartWithin, "START change");
    // The X cards have more that holds them up than the economy: tutorial steps, calculation mode,
    // the calculator selector, the information panel and a card that is already open.
    const bool cards = scene && !prefs->wizard && !TutorialRuns(m, scene) && !was.cardsStopped && !Paused(scene) &&
                       !scene->calculation &&
                       !Shown(scene->calculatorSelector.get()) && !ui->infoPanel && !ui->actionCard;
    if (problem.empty()) problem = SinceTooLong(m, was.xCardSince, cards, card, kXCardWithin, "X card");
    return problem;
}

// While a game stays paused none of its clocks moves: no condition or START
// change, no countdown tick, no X card.
std::string PausedClocksStandStill(Monkey& m) {
    SceneLoader* scene = Game(m);
    const bool paused = Paused(scene);
    // The game must have been paused at the last pass too. Events from the pass in which the pause
    // began may date from before it, so that pass only records the state.
    const bool stayed = paused && m.memory.paused;
    m.memory.paused = paused;
    if (!stayed) return {};
    for (const HeadlessEvent& e : RecorderOf(m.App()).events) {
        const bool change = e.kind == "LOG" && (e.text.rfind("current condition: ", 0) == 0 ||
                                                e.text.rfind("Adjusted salary: ", 0) == 0 || e.text == "AC activated");
        // The countdown leaves no log line that is looked for here; its tick is recognised by its
        // sound.
        if (change || (e.kind == "SOUND" && e.text == "countdownSalary")) return "a clock ran while paused: " + e.text;
    }
    return {};
}

// The functions from here to ContinueOffer answer whether a state is on, for kMonkeyFeatures. They
// find no problems; the monkey calls them after an input has passed the checks.
bool CalculationMode(Monkey& m) { return Game(m) && Game(m)->calculation; }
bool CalculatorEntries(Monkey& m) { return Game(m) && !Game(m)->calcTrack.empty(); }
bool RemovalDialog(Monkey& m) { return Game(m) && Shown(Game(m)->yesNoParent.get()); }
bool CalculatorGuide(Monkey& m) { return Game(m) && Shown(Game(m)->calcWizards.get()); }
bool CalculatorSelector(Monkey& m) { return Game(m) && Shown(Game(m)->calculatorSelector.get()); }
bool EndGameQuestion(Monkey& m) { return Game(m) && Shown(Game(m)->endGameQuestion.get()); }
bool WinnerLine(Monkey& m) {
    EndGameCalc* calc = Game(m) ? m.App().Find<EndGameCalc>() : nullptr;
    return EndGameCalcShown(m) && calc->winnerLine && Shown(calc->winnerLine->element);
}
bool SheetShown(Monkey& m) {
    for (AssetSheet* sheet : Sheets(m))
        if (Shown(sheet->element)) return true;
    return false;
}
bool BuildingPanel(Monkey& m) {
    for (AssetSheet* sheet : Sheets(m))
        if (Shown(sheet->buildingPanel)) return true;
    return false;
}
// The calculator being shown is tested first, which makes the lookup after it certain to find one.
bool TitleClaimed(Monkey& m) { return EndGameCalcShown(m) && !m.App().Find<EndGameCalc>()->takenTitles.empty(); }
bool Ranked(Monkey& m) {
    for (PlayerCard* card : Cards(m))
        if (!card->RankText().empty()) return true;
    return false;
}
bool CashCounterShown(Monkey& m) { return CashCounterOf(m) && Shown(CashCounterOf(m)->element); }
bool NotesCounted(Monkey& m) { return CashCounterShown(m) && CashCounterOf(m)->totalCash > 0; }
// The member to look at is a template argument, so each instance is an ordinary function that
// takes only the Monkey, like the other entries of the table. It tells whether the reference holds
// an element, not whether that element is shown.
template <Ref<Element> UIManager::*popUp>
bool PopUp(Monkey& m) {
    UIManager* ui = m.App().Find<UIManager>();
    return ui && bool(ui->*popUp);
}
bool QuickPlayHands(Monkey& m) {
    FastGame* deal = m.App().Find<FastGame>();
    return deal && deal->cardsOpened > 0;
}
bool DeveloperPanel(Monkey& m) {
    DeveloperManager* d = m.App().Find<DeveloperManager>();
    return d && d->AnyPanelOpen();
}
bool XCard(Monkey& m) { return PopUp<&UIManager::actionCard>(m); }
bool SkipHintShown(Monkey& m) { return Shown(m.App().StageRoot(), "SkipHint") != nullptr; }
bool ContinueOffer(Monkey& m) {
    GameKeeper* keeper = m.App().Find<GameKeeper>();
    return keeper && keeper->continuePanel;
}

// What the app keeps of a game always reads back, and it keeps one only
// while a game is on: on the Game screen, or on offer after the logo.
std::string KeptGameReads(Monkey& m) {
    const KeyValueStore& store = m.App().Store();
    const std::string& screen = m.App().ScreenName();
    GameKeeper* keeper = m.App().Find<GameKeeper>();
    // With nothing kept, the one problem is a game that the keeper counts as on while the Game
    // screen is open; on other screens an empty store is as it should be.
    if (!store.Has(GameKeeper::kStoreKey)) {
        return screen == "Game" && keeper && keeper->inGame ? "a game on but none kept" : std::string();
    }
    if (screen != "Game" && screen != "Loading") return "a game kept on " + screen;
    GameRecord record;
    std::string why;
    // Reads the text with the app's own reader and passes its reason on. The start with a damaged
    // record gets through here only if the app has removed or replaced that record by the first
    // check.
    if (!GameRecord::Read(store.GetString(GameKeeper::kStoreKey), record, why)) return why;
    return {};
}

std::string HistoryInOrder(Monkey& m) {
    GameKeeper* keeper = m.App().Find<GameKeeper>();
    if (!keeper) return {};
    const auto& h = keeper->history;
    if (h.size() > GameRecord::kMaxHistory) return std::to_string(h.size()) + " events";
    // Starts at 1 because each event is compared with the one before it, so an empty history or a
    // single event passes. Equal times pass too: 73, 133, 133 is in order, 133, 73 is not.
    for (size_t i = 1; i < h.size(); ++i)
        if (h[i].time < h[i - 1].time) return "event " + std::to_string(i) + " before the one ahead of it";
    return {};
}

// The sound's switch, the store and the speaker button say the same.
std::string MuteAgrees(Monkey& m) {
    AudioManager* audio = m.App().Find<AudioManager>();
    if (!audio) return {};
    // The manager's own flag is the reference that the service, the store and the button are each
    // compared with.
    if (audio->muted != m.App().Audio().muted) return "the sound service disagrees";
    const std::string stored = m.App().Store().GetString("Muted");
    // Nothing stored is let pass, since there is then nothing to disagree with. Any stored text
    // other than "True" counts as not muted.
    if (!stored.empty() && (stored == "True") != audio->muted) return "the store holds " + stored;
    MuteButton* button = m.App().Find<MuteButton>();
    if (button && button->icon && button->icon->Picture() != SoundIcon(audio->muted))
        return "the button shows " + button->icon->Picture();
    return {};
}

}  // namespace

// The order counts. The monkey stops at the first problem, so the checks after it do not run in
// that pass, and "the end game stops the clocks for good" has to stay ahead of the two clock
// checks that follow it, which read the memory it resets and fills. The name is printed in front
// of the problem.
const std::vector<MonkeyCheck> kMonkeyChecks = {
    {"START in 1000..2000 in steps of 100", StartOnItsScale},
    {"at most one exit panel", OneExitPanel},
    {"at most one X card", OneXCard},
    {"at most one of each pop-up", OneOfEachPopUp},
    {"developer panels on show are flagged open", DeveloperPanelsFlagged},
    {"a button to tap within 60 s", SomethingToTap},
    {"no warning but from what was stored", NoWarning},
    {"calculator total = tracker = checks shown", CalculatorTotalIsTheTracker},
    {"at most one mortgage and one sale per land", OneMortgageAndOneSalePerLand},
    {"calculator entries only in calculation mode, the button locked", EntriesOnlyInCalculationMode},
    {"the calculator button free with no entries, outside the guide and the tutorial", CalculatorButtonFreeWhenEmpty},
    {"the calculator guide shows its page", GuideShowsItsPage},
    {"the removal dialog shows one check", RemovalDialogHoldsOneCheck},
    {"asset sheets add up, one owner per title deed", SheetsAddUp},
    {"one sheet per player, one on show, the wheel hidden", OneSheetEach},
    {"player cards add up and rank by total", CardsRankTrue},
    {"the winner line once every player has finished, naming the top total", WinnerLineTrue},
    {"the end-game question ends nothing before its YES", EndGameQuestionEndsNothing},
    {"cash counter total = sum of count x note", CashCounterAddsUp},
    {"tokens: one per player, none twice, a card each", TokensFitThePlayers},
    {"quick play deals distinct ordinary title deeds", DealHasNoRepeats},
    {"the end game stops the clocks for good", ClocksStayStopped},
    {"the clocks run while nothing stops them", ClocksRun},
    {"a paused game's clocks stand still", PausedClocksStandStill},
    {"a kept game reads back, and only while a game is on", KeptGameReads},
    {"the history holds at most 500 events in time order", HistoryInOrder},
    {"the sound's switch, store and button agree", MuteAgrees},
    {"a skip only over a wait", SkipsOnlyWhatWaits},
};

// Monkey sizes its counters to this table when it is built and matches them by position, so the
// table must be filled by then and its order is what ties a figure to its name. The last entry
// needs a lambda because Paused takes a SceneLoader and not a Monkey.
const std::vector<MonkeyFeature> kMonkeyFeatures = {
    {"mode selection", PopUp<&UIManager::modeSelect>},
    {"quick-play hands", QuickPlayHands},
    {"calculation mode", CalculationMode},
    {"calculator entries", CalculatorEntries},
    {"removal dialog", RemovalDialog},
    {"calculator guide", CalculatorGuide},
    {"calculator selector", CalculatorSelector},
    {"end-game question", EndGameQuestion},
    {"end-game calculator", EndGameCalcShown},
    {"token choice", TokenChoiceShown},
    {"asset sheet", SheetShown},
    {"building panel", BuildingPanel},
    {"claimed title deed", TitleClaimed},
    {"ranking", Ranked},
    {"winner line", WinnerLine},
    {"cash counter", CashCounterShown},
    {"notes counted", NotesCounted},
    {"information panel", PopUp<&UIManager::infoPanel>},
    {"questions and answers", PopUp<&UIManager::FAQ>},
    {"rules", PopUp<&UIManager::rules>},
    {"update offer", PopUp<&UIManager::updatePanel>},
    {"developer panel", DeveloperPanel},
    {"exit panel", PopUp<&UIManager::exitPanel>},
    {"X card", XCard},
    {"continue offer", ContinueOffer},
    {"history panel", PopUp<&UIManager::historyPanel>},
    {"skip hint", SkipHintShown},
    {"paused game", [](Monkey& m) { return Paused(Game(m)); }},
};

}  // namespace kt
