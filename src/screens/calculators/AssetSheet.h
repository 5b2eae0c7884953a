#pragma once
// One player's asset sheet at the end of the game: the notes they hold on the
// cash tab, and on the title-deed tab which of the edition's 28 title deeds
// they own, with houses, a hotel or a mortgage. The building panel edits one
// title entry at a time; the totals follow when it closes, and FINISH hands
// them to the player's card. A title deed claimed on another sheet is blocked
// here and carries that player's token marker. The end-game calculator, which
// opens the sheet, hears `finished` and `changed`.
#include <string>
#include <vector>

#include "../../base/Color.h"
#include "../../base/Signal.h"
#include "../../engine/Component.h"
#include "../../engine/Object.h"
#include "../../game/NotePile.h"
#include "../../game/TakenTitle.h"
#include "../../game/TextId.h"

namespace kt {
class Button;
class Element;
class Image;
class SoundSource;
class Text;
}  // namespace kt

class AudioManager;
class EndGameTally;
class PlayerCard;
class PrefsManager;
class PropertyFlow;

// FINISH: the sheet's totals go to the player's card.
struct SheetFinished {
    int cash = 0, property = 0, mortgage = 0;
};
// Something a kept game holds of the sheet changed: its notes, a title entry, whether it shows.
struct SheetChanged {};

class AssetSheet : public kt::Component {
public:
    kt::Ref<PlayerCard> activePlayer;  // the card that opened the sheet, set by its opener
    kt::Element* activeProperty = nullptr;
    std::vector<kt::Element*> entries;  // the title entries 1..28, in order
    std::string player;                 // whose sheet it is, a token colour
    PropertyFlow* activeEntry = nullptr;
    // Whose sheet it is, over the tabs: the player's colour, token and name, and the tabs' header pictures.
    struct Header {
        kt::Image* playerBadge = nullptr;
        kt::Image* playerToken = nullptr;
        kt::Text* playerName = nullptr;
        kt::Image* cashHeaderBtnImg = nullptr;
        kt::Image* propertyHeaderBtnImg = nullptr;
    } header;
    // The two tabs and the buttons that switch between them.
    struct Tabs {
        kt::Element* propertyPanel = nullptr;  // holds the title entries
        kt::Element* cashPanel = nullptr;
        kt::Button* propertyPanelBtn = nullptr;
        kt::Button* cashPanelBtn = nullptr;
    } tabs;
    // The building panel of the title entry being edited.
    struct Building {
        kt::Element* buildingPanel = nullptr;
        kt::Text* deedName = nullptr;
        kt::Text* ownQuestion = nullptr;
        kt::Button* propertyYesBtn = nullptr;
        kt::Button* propertyNoBtn = nullptr;
        kt::Element* houseBtnObj = nullptr;  // its text is the number of houses
        kt::Element* hotelBtnObj = nullptr;
        kt::Element* mortgageBtnObj = nullptr;
        kt::Element* houseBox = nullptr;
        kt::Element* hotelBox = nullptr;
        kt::Element* mortgageBox = nullptr;
        kt::Button* houseAddBtn = nullptr;
        kt::Button* houseRemoveBtn = nullptr;
    } building;
    // The totals under the tabs.
    struct Footer {
        kt::Text* totalCashAmountText = nullptr;
        kt::Text* totalTDText = nullptr;
        kt::Text* totalTDAmountText = nullptr;
        kt::Text* totalMGText = nullptr;
        kt::Text* totalMortgageAmountText = nullptr;
    } footer;
    struct Sounds {
        kt::SoundSource* normalButtonPress = nullptr;
        kt::SoundSource* nextPreviousButtonPress = nullptr;
    } sounds;
    static constexpr const char* mortgageIconSpr = "badge_mortgage";
    static constexpr const char* hotelIconSpr = "badge_hotel";
    static constexpr const char* houseIconSpr = "badge_house";
    static constexpr kt::Color32 activeColorCode{255, 255, 255, 255};
    static constexpr kt::Color32 nonActiveColorCode{70, 70, 70, 255};
    NotePile notes;  // the cash tab's count, row by row
    const int& totalCashAmount = notes.Total();
    // The title deeds' counts and amounts, from the tally.
    int totalTD = 0;
    int totalMG = 0;
    int totalTDAmount = 0;
    int totalMortgageAmount = 0;
    int houseAmount = 1;
    EndGameTally* tally = nullptr;  // the claims of every sheet
    // The sheet's other labels, written when it starts.
    struct Caption {
        kt::Text* text;
        TextId id;
    };
    std::vector<Caption> captions;

    void Awake() override;
    void Start() override;
    void OnEnable() override;  // each showing brings the taken titles up to date

    kt::Signal<SheetFinished> finished;
    kt::Signal<SheetChanged> changed;

    // `cashHeader` and `propertyHeader` are the tab header pictures (SVG);
    // the sheet is `owner`'s, whose token picture is `token`.
    void SettingUp(const std::string& cashHeader, const std::string& propertyHeader, const std::string& owner,
                   const std::string& token, EndGameTally* claims);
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
    AudioManager* audioManager = nullptr;
    PrefsManager* prefsManager = nullptr;
    void SetOption(kt::Element* option, bool usable);
    // An answer to the question in `color`; the chosen one (`chosen`) is
    // marked and takes no taps, without looking switched off.
    void MarkAnswer(kt::Button* answer, kt::Color32 color, bool chosen);
    // The header's badge: `token` is the player's token picture.
    void ShowPlayer(const std::string& token);
    void SetHouseText(const std::string& text);
    void ShowMark(kt::Element* mark);
    void WriteTotals();
    // What the title entry being edited holds, told to the tally, and the sheet's counts from it.
    void Hold(TakenTitle::Holding holding, int houses);
    void CountTitles();
    void ShowCash(const PileChanged& change);
    kt::Connection notesHeard_ = notes.changed.Connect([this](const PileChanged& e) { ShowCash(e); });
};
