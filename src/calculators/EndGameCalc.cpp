/*
 * Runs the count at the end of a game: deals a card per chosen token, opens asset sheets for the
 * cards, remembers the claimed titles and ranks the players by total. Activate starts it and
 * AdjustValues leads to OpenSheet. One name ties a card, its sheet and the owner in takenTitles
 * together. Capture reads the state from the elements and takenTitles; Resume rebuilds it in two
 * steps, first cards and sheets, then claims and notes in ResumeSheets.
 */
#include "EndGameCalc.h"

#include <algorithm>
#include <cctype>

#include "../economy/EconManager.h"
#include "../engine/Button.h"
#include "../engine/Element.h"
#include "../engine/Engine.h"
#include "../engine/Image.h"
#include "../engine/Text.h"
#include "../prefs/GameKeeper.h"
#include "../prefs/PrefsManager.h"
#include "../shell/AudioManager.h"
#include "../shell/SceneLoader.h"
#include "../shell/TemplateKit.h"
#include "../shell/UIManager.h"
#include "../xcards/ActionCard.h"
#include "CashFlow.h"
#include "PCalc.h"
#include "PropertyFlow.h"
#include "SC2.h"
#include "TokenChoice.h"
#include "TokenColors.h"
#include "templates/EndGameArt.h"

using kt::Element;

