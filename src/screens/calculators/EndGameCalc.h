#pragma once
// The end-game calculator: stops the Game screen's clocks for good, shows one
// card per player in the player's token colour, opens each player's asset
// sheet from their card and shows the tally's ranking and outcome. Its menu
// button leads out through the exit panel. The players are the tokens in
// play (`inPlay`); when none were chosen (a normal play), the players pick
// their tokens here first. It opens the cards and sheets and hears
// them; `changed` tells of every change a kept game holds.
#include <array>
#include <string>
#include <vector>

#include "../../engine/Component.h"
#include "../../engine/Object.h"
#include "../../game/EndGameTally.h"
#include "../../game/GameRecord.h"

namespace kt {
class Button;
class Element;
class Image;
class Text;
}  // namespace kt

class AssetSheet;
class AudioManager;
class PlayerCard;
class GameEnd;
class PrefsManager;
class TokenChoice;

class EndGameCalc : public kt::Component {
public:
    static constexpr bool kFindable = true;
    // The tab headers of an asset sheet (SVG): position = colour index in
    // English, colour index + 6 in BM.
    std::array<std::string, 12> cashHeader, propertyHeader;
    std::string playerCalcPrefab = "PlayerCalc";
    // The sheet templates by edition, in this order.
    std::array<std::string, 6> playerSC2Prefabs = {"SheetPocket", "SheetClassic", "SheetGrand",
                                                   "SheetSeaside", "SheetMetro", "SheetIsle"};
    kt::Element* parentHolder = nullptr;
    std::string engHeader = "endcalc_Eng", bmHeader = "endcalc_BM";
    kt::Image* header = nullptr;
    kt::Text* hint = nullptr;  // how to fill in a card, in the language of the activation
    kt::Text* winnerLine = nullptr;  // in place of the hint once every player has finished
    kt::Button* menuBtn = nullptr;
    // The players' values, the claimed title deeds and the ranking.
    EndGameTally tally;
    const std::vector<TakenTitle>& takenTitles = tally.Titles();
    TokenChoice* tokenChoice = nullptr;
    kt::Signal<EndGameChanged> changed;
    // The tokens in play ("ClsRed"), which a quick play chose, held by the app.
    std::vector<std::string>* inPlay = nullptr;

    EndGameCalc();
    void Awake() override;

    void Activate();
    void SpawnPlayerPrefabs();
    void AdjustValues(int topBar, kt::Element* playerInstance);
    // A new asset sheet for `card`, with the tab headers of entry `topBar`.
    void OpenSheet(PlayerCard* card, int topBar);
    void Owned(bool add, const std::string& _title, const std::string& _own, int _index);
    // The tally's ranks on the cards, and the outcome.
    void SortPlayers();
    // The winner, or the players who tie for it, once every player who
    // can finish has finished; until then the hint.
    void WriteWinner();
    // The card of `player`, or null.
    PlayerCard* CardOf(const std::string& player) const;
    // The asset sheets opened so far, and the one of `player` (or null).
    std::vector<AssetSheet*> Sheets() const;
    AssetSheet* SheetOf(const std::string& player) const;

    // The calculator as a kept game holds it, and put back from there: the
    // cards at once, the sheets' notes and title deeds a frame later, once
    // the sheets have started; then `changed` says they are restored.
    GameRecord::EndGame Capture() const;
    void Resume(const GameRecord::EndGame& saved);

private:
    GameEnd* gameEnd = nullptr;
    PrefsManager* prefsManager = nullptr;
    AudioManager* audioManager = nullptr;
    int SheetEdition() const;
    std::vector<std::string>& Tokens();
    std::vector<std::string> noTokens_;  // while the app gives none
    // The cards in the tally's order of players.
    std::vector<kt::Ref<PlayerCard>> cards_;
    kt::Connection rankingHeard_ = tally.rankingChanged.Connect([this](const RankingChanged&) { SortPlayers(); });
    void ResumeSheets(const GameRecord::EndGame& saved);
    std::vector<kt::Connection> heard_;  // the token choice's, the cards' and the sheets' news
};
