/*
 * Checks the quick-play summary against the deal it is made from: player order, title deeds, cash
 * lines and the colour of the position label. Both tests first play the panel through to the last
 * hand, because the summary takes its content from the tokens, cards and balances gathered on the
 * way.
 */
#include "screens/setup/FinalCheck.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/Text.h"
#include "screens/economy/TitleDeedPanel.h"
#include "screens/kit/EditionCatalog.h"
#include "screens/setup/FastGame.h"
#include "screens/setup/ModeSelect.h"
#include "screens/shell/UIManager.h"
#include "support/ModeSelection.h"

namespace {

// Looks below the summary's parent, so call it after the last player's hand has been passed on.
FinalCheck* Summary(ModeSelection& app) { return app.Mode()->finalCheckParent->GetInChildren<FinalCheck>(); }

kt::Text* Label(kt::Element* e) { return e ? e->Get<kt::Text>() : nullptr; }

}  // namespace

TEST(FinalCheckTest, SummaryListsThePlayersInChoosingOrderWithTheirDeedsAndCash) {
    // Two players get four cards each, five and six get three, so both hand sizes are covered.
    for (int players : {2, 5, 6}) {
        SCOPED_TRACE(std::to_string(players) + " players");
        ModeSelection app(true, players, "Isle");
        ASSERT_TRUE(app.ChooseCount(players));
        ASSERT_TRUE(app.ToTokenChoice());
        ASSERT_TRUE(app.DealEveryone());
        FinalCheck* check = Summary(app);
        ASSERT_TRUE(check);
        FastGame* deal = app.Deal();
        ASSERT_EQ(static_cast<int>(check->playerIcons.size()), players);
        ASSERT_EQ(check->titledeeds, deal->eachPlayerCard);
        const auto& deeds = app.Deeds()->LoadList;
        for (int i = 0; i < players; ++i) {
            kt::Element* icon = check->playerIcons[i].get();
            EXPECT_EQ(icon->Get<kt::Image>()->Picture(), app.Ui()->tokenColors[i]);
            for (int j = 0; j < check->titledeeds; ++j) {
                const TitleDeedLands& deed = deeds[deal->finalCardList[i][j]];
                // The first `titledeeds` children are the deed headers and the child after them is
                // the cash line: with four cards, children 0 to 3 and then child 4.
                kt::Element* header = icon->Child(j);
                EXPECT_EQ(Label(header->FindChild("Town"))->Get(), TitleDeedPanel::ShortName(deed.townName));
                EXPECT_EQ(header->FindChild("Band")->Get<kt::Image>()->GetColor(), deed.tdColor);
            }
            EXPECT_EQ(Label(icon->Child(check->titledeeds))->Get(), deal->finalCashBalance[i]);
            EXPECT_EQ(Label(icon->FindChild("Position"))->Get(), std::to_string(i + 1));
        }
    }
}

TEST(FinalCheckTest, LightTokensGetAnOpaqueBlackPositionLabel) {
    struct Case {
        const char* token;
        bool black;
    };
    // The whole picture name decides, not the colour in it: GrdYellow gets black while ClsYellow
    // keeps white, and so does PktWhite.
    const Case cases[] = {{"ClsWhite", true}, {"GrdWhite", true}, {"GrdYellow", true}, {"ClsYellow", false},
                          {"ClsBlack", false}, {"GrdBlack", false}, {"PktWhite", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.token);
        ModeSelection app;
        ASSERT_TRUE(app.ChooseCount(2));
        ASSERT_TRUE(app.ToTokenChoice());
        ASSERT_FALSE(app.PickToken().empty());
        ASSERT_TRUE(app.Tap("nextPlayerButton"));
        ASSERT_FALSE(app.PickToken().empty());
        // The summary reads the players' tokens from their hands.
        app.Deal()->showCardsParent->Child(0)->Get<kt::Image>()->SetPicture(c.token);
        // This tap leads to the summary, so the first player's picture has to be replaced before
        // it.
        ASSERT_TRUE(app.Tap("nextPlayerButton"));
        const kt::Color32 first = Label(Summary(app)->playerIcons[0]->FindChild("Position"))->Style().color;
        if (c.black)
            EXPECT_EQ(first, kt::Color32(0, 0, 0, 255));
        else
            EXPECT_EQ(first, kt::Color32(255, 255, 255, 255));
    }
}
