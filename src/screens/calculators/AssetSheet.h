#pragma once
// One player's asset sheet at the end of the game: the notes they hold on the
// cash tab, and on the title-deed tab which of the edition's 28 title deeds
// they own, with houses, a hotel or a mortgage. The building panel edits one
// title entry at a time; the totals follow when it closes, and FINISH hands
// them to the player's card. A title deed claimed on another sheet is blocked
// here and carries that player's token marker.
#include <string>
#include <vector>

#include "../../base/Color.h"
#include "../../engine/Component.h"
#include "../../engine/Object.h"
#include "../../game/NotePile.h"
#include "../../game/TextId.h"

namespace kt {
class Button;
class Element;
class Image;
class SoundSource;
class Text;
}  // namespace kt

class AudioManager;
class EndGameCalc;
class PlayerCard;
class PrefsManager;
class PropertyFlow;

class AssetSheet : public kt::Component {
public:
    kt::Ref<PlayerCard> activePlayer;
    kt::Element* activeProperty = nullptr;
    kt::Element* propertyPanel = nullptr;  // holds the title entries
    std::vector<kt::Element*> entries;     // the title entries 1..28, in order
    std::string player;                    // whose sheet it is, a token colour
    kt::Element* cashPanel = nullptr;
    kt::Element* mortgageBtnObj = nullptr;
    kt::Element* hotelBtnObj = nullptr;
    kt::Element* houseBtnObj = nullptr;  // its text is the number of houses
    kt::Element* houseBox = nullptr;
    kt::Element* hotelBox = nullptr;
    kt::Element* mortgageBox = nullptr;
    kt::Element* buildingPanel = nullptr;
    kt::Button* propertyPanelBtn = nullptr;
    kt::Button* cashPanelBtn = nullptr;
    kt::Button* propertyYesBtn = nullptr;
    kt::Button* propertyNoBtn = nullptr;
    kt::Button* houseAddBtn = nullptr;
    kt::Button* houseRemoveBtn = nullptr;
    kt::Image* cashHeaderBtnImg = nullptr;
    kt::Image* propertyHeaderBtnImg = nullptr;
    // Whose sheet it is, over the tabs: the player's colour, token and name.
    kt::Image* playerBadge = nullptr;
    kt::Image* playerToken = nullptr;
    kt::Text* playerName = nullptr;
    std::string mortgageIconSpr = "badge_mortgage";
    std::string hotelIconSpr = "badge_hotel";
    std::string houseIconSpr = "badge_house";
    kt::Text* totalCashAmountText = nullptr;
    kt::Text* totalTDAmountText = nullptr;
    kt::Text* totalTDText = nullptr;
    kt::Text* totalMortgageAmountText = nullptr;
    kt::Text* totalMGText = nullptr;
    kt::Text* ownQuestion = nullptr;
    PropertyFlow* activeEntry = nullptr;
    kt::Color32 activeColorCode{255, 255, 255, 255};
    kt::Color32 nonActiveColorCode{70, 70, 70, 255};
    NotePile notes;  // the cash tab's count, row by row
    const int& totalCashAmount = notes.Total();
    int totalTD = 0;
    int totalMG = 0;
    int totalTDAmount = 0;
    int totalMortgageAmount = 0;
    int houseAmount = 1;
    int currentTDAmount = 0;
    int currentMortgageAmount = 0;
    kt::SoundSource* normalButtonPress = nullptr;
    kt::SoundSource* nextPreviousButtonPress = nullptr;
    EndGameCalc* endGameCalc = nullptr;
    AudioManager* audioManager = nullptr;
    PrefsManager* prefsManager = nullptr;
    // The sheet's other labels, written when it starts.
    struct Caption {
        kt::Text* text;
        TextId id;
    };
    std::vector<Caption> captions;
    // The building panel's name of the title entry being edited.
    kt::Text* deedName = nullptr;

    void Awake() override;
    void Start() override;
    void OnEnable() override;  // each showing brings the taken titles up to date

    // `cashHeader` and `propertyHeader` are the tab header pictures (SVG).
    void SettingUp(const std::string& cashHeader, const std::string& propertyHeader, PlayerCard* active);
    void AdjustTakenTitles();
    // The title entry at `index` (1..28), or null.
    kt::Element* EntryAt(int index) const;
    void ActivateCashPropertyPanel();
    void PropertySelected();
    // The building panel for the title entry `entry`, as a tap on it opens it.
    void SelectProperty(kt::Element* entry);
    void Owned(const std::string& own);
    void HousePressed();
    void HouseAdjusted(int val);
    void HotelPressed();
    void MortgagePressed();
    void BuildingPanelClosed();
    void FinishedInput();

private:
    void SetOption(kt::Element* option, bool usable);
    // An answer to the question in `color`; the chosen one (`chosen`) is
    // marked and takes no taps, without looking switched off.
    void MarkAnswer(kt::Button* answer, kt::Color32 color, bool chosen);
    // The header's badge: `token` is the player's token picture.
    void ShowPlayer(const std::string& token);
    void SetHouseText(const std::string& text);
    void ShowMark(kt::Element* mark);
    void WriteTotals();
    void ShowCash(const PileChanged& change);
    kt::Connection notesHeard_ = notes.changed.Connect([this](const PileChanged& e) { ShowCash(e); });
};
