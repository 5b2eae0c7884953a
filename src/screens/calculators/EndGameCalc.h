#pragma once
// The end-game calculator: stops the Game screen's clocks for good, shows one
// card per player in the player's token colour, opens each player's asset
// sheet from their card and shows the tally's ranking and outcome. Its menu
// button leads out through the exit panel. The players are the tokens of
// UIManager.tokenColors; when none were chosen (a normal play), the players
// pick their tokens here first.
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
class PrefsManager;
class SceneLoader;
class TokenChoice;
class UIManager;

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
    std::string blackToken = "TokenMarkerBlack";
    std::string blueToken = "TokenMarkerBlue";
    std::string greenToken = "TokenMarkerGreen";
    std::string redToken = "TokenMarkerRed";
    std::string whiteToken = "TokenMarkerWhite";
    std::string yellowToken = "TokenMarkerYellow";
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

    SceneLoader* sceneLoader = nullptr;
    UIManager* uiManager = nullptr;
    PrefsManager* prefsManager = nullptr;
    AudioManager* audioManager = nullptr;

    EndGameCalc();
    void Awake() override;

    void Activate();
    void SpawnPlayerPrefabs();
    void CheckActionCard();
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
    // the sheets have started; then the keeper is told (GameKeeper.Restored).
    GameRecord::EndGame Capture() const;
    void Resume(const GameRecord::EndGame& saved);

    // The marker template of the sheet named `owner` (orange wears black).
    const std::string& TokenMarkerOf(const std::string& owner) const;
    bool IsTokenMarker(const kt::Element* e) const;

private:
    int SheetEdition() const;
    // The cards in the tally's order of players.
    std::vector<kt::Ref<PlayerCard>> cards_;
    kt::Connection rankingHeard_ = tally.rankingChanged.Connect([this](const RankingChanged&) { SortPlayers(); });
    void ResumeSheets(const GameRecord::EndGame& saved);
};
