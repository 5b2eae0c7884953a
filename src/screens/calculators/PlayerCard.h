#pragma once
// One player's card on the end-game calculator, in the player's token colour:
// cash, title-deed value, mortgage value and their total, and the player's
// rank. A tap opens the player's asset sheet. The card's first child holds the
// colour sets (one layout per token colour) and, as its last four children,
// the value labels; in a colour set, child 0 is the button with the rank text,
// child 1 the English labels and child 2 the BM labels.
#include <array>
#include <string>

#include "../../engine/Component.h"
#include "../../engine/Object.h"

namespace kt {
class Element;
class Text;
}  // namespace kt

class EndGameCalc;

class PlayerCard : public kt::Component {
public:
    kt::Element* activeColorSet = nullptr;
    int cashValue = 0;
    int propertyValue = 0;
    int mortgageValue = 0;
    int totalValue = 0;
    kt::Text* cashText = nullptr;
    kt::Text* propertyText = nullptr;
    kt::Text* mortgageText = nullptr;
    kt::Text* totalText = nullptr;
    std::array<kt::Element*, 6> colorSets{};
    kt::Ref<kt::Element> playerSC2;  // none until the card is first tapped
    std::string token;               // the player's token picture ("ClsRed")
    std::string player;              // the player's token colour, as the tally names them
    EndGameCalc* endGameCalc = nullptr;

    void Awake() override;

    // `lang` 1 English, 2 BM.
    void SetUp(int child, int lang);
    // The values FINISH brings, shown here and handed to the tally.
    void ChangeTextValue(int cash, int property, int mortgage, const std::string& name);
    // The rank text on the colour set on show ("" for none); rank 1 wears the crown.
    void ShowRank(const std::string& rank);
    std::string RankText() const;
};