namespace {

struct KnownColor {
    const char* name;
    int index;
    const char* log;
};
// index is what PCalc::SetUp gets; orange shares 0 with black, in step with TokenMarkerOf.
constexpr KnownColor kKnownColors[] = {
    {"green", 2, "Green"}, {"yellow", 5, "Yellow"}, {"red", 3, "Red"},     {"orange", 0, "Orange, switched to black"},
    {"black", 0, "Black"}, {"blue", 1, "Blue"},     {"white", 4, "White"},
};

std::string Lower(std::string s) {
    // The cast matters: std::tolower is undefined for a negative char.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

EndGameCalc::EndGameCalc() {
    // Places 0 to 5 hold the six colours for English, 6 to 11 the same for the other language:
    // place 8 is colour 2. Resume relies on this when it adds 6.
    for (int i = 0; i < 12; ++i) {
        cashHeader[i] = SheetTabSvg(i % 6, i < 6, SheetTab::Cash);
        propertyHeader[i] = SheetTabSvg(i % 6, i < 6, SheetTab::TitleDeeds);
    }
    playerTotals.reserve(6);
}

void EndGameCalc::Awake() { engine().Fill(sceneLoader, uiManager, prefsManager, audioManager); }

void EndGameCalc::Activate() {
    audioManager->PlayPressed();
    if (EconManager* econ = engine().Find<EconManager>()) econ->StopCountdown();
    if (ActionCard* card = engine().Find<ActionCard>()) card->CancelTimedCalls();
    sceneLoader->endGame = true;
    if (sceneLoader->colorButtons) sceneLoader->colorButtons->SetActive(false);
    // After a normal play no tokens were chosen: the players pick them first.
    if (uiManager->tokenColors.empty() && tokenChoice)
        tokenChoice->Open();
    else
        SpawnPlayerPrefabs();
    if (menuBtn) {
        // Cleared first, so that the button's former action goes and a second Activate does not
        // stack another one.
        menuBtn->RemoveAllListeners();
        menuBtn->AddListener([this] {
            audioManager->NextPreviousPressed();
            uiManager->SetupExitPanel();
        });
    }
    if (header) header->SetPicture(prefsManager->english ? engHeader : bmHeader);
    if (hint)
        hint->Set(prefsManager->english ? "Tap your card to count your cash and title deeds"
                                        : "Tekan kad anda untuk mengira wang dan hakmilik anda");
    CheckActionCard();
    // The calculator stays till the screen goes: the bands around the stage take its colour.
    engine().SetBackdrop("", palette::night);
    element->SetActive(true);
    // Comes after SetActive, since Capture gives an empty record while the element is inactive.
    KeepGameIn(engine());
}

void EndGameCalc::SpawnPlayerPrefabs() {
    const int lang = prefsManager->english ? 1 : 2;
    for (const std::string& token : uiManager->tokenColors) {
        Element* card = engine().Instantiate(playerCalcPrefab, parentHolder);
        if (!card) continue;
        // Drops the first three characters and lower-cases the rest: "xxxGreen" names its card
        // "green", and a token of three characters or fewer gives an empty name. Sheets, claims
        // and saved records find the player by this name.
        card->SetName(Lower(token.size() > 3 ? token.substr(3) : ""));
        int index = -1;
        for (const KnownColor& known : kKnownColors)
            if (card->name == known.name) {
                index = known.index;
                engine().Log(known.log);
                break;
            }
        if (index < 0) {
            engine().Warn("Unknown Color " + card->name);
            continue;
        }
        if (PCalc* player = card->Get<PCalc>()) player->SetUp(index, lang);
    }
}

void EndGameCalc::CheckActionCard() {
    if (ActionCard* card = engine().Find<ActionCard>()) card->RemoveCard();
}

// The sheet templates follow the first edition flag in their own order.
int EndGameCalc::SheetEdition() const {
    // The order must match playerSC2Prefabs, which OpenSheet indexes with the result. With no flag
    // set, the -1 makes AdjustValues and OpenSheet do nothing.
    const bool flags[] = {prefsManager->kotaranPocket,  prefsManager->kotaranClassic, prefsManager->kotaranGrand,
                          prefsManager->kotaranSeaside, prefsManager->kotaranMetro,   prefsManager->kotaranIsle};
    for (int i = 0; i < 6; ++i)
        if (flags[i]) return i;
    return -1;
}

// Two ways in: a sheet that exists is passed and shown again, or null asks for a new one for the
// tapped card.
void EndGameCalc::AdjustValues(int topBar, Element* playerInstance) {
    if (SheetEdition() < 0) return;
    if (playerInstance) {
        playerInstance->SetActive(true);
    } else {
        PCalc* card = nullptr;
        // The tapped element may lie deep inside the card, so climb until one carries a PCalc; if
        // none does, OpenSheet turns the null away.
        for (Element* e = engine().currentSelection.get(); e && !card; e = e->Parent()) card = e->Get<PCalc>();
        OpenSheet(card, topBar);
    }
    KeepGameIn(engine());
}

void EndGameCalc::OpenSheet(PCalc* card, int topBar) {
    const int edition = SheetEdition();
    if (edition < 0 || !card || topBar < 0 || topBar >= static_cast<int>(cashHeader.size())) return;
    Element* sheet = engine().Instantiate(playerSC2Prefabs[edition], element);
    if (!sheet) return;
    // Capture and ResumeSheets look the sheet up by this name, so it must equal the card's.
    sheet->SetName(card->element->name);
    if (SC2* assets = sheet->Get<SC2>()) assets->SettingUp(cashHeader[topBar], propertyHeader[topBar], card);
}

GameRecord::EndGame EndGameCalc::Capture() const {
    using EndGame = GameRecord::EndGame;
    EndGame e;
    e.on = element->ActiveSelf();
    if (!e.on) return e;
    for (int i = 0; parentHolder && i < parentHolder->ChildCount(); ++i)
        if (PCalc* card = parentHolder->Child(i)->Get<PCalc>())
            e.cards.push_back({card->element->name, card->cashValue, card->propertyValue, card->mortgageValue});
    for (int i = 0; i < element->ChildCount(); ++i) {
        Element* sheet = element->Child(i);
        if (!sheet->Get<SC2>()) continue;
        EndGame::Sheet kept{sheet->name, sheet->ActiveSelf(), {}};
        std::vector<CashFlow*> rows;
        sheet->GetAllInChildren<CashFlow>(rows);
        for (CashFlow* row : rows) kept.notes.push_back(row->noteAmount);
        e.sheets.push_back(kept);
    }
    for (const TakenTitle& taken : takenTitles) {
        Element* sheet = element->FindChild(taken.owner);
        SC2* assets = sheet ? sheet->Get<SC2>() : nullptr;
        // index is the entry's place in propertyPanel, so a record only fits a sheet whose entries
        // have the same order.
        Element* entry = assets && assets->propertyPanel ? assets->propertyPanel->Child(taken.index) : nullptr;
        PropertyFlow* title = entry ? entry->Get<PropertyFlow>() : nullptr;
        if (!title) continue;
        EndGame::Title kept{taken.owner, taken.index, EndGame::Holding::Owned, 0};
        // One holding is kept per title: mortgage goes before hotel and hotel before houses. The
        // number of houses stays 0 unless the holding is Houses.
        if (title->mortgage) {
            kept.holding = EndGame::Holding::Mortgage;
        } else if (title->hotel) {
            kept.holding = EndGame::Holding::Hotel;
        } else if (title->house) {
            kept.holding = EndGame::Holding::Houses;
            kept.houses = title->houseAmount;
        }
        e.titles.push_back(kept);
    }
    return e;
}

void EndGameCalc::Resume(const GameRecord::EndGame& saved) {
    // Cards not yet dealt: the token choice was under way, and starts again.
    if (saved.cards.empty()) uiManager->tokenColors.clear();
    // With tokenColors empty, Activate opens the token choice if there is one; otherwise it deals
    // the cards that the loops below look up by name.
    Activate();
    for (const auto& kept : saved.cards) {
        Element* card = parentHolder ? parentHolder->FindChild(kept.player) : nullptr;
        PCalc* player = card ? card->Get<PCalc>() : nullptr;
        if (player && kept.cash + kept.property + kept.mortgage > 0)
            player->ChangeTextValue(kept.cash, kept.property, kept.mortgage, kept.player);
    }
    for (const auto& kept : saved.sheets) {
        Element* card = parentHolder ? parentHolder->FindChild(kept.player) : nullptr;
        PCalc* player = card ? card->Get<PCalc>() : nullptr;
        if (!player) continue;
        const auto& sets = player->colorSets;
        // The place of the card's colour set picks the header: the third set gives 2 in English, 8
        // otherwise.
        const int colour = static_cast<int>(std::find(sets.begin(), sets.end(), player->activeColorSet) - sets.begin());
        OpenSheet(player, colour + (prefsManager->english ? 0 : 6));
    }
    // The lambda keeps its own copy of saved, as it may run after the caller's record is gone.
    Invoke("ResumeSheets", 0, [this, saved] { ResumeSheets(saved); });
}

// The claims are made again as a player makes them, in their order, so that
// each sheet's totals and the blocked entries come out as they were.
void EndGameCalc::ResumeSheets(const GameRecord::EndGame& saved) {
    using Holding = GameRecord::EndGame::Holding;
    // The setting found here is put back at the end, so a game that was muted stays muted.
    const bool muted = engine().Audio().muted;
    engine().Audio().muted = true;  // a game put back makes no sound of its own
    auto sheetOf = [this](const std::string& player) -> SC2* {
        Element* sheet = element->FindChild(player);
        return sheet ? sheet->Get<SC2>() : nullptr;
    };
    for (const auto& title : saved.titles) {
        SC2* sheet = sheetOf(title.owner);
        Element* entry = sheet && sheet->propertyPanel ? sheet->propertyPanel->Child(title.index) : nullptr;
        PropertyFlow* flow = entry ? entry->Get<PropertyFlow>() : nullptr;
        // An entry already owned is skipped rather than claimed a second time.
        if (!flow || flow->owned) continue;
        // The calls below take no title, so the entry has to be selected before them.
        sheet->SelectProperty(entry);
        sheet->Owned("yes");
        const bool buildings = !flow->noProperty;
        if (title.holding == Holding::Houses && buildings) {
            sheet->HousePressed();
            // Starts at 1, taking HousePressed as the first house: three houses make one
            // HousePressed and two HouseAdjusted(1).
            for (int h = 1; h < title.houses; ++h) sheet->HouseAdjusted(1);
        } else if (title.holding == Holding::Hotel && buildings) {
            sheet->HotelPressed();
        } else if (title.holding == Holding::Mortgage) {
            sheet->MortgagePressed();
        }
        sheet->BuildingPanelClosed();
    }
    for (const auto& kept : saved.sheets) {
        SC2* sheet = sheetOf(kept.player);
        if (!sheet) continue;
        std::vector<CashFlow*> rows;
        sheet->element->GetAllInChildren<CashFlow>(rows);
        // Rows and saved counts are matched by position, up to the shorter list. AdjustCash takes
        // a change, so a row starting from 0 gets the saved count whole: 4 notes of 50 pass 200 on
        // to the sheet.
        for (size_t i = 0; i < rows.size() && i < kept.notes.size(); ++i)
            if (kept.notes[i] > 0) rows[i]->AdjustCash(kept.notes[i]);
        // A hidden sheet brings its blocked entries up to date when it shows again.
        if (kept.shown) sheet->AdjustTakenTitles();
        sheet->element->SetActive(kept.shown);
    }
    engine().Audio().muted = muted;
    if (GameKeeper* keeper = engine().Find<GameKeeper>()) keeper->Restored();
}

void EndGameCalc::Owned(bool add, const std::string& _title, const std::string& _own, int _index) {
    if (add) {
        takenTitles.push_back({_title, _own, _index});
        return;
    }
    // Giving a title back goes by name alone; owner and index are not compared. Erasing keeps the
    // order of the rest, in which ResumeSheets later repeats the claims.
    auto it = std::find_if(takenTitles.begin(), takenTitles.end(),
                           [&_title](const TakenTitle& t) { return t.titleName == _title; });
    if (it != takenTitles.end()) takenTitles.erase(it);
}

int EndGameCalc::SortByScore(const PlayerTotal& p1, const PlayerTotal& p2) {
    return p1.finalTotal < p2.finalTotal ? -1 : p1.finalTotal > p2.finalTotal ? 1 : 0;
}

void EndGameCalc::SortPlayers() {
    engine().Log("Sorting players");
    playerTotals.clear();
    for (int i = 0; parentHolder && i < parentHolder->ChildCount(); ++i) {
        Element* card = parentHolder->Child(i);
        PCalc* player = card->Get<PCalc>();
        if (!player) continue;
        // i is the card's place in parentHolder, which still finds the card once sorting has moved
        // the totals.
        PlayerTotal total{player->totalValue, card->name, i};
        engine().Log("Adding: " + total.name + ", " + std::to_string(total.finalTotal) + ", " + std::to_string(i));
        playerTotals.push_back(total);
    }
    // A player with nothing left has no rank, even if an earlier finish gave them one.
    auto rankOf = [this](const PlayerTotal& t, const std::string& rank) {
        if (Element* card = parentHolder->Child(t.index))
            if (PCalc* player = card->Get<PCalc>()) player->ShowRank(t.finalTotal > 0 ? rank : "");
    };
    if (playerTotals.size() > 1) {
        engine().Log("Count: " + std::to_string(playerTotals.size()));
        // Lowest first, then read from the back: totals of 500, 0 and 900 get ranks 2, none and 1.
        // Of two equal totals the later card comes first.
        std::stable_sort(playerTotals.begin(), playerTotals.end(),
                         [](const PlayerTotal& a, const PlayerTotal& b) { return SortByScore(a, b) < 0; });
        int rank = 1;
        for (auto it = playerTotals.rbegin(); it != playerTotals.rend(); ++it) {
            rankOf(*it, std::to_string(rank));
            if (it->finalTotal > 0) ++rank;
        }
    } else if (playerTotals.size() == 1) {
        rankOf(playerTotals[0], "1");
    }
}

const std::string& EndGameCalc::TokenMarkerOf(const std::string& owner) const {
    // The order must match tokens::kNames, as one index serves both. The result refers to a
    // member, so it lasts only as long as this calculator.
    const std::array<const std::string*, tokens::kColorCount> markers = {&blackToken, &blueToken,  &greenToken,
                                                                          &redToken,   &whiteToken, &yellowToken};
    for (int i = 0; i < tokens::kColorCount; ++i)
        if (owner == tokens::kNames[i]) return *markers[i];
    return blackToken;  // orange plays with the black pieces
}

bool EndGameCalc::IsTokenMarker(const Element* e) const {
    const std::string& t = e->templateName;
    // An element without a templateName is ruled out first, as it would match a marker left empty.
    return !t.empty() && (t == blackToken || t == blueToken || t == greenToken || t == redToken || t == whiteToken ||
                          t == yellowToken);
}
