/*
 * Runs the reckoning at the end of a game: it deals a card for each token, opens an asset sheet
 * from a tapped card, and shows the ranks and the winner that the tally works out. Cards and tally
 * players are added in step, so a player's index in `tally` is also the index in `cards_`. Sheets
 * are children of this element and are found by looking through them. Capture records cards,
 * sheets and titles; Resume deals the cards and opens the sheets again, then leaves claims and
 * notes to a later ResumeSheets.
 */
#include "EndGameCalc.h"

#include <algorithm>
#include <cctype>

#include "../economy/EconManager.h"
#include "../economy/WheelSide.h"
#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../prefs/GameKeeper.h"
#include "../prefs/PrefsManager.h"
#include "../kit/AudioManager.h"
#include "../kit/Bilingual.h"
#include "../shell/SceneLoader.h"
#include "../kit/TemplateKit.h"
#include "../shell/UIManager.h"
#include "../xcards/ActionCard.h"
#include "CashFlow.h"
#include "PlayerCard.h"
#include "PropertyFlow.h"
#include "AssetSheet.h"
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
// Names are in lower case because they are compared with the card's lowered name. Orange and black
// share index 0 and so get the same set-up.
constexpr KnownColor kKnownColors[] = {
    {"green", 2, "Green"}, {"yellow", 5, "Yellow"}, {"red", 3, "Red"},     {"orange", 0, "Orange, switched to black"},
    {"black", 0, "Black"}, {"blue", 1, "Blue"},     {"white", 4, "White"},
};

// "RED", "RED and BLUE", "RED, BLUE and GREEN".
std::string JoinNames(const std::vector<std::string>& players, Language language) {
    std::string out;
    for (size_t i = 0; i < players.size(); ++i) {
        if (i > 0) out += i + 1 == players.size() ? TextOf(TextId::WinnerAnd, language) : ", ";
        out += tokens::ColorWord(players[i], language);
    }
    return out;
}

