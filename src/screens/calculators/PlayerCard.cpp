/*
 * Fills one player's card and links it to the calculator. SetUp picks the colour set first,
 * because the rank methods look for their labels inside it and do nothing, or return an empty
 * text, without one. A tap passes the card's asset sheet to the calculator, and the finished
 * values go through ChangeTextValue to the tally.
 */
#include "PlayerCard.h"

#include <algorithm>

#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Text.h"
#include "EndGameCalc.h"

using kt::Element;

namespace {

kt::Text* RankLabel(Element* colorSet) {
    Element* button = colorSet ? colorSet->Child(0) : nullptr;
    Element* rank = button ? button->FindDeep("Rank") : nullptr;
    return rank ? rank->Get<kt::Text>() : nullptr;
}

}  // namespace

void PlayerCard::Awake() { engine().Fill(endGameCalc); }

void PlayerCard::SetUp(int child, int lang) {
    if (child < 0 || child >= static_cast<int>(colorSets.size()) || !colorSets[child]) return;
    Element* set = colorSets[child];
    set->SetActive(true);
    if (Element* labels = set->Child(lang)) labels->SetActive(true);
    activeColorSet = set;
    // Headers for the second language follow the six of the first: child 3 gives topBar 3 with
    // lang 1 and 9 with lang 2.
    const int correction = lang == 1 ? 0 : 6;
    const int topBar = child + correction;
    if (Element* button = set->Child(0))
        if (auto* tap = button->Get<kt::Button>())
            tap->AddListener([this, topBar] {
                // The sheet is looked up at the tap, not at SetUp, so a sheet made in between is
                // found.
                if (endGameCalc) endGameCalc->AdjustValues(topBar, playerSC2.get());
            });
    if (child == 4 || child == 5) {
        Element* face = element->Child(0);
        const int count = face ? face->ChildCount() : 0;
        // With 9 children this recolours 5 to 8; the lower bound covers a face with fewer than
        // four.
        for (int i = std::max(0, count - 4); i < count; ++i)
            if (auto* label = face->Child(i)->Get<kt::Text>()) label->SetColor(kt::Color32(0, 0, 0, 255));
    }
}

void PlayerCard::ChangeTextValue(int cash, int property, int mortgage, const std::string& /*name*/) {
    totalValue = cash + property + mortgage;
    cashValue = cash;
    propertyValue = property;
    mortgageValue = mortgage;
    if (cashText) cashText->Set(std::to_string(cash));
    if (propertyText) propertyText->Set(std::to_string(property));
    if (mortgageText) mortgageText->Set(std::to_string(mortgage));
    if (totalText) totalText->Set(std::to_string(totalValue));
    // Comes last, so the card already holds its new values if the tally's ranking signal leads to
    // SortPlayers.
    if (endGameCalc) endGameCalc->tally.Finish(player, cash, property, mortgage);
}

void PlayerCard::ShowRank(const std::string& rank) {
    if (kt::Text* label = RankLabel(activeColorSet)) label->Set(rank);
    Element* button = activeColorSet ? activeColorSet->Child(0) : nullptr;
    Element* disc = button ? button->FindDeep("RankDisc") : nullptr;
    if (!disc) return;
    if (Element* crown = disc->FindChild("Crown")) crown->SetActive(rank == "1");
    if (Element* hint = disc->FindChild("TapHint")) hint->SetActive(rank.empty());
}

std::string PlayerCard::RankText() const {
    kt::Text* label = RankLabel(activeColorSet);
    return label ? label->Get() : "";
}