std::string Lower(std::string s) {
    // The cast to unsigned char matters: std::tolower is undefined for a negative value other than
    // EOF, which a plain char can hold.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

EndGameCalc::EndGameCalc() {
    // Twelve headers for each tab: 0 to 5 in English and 6 to 11 in BM, so index 8 is colour 2 in
    // BM. OpenSheet's `topBar` uses the same numbering.
    for (int i = 0; i < 12; ++i) {
        const Language language = i < 6 ? Language::Eng : Language::BM;
        cashHeader[i] = SheetTabSvg(i % 6, language, SheetTab::Cash);
        propertyHeader[i] = SheetTabSvg(i % 6, language, SheetTab::TitleDeeds);
    }
}

void EndGameCalc::Awake() { engine().Fill(sceneLoader, uiManager, prefsManager, audioManager); }

void EndGameCalc::Activate() {
    audioManager->PlayPressed();
    if (EconManager* econ = engine().Find<EconManager>()) econ->StopCountdown();
    if (ActionCard* card = engine().Find<ActionCard>()) card->CancelTimedCalls();
    sceneLoader->endGame = true;
    if (WheelSide* wheel = sceneLoader->wheel; wheel && wheel->colorButtonsParent) wheel->colorButtonsParent->SetActive(false);
    // After a normal play no tokens were chosen: the players pick them first.
    if (uiManager->tokenColors.empty() && tokenChoice)
        tokenChoice->Open();
    else
        SpawnPlayerPrefabs();
    if (menuBtn) {
        // Activate can run more than once, and a second listener would make one tap open the exit
        // panel twice.
        menuBtn->RemoveAllListeners();
        menuBtn->AddListener([this] {
            audioManager->NextPreviousPressed();
            uiManager->SetupExitPanel();
        });
    }
    if (header) header->SetPicture(LanguageInForce(engine()) == Language::Eng ? engHeader : bmHeader);
    if (hint) ShowText(hint->element, TextId::EndGameHint);
    WriteWinner();
    CheckActionCard();
    // The calculator stays till the screen goes: the bands around the stage take its colour.
    engine().SetBackdrop("", palette::night);
    // Shown before the game is kept, because Capture returns a bare record while the element is
    // inactive.
    element->SetActive(true);
    KeepGameIn(engine());
}

void EndGameCalc::SpawnPlayerPrefabs() {
    const int lang = 1 + static_cast<int>(LanguageInForce(engine()));  // the card's label sets: 1 English, 2 BM
    for (const std::string& token : uiManager->tokenColors) {
        Element* card = engine().Instantiate(playerCalcPrefab, parentHolder);
        if (!card) continue;
        // Drops the token's first three characters and lowers the rest; a token of three
        // characters or fewer gives an empty name, which matches no known colour. This name is the
        // player's key in the tally, on the sheets and in the saved record.
        card->SetName(Lower(token.size() > 3 ? token.substr(3) : ""));
        int index = -1;
        for (const KnownColor& known : kKnownColors)
            if (card->name == known.name) {
                index = known.index;
                engine().Log(known.log);
                break;
            }
        PlayerCard* player = card->Get<PlayerCard>();
        if (player) {
            player->player = card->name;
            cards_.push_back(player);
        }
        if (index < 0) {
            engine().Warn("Unknown Color " + card->name);
            // The player still enters the tally, as one that cannot finish, because the card is
            // already in `cards_` and the two must stay in step.
            if (player) tally.AddPlayer(card->name, false);
            continue;
        }
        if (player) {
            player->token = token;
            player->SetUp(index, lang);
            // A card without a colour cannot finish.
            tally.AddPlayer(card->name, player->activeColorSet != nullptr);
        }
    }
}

void EndGameCalc::CheckActionCard() {
    if (ActionCard* card = engine().Find<ActionCard>()) card->RemoveCard();
}

// The sheet templates follow the first edition flag in their own order.
int EndGameCalc::SheetEdition() const {
    const bool flags[] = {prefsManager->kotaranPocket,  prefsManager->kotaranClassic, prefsManager->kotaranGrand,
                          prefsManager->kotaranSeaside, prefsManager->kotaranMetro,   prefsManager->kotaranIsle};
    // The position found here picks the template in playerSC2Prefabs, so both orders must agree.
    // If several flags are set the first wins; with none set, -1 keeps AdjustValues and OpenSheet
    // from doing anything.
    for (int i = 0; i < 6; ++i)
        if (flags[i]) return i;
    return -1;
}

// Shows `playerInstance` again if there is one; otherwise opens a new sheet for the card that was
// tapped.
void EndGameCalc::AdjustValues(int topBar, Element* playerInstance) {
    if (SheetEdition() < 0) return;
    if (playerInstance) {
        playerInstance->SetActive(true);
    } else {
        PlayerCard* card = nullptr;
        // Climbs from the tapped element to the nearest PlayerCard above it. If there is none,
        // OpenSheet gets null and returns.
        for (Element* e = engine().currentSelection.get(); e && !card; e = e->Parent()) card = e->Get<PlayerCard>();
        OpenSheet(card, topBar);
    }
    KeepGameIn(engine());
}

void EndGameCalc::OpenSheet(PlayerCard* card, int topBar) {
    const int edition = SheetEdition();
    if (edition < 0 || !card || topBar < 0 || topBar >= static_cast<int>(cashHeader.size())) return;
    // Made as a direct child of this element, which is where Sheets looks for it.
    Element* sheet = engine().Instantiate(playerSC2Prefabs[edition], element);
    if (!sheet) return;
    sheet->SetName(card->player);
    if (AssetSheet* assets = sheet->Get<AssetSheet>()) assets->SettingUp(cashHeader[topBar], propertyHeader[topBar], card);
}

GameRecord::EndGame EndGameCalc::Capture() const {
    using EndGame = GameRecord::EndGame;
    EndGame e;
    e.on = element->ActiveSelf();
    if (!e.on) return e;
    for (const EndGameTally::Player& p : tally.Players()) e.cards.push_back({p.name, p.cash, p.property, p.mortgage});
    for (AssetSheet* sheet : Sheets()) {
        EndGame::Sheet kept{sheet->player, sheet->element->ActiveSelf(), {}};
        std::vector<CashFlow*> rows;
        sheet->element->GetAllInChildren<CashFlow>(rows);
        // Counts are kept by position, without the note's value, so ResumeSheets has to walk the
        // rows in the same order.
        for (CashFlow* row : rows) kept.notes.push_back(row->noteAmount);
        e.sheets.push_back(kept);
    }
    // Titles are written in the order of takenTitles, and ResumeSheets claims them again in that
    // order. A title whose sheet or entry can't be found is skipped.
    for (const TakenTitle& taken : takenTitles) {
        AssetSheet* assets = SheetOf(taken.owner);
        Element* entry = assets ? assets->EntryAt(taken.index) : nullptr;
        PropertyFlow* title = entry ? entry->Get<PropertyFlow>() : nullptr;
        if (!title) continue;
        EndGame::Title kept{taken.owner, taken.index, EndGame::Holding::Owned, 0};
        // Mortgage is tested first, then hotel, then houses, and a title with none of these is
        // kept as Owned. The number of houses is stored only for Houses.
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
    // Deals the cards, so it must come before CardOf is asked for them below.
    Activate();
    for (const auto& kept : saved.cards) {
        PlayerCard* player = CardOf(kept.player);
        if (player && kept.cash + kept.property + kept.mortgage > 0)
            player->ChangeTextValue(kept.cash, kept.property, kept.mortgage, kept.player);
    }
    for (const auto& kept : saved.sheets) {
        PlayerCard* player = CardOf(kept.player);
        if (!player) continue;
        const auto& sets = player->colorSets;
        const int colour = static_cast<int>(std::find(sets.begin(), sets.end(), player->activeColorSet) - sets.begin());
        // The colour's place in the card's sets, moved up by 6 for BM: colour 2 gives header 2 in
        // English and 8 in BM.
        OpenSheet(player, colour + 6 * static_cast<int>(LanguageInForce(engine())));
    }
    // `saved` is captured by value, so the delayed call doesn't depend on the caller's record
    // still being there.
    Invoke("ResumeSheets", 0, [this, saved] { ResumeSheets(saved); });
}

// The claims are made again as a player makes them, in their order, so that
// each sheet's totals and the blocked entries come out as they were.
void EndGameCalc::ResumeSheets(const GameRecord::EndGame& saved) {
    using Holding = GameRecord::EndGame::Holding;
    // The earlier setting is remembered and put back at the end, so a game that was muted stays
    // muted.
    const bool muted = engine().Audio().muted;
    engine().Audio().muted = true;  // a game put back makes no sound of its own
    for (const auto& title : saved.titles) {
        AssetSheet* sheet = SheetOf(title.owner);
        Element* entry = sheet ? sheet->EntryAt(title.index) : nullptr;
        PropertyFlow* flow = entry ? entry->Get<PropertyFlow>() : nullptr;
        // A title already owned is passed over, so it isn't claimed a second time.
        if (!flow || flow->owned) continue;
        sheet->SelectProperty(entry);
        sheet->Owned("yes");
        const bool buildings = !flow->noProperty;
        if (title.holding == Holding::Houses && buildings) {
            sheet->HousePressed();
            // HousePressed stands for the first house, so the count starts at 1: three houses are
            // one press and two adjustments.
            for (int h = 1; h < title.houses; ++h) sheet->HouseAdjusted(1);
        } else if (title.holding == Holding::Hotel && buildings) {
            sheet->HotelPressed();
        } else if (title.holding == Holding::Mortgage) {
            sheet->MortgagePressed();
        }
        sheet->BuildingPanelClosed();
    }
    for (const auto& kept : saved.sheets) {
        AssetSheet* sheet = SheetOf(kept.player);
        if (!sheet) continue;
        std::vector<CashFlow*> rows;
        sheet->element->GetAllInChildren<CashFlow>(rows);
        // AdjustCash adds to the count already there, so this relies on sheets that start with no
        // notes. Each row gets its whole count in one call, and the shorter of the two lists sets
        // the end.
        for (size_t i = 0; i < rows.size() && i < kept.notes.size(); ++i)
            if (kept.notes[i] > 0) rows[i]->AdjustCash(kept.notes[i]);
        // A hidden sheet brings its blocked entries up to date when it shows again.
        if (kept.shown) sheet->AdjustTakenTitles();
        sheet->element->SetActive(kept.shown);
        // A sheet put away was finished, with nothing on it if its card shows no total.
        if (!kept.shown && sheet->activePlayer) tally.MarkFinished(sheet->activePlayer->player);
    }
    WriteWinner();
    engine().Audio().muted = muted;
    // Told last, once the claims, notes and finished marks have been replayed.
    if (GameKeeper* keeper = engine().Find<GameKeeper>()) keeper->Restored();
}

// A release needs the title alone; owner and index count only for a claim.
void EndGameCalc::Owned(bool add, const std::string& _title, const std::string& _own, int _index) {
    if (add)
        tally.Claim(_title, _own, _index);
    else
        tally.Release(_title);
}

// Hidden sheets are included, which lets Capture record whether each one is on show and lets
// ResumeSheets reach them all.
std::vector<AssetSheet*> EndGameCalc::Sheets() const {
    std::vector<AssetSheet*> sheets;
    for (int i = 0; i < element->ChildCount(); ++i)
        if (AssetSheet* sheet = element->Child(i)->Get<AssetSheet>()) sheets.push_back(sheet);
    return sheets;
}

AssetSheet* EndGameCalc::SheetOf(const std::string& player) const {
    for (AssetSheet* sheet : Sheets())
        if (sheet->player == player) return sheet;
    return nullptr;
}

PlayerCard* EndGameCalc::CardOf(const std::string& player) const {
    const int i = tally.IndexOf(player);
    // An unknown player gives null, as does an index past the cards, so callers must check.
    return i >= 0 && i < static_cast<int>(cards_.size()) ? cards_[i].get() : nullptr;
}

void EndGameCalc::SortPlayers() {
    engine().Log("Sorting players");
    const auto& players = tally.Players();
    for (size_t i = 0; i < players.size(); ++i)
        engine().Log("Adding: " + players[i].name + ", " + std::to_string(players[i].Total()) + ", " + std::to_string(i));
    if (players.size() > 1) engine().Log("Count: " + std::to_string(players.size()));
    // Nothing is reordered: rank i belongs to card i, and each card just shows its number. A rank
    // of 0 is shown as an empty text.
    const std::vector<int> ranks = tally.Ranks();
    for (size_t i = 0; i < ranks.size() && i < cards_.size(); ++i)
        if (PlayerCard* card = cards_[i].get()) card->ShowRank(ranks[i] > 0 ? std::to_string(ranks[i]) : "");
    WriteWinner();
}

// Shows either the hint or the winner line. While the outcome is Open the hint stays; after that
// the line names one winner, a tie or nobody.
void EndGameCalc::WriteWinner() {
    using Kind = EndGameTally::Result::Kind;
    const EndGameTally::Result result = tally.Outcome();
    const bool done = result.kind != Kind::Open;
    if (hint) hint->element->SetActive(!done);
    if (!winnerLine) return;
    winnerLine->element->SetActive(done);
    if (!done) return;
    if (result.kind == Kind::NoWinner) {
        ShowText(winnerLine->element, TextId::NoWinner);
        return;
    }
    const std::string amount = "RM" + std::to_string(result.amount);
    // The value names the players, so it is worded in each language.
    std::string value[2];
    for (Language language : {Language::Eng, Language::BM}) {
        // A single winner is worded as name, joining text and amount; a tie lists the names and
        // then the amount, as in "RED and BLUE, RM5000".
        value[static_cast<int>(language)] =
            result.kind == Kind::Winner
                ? tokens::ColorWord(result.players[0], language) + TextOf(TextId::WinnerWith, language) + amount
                : JoinNames(result.players, language) + ", " + amount;
    }
    ShowFilled(winnerLine->element, result.kind == Kind::Winner ? TextId::Winner : TextId::TiedWinners, value[0], value[1]);
}

const std::string& EndGameCalc::TokenMarkerOf(const std::string& owner) const {
    // The order must match tokens::kNames, since the index of the matching name picks the marker.
    // The result refers to one of this object's own strings, so it must not outlive the object.
    const std::array<const std::string*, tokens::kColorCount> markers = {&blackToken, &blueToken,  &greenToken,
                                                                          &redToken,   &whiteToken, &yellowToken};
    for (int i = 0; i < tokens::kColorCount; ++i)
        if (owner == tokens::kNames[i]) return *markers[i];
    return blackToken;  // orange plays with the black pieces
}

bool EndGameCalc::IsTokenMarker(const Element* e) const {
    const std::string& t = e->templateName;
    // An element without a template name is refused first, or it would match any marker string
    // that is empty.
    return !t.empty() && (t == blackToken || t == blueToken || t == greenToken || t == redToken || t == whiteToken ||
                          t == yellowToken);
}
