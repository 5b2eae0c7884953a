/*
 * Opens title deed panels in a complete simulated game and checks their figures, colours, names,
 * languages and closing. A tap on a wheel button loads the panel, which scales its figures by the
 * economy condition of that moment and keeps them, so the condition has to be set before the tap.
 * Opening also fills the name, number and short-form lists for the calculator. The panel then
 * lives until its exit button or its 180 s timer removes it; a language switch rewrites its
 * captions in place.
 */
#include "screens/economy/TitleDeedPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "screens/calculators/MortgageCalculator.h"
#include "screens/economy/EconManager.h"
#include "screens/kit/EditionCatalog.h"
#include "engine/Image.h"
#include "game/PriceRule.h"
#include "game/Texts.h"
#include "engine/Text.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/economy/WheelSide.h"
#include "screens/shell/SceneLoader.h"
#include "screens/shell/UIManager.h"
#include "support/AppHarness.h"

using namespace kt;

namespace {

std::string LabelText(Element* parent, int child) { return parent->Child(child)->Get<Text>()->Get(); }

// Opens the panel of wheel button i under condition `cond`.
void OpenPanel(AppHarness& game, int i, int cond = 0) {
    game.Econ()->currentCondition = cond;
    // ASSERT macros need a void function, and a failure here returns from this helper, not from
    // the calling test.
    ASSERT_TRUE(game.Tap(game.WheelButton(i)));
    ASSERT_NE(game.TitleDeedLoad(), nullptr);
}

}  // namespace

TEST(TitleDeedPanelValues, PanelShowsAndKeepsTheFourteenValuesOfTheFirstDeed) {
    AppHarness game(AppHarness::OnGame());
    OpenPanel(game, 1, 3);  // 020304, a ThreeLand group
    TitleDeedPanel* load = game.TitleDeedLoad();
    const TitleDeedLands& deed = game.Deeds()->LoadList[2];
    // The order is a contract: k picks the base here, the Figure of the same number and the label
    // at that child index, so a new figure has to go into all three at the same place.
    const int bases[TitleDeedFigures::kCount] = {
        deed.purchase,       deed.buildHouse,   deed.buildHotel / 5, deed.oneLandRent,   deed.twoLandRent,
        deed.threeLandRent,  deed.fourLandRent, deed.oneHouseRent,   deed.twoHouseRent,  deed.threeHouseRent,
        deed.fourHouseRent,  deed.hotelRent,    deed.mortgage,       deed.interest};
    // One multiplier serves all fourteen figures because a condition's purchase, rent and mortgage
    // multipliers are equal.
    const float m = game.Econ()->conditions[3].mortgageMult;
    for (int k = 0; k < TitleDeedFigures::kCount; ++k) {
        // Uses the game's own scaling rule, so rounding is decided in one place and not repeated
        // here.
        const int expected = PriceRule::Scaled(bases[k], m);
        EXPECT_EQ(load->figures.Value(static_cast<TitleDeedFigures::Figure>(k)), expected) << "key " << k;
        EXPECT_EQ(LabelText(load->valueTextParent, k), std::to_string(expected)) << "key " << k;
    }
    // A later condition switch leaves the open panel's values alone.
    const TitleDeedFigures before = load->figures;
    game.Econ()->currentCondition = 6;
    game.Advance(5);
    EXPECT_EQ(load->figures, before);
}

TEST(TitleDeedPanelValues, HotelBaseIsOneFifthTruncated) {
    AppHarness game(AppHarness::OnGame());
    TitleDeedLands deed = game.Deeds()->LoadList[0];
    // 504 / 5 is 100.8, and integer division drops the fraction to give 100. A multiple of five
    // could not tell truncating from rounding.
    deed.buildHotel = 504;
    // The deed above is a copy, so the change must be stored in the edition, and before the panel
    // opens.
    game.Deeds()->edition.SetDeed(0, deed);
    OpenPanel(game, 0);
    EXPECT_EQ(game.TitleDeedLoad()->printed.hotelCost, 100);
    EXPECT_EQ(game.TitleDeedLoad()->figures.hotelCost, 100);
}

TEST(TitleDeedPanel, ColoursFollowTheGroupAndTheCondition) {
    AppHarness game(AppHarness::OnGame());
    OpenPanel(game, 4, 2);
    TitleDeedPanel* load = game.TitleDeedLoad();
    const TitleDeedLands& deed = game.Deeds()->LoadList[11];
    const Color32 c = game.Econ()->goodColor;
    // The list needs a first, a last and at least one entry between, as each of the three is
    // coloured by a different rule.
    ASSERT_GE(load->colorChangeList.size(), 3u);
    Color32 tint = deed.tdColor;
    // The first entry takes the deed colour with alpha 105; those in the middle keep the deed's
    // own alpha, and the last takes the condition's colour.
    tint.a = 105;
    EXPECT_EQ(load->colorChangeList.front()->GetColor(), tint);
    for (size_t i = 1; i + 1 < load->colorChangeList.size(); ++i)
        EXPECT_EQ(load->colorChangeList[i]->GetColor(), deed.tdColor) << i;
    EXPECT_EQ(load->colorChangeList.back()->GetColor(), c);
    for (Text* label : load->switchTextColor) EXPECT_EQ(label->Style().color, c);
    EXPECT_EQ(load->landColor, deed.tdColor);
    EXPECT_EQ(load->textColor, ToColor32(deed.textColor));
    EXPECT_EQ(load->townNames->Style().color, ToColor32(deed.textColor));
}

TEST(TitleDeedPanel, LandPanelTitlesWithTheNamesAndShortensThemForTheCalculator) {
    AppHarness game(AppHarness::OnGame(4));  // Metro: button 5 is JALAN TUN RAZAK, JALAN DAMANSARA, ...
    TitleDeedLands renamed = game.Deeds()->LoadList[13];
    // Stays in full in the calculator's list below, while the other two names shorten JALAN to J.
    // The shortening therefore is no blanket replacement of the word.
    renamed.townName = "JALAN RAJA CHULAN";
    game.Deeds()->edition.SetDeed(13, renamed);
    OpenPanel(game, 4);
    TitleDeedPanel* load = game.TitleDeedLoad();
    const std::string title = "JALAN TUN RAZAK \u2022 JALAN DAMANSARA \u2022 JALAN RAJA CHULAN";
    EXPECT_EQ(load->townNames->Get(), title);
    EXPECT_EQ(load->townNameList, (std::vector<std::string>{"J. TUN RAZAK", "J. DAMANSARA", "JALAN RAJA CHULAN"}));
    // These numbers start at 1 and LoadList at 0, so the deed changed at index 13 is number 14.
    EXPECT_EQ(load->townIndexList, (std::vector<int>{12, 13, 14}));
    const auto logs = game.Texts("LOG");
    // The title grows by one name per log line, with the bullet placed between names and none
    // after the last.
    const std::vector<std::string> expected = {
        "JALAN TUN RAZAK 469", "JALAN TUN RAZAK \u2022 JALAN DAMANSARA 469", title + " 469", title + " 479"};
    // Finds the first line, then compares onwards from there: the four lines must follow each
    // other with no other log between them.
    auto first = std::find(logs.begin(), logs.end(), expected[0]);
    ASSERT_NE(first, logs.end());
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), first));
    EXPECT_NE(std::find(logs.begin(), logs.end(), title + " 451"), logs.end());
    EXPECT_NE(std::find(logs.begin(), logs.end(), "TownNameList Count at PrefabLoad: 3"), logs.end());
    EXPECT_EQ(load->mortCalc->shortForms.size(), 28u);
    EXPECT_EQ(load->mortCalc->shortForms[22], "WTR");
    EXPECT_EQ(load->mortCalc->shortForms[24], "TBS");
}

TEST(TitleDeedPanel, ClassicPlantationsInBmGiveTheBmNamesAndShortForms) {
    AppHarness game(AppHarness::OnGame(0, false));
    // Drops the start-up logs, so the count of "28" lines below comes from opening the panel.
    game.events.clear();
    OpenPanel(game, 9);
    TitleDeedPanel* load = game.TitleDeedLoad();
    EXPECT_EQ(game.TitleDeed()->templateName, "Plantations");
    EXPECT_EQ(load->townNameList, (std::vector<std::string>{"GETAH", "KELAPA", "K. SAWIT", "NENAS"}));
    EXPECT_EQ(load->townIndexList, (std::vector<int>{25, 26, 27, 28}));
    // Entries 22 and 23 are the two utilities, 24 to 27 the four plantations: a land's short form
    // sits one below its number, so 25 is at 24.
    EXPECT_EQ(std::vector<std::string>(load->mortCalc->shortForms.begin() + 22, load->mortCalc->shortForms.end()),
              (std::vector<std::string>{"AIR", "ELK", "GTH", "KLP", "K.S.", "NNS"}));
    const auto logs = game.Texts("LOG");
    EXPECT_EQ(std::count(logs.begin(), logs.end(), "28"), 4);
    // The whole list is one log entry with a line break before each form, so it is rebuilt here
    // and compared as a single string.
    std::string list = "Checking the list";
    for (const auto& entry : load->mortCalc->shortForms) list += "\n" + entry;
    EXPECT_NE(std::find(logs.begin(), logs.end(), list), logs.end());
    EXPECT_EQ(load->townNames->Get(), TextOf(TextId::DeedTownNames, Language::BM, 1));
    EXPECT_EQ(load->switchableText[0]->Get(), "NILAI LADANG");
    EXPECT_EQ(load->switchableText[1]->Get(), "(RM)  SEWA");
}

TEST(TitleDeedPanel, SpecialPanelsOfEachEditionListTheirFourLands) {
    struct Case {
        int edition;
        bool english;
        std::vector<std::string> names;
        std::vector<std::string> forms;  // shortForms 24..27
    };
    // Short forms follow the language as the names do: PHARMA becomes PHA but FARMA becomes FAR.
    // Edition 3 expects the same words in both languages.
    const Case cases[] = {
        {1, true, {"AUTO", "BIOTECH", "PHARMA", "TELECOM"}, {"AUTO", "BIO", "PHA", "TEL"}},
        {1, false, {"AUTO", "BIOTEK", "FARMA", "TELEKOM"}, {"AUTO", "BIO", "FAR", "TEL"}},
        {3, true, {"NATIONAL", "MANGROVE", "MARINE", "GEOPARK"}, {"N.P.", "MG.P.", "MR.P.", "GPK"}},
        {3, false, {"NATIONAL", "MANGROVE", "MARINE", "GEOPARK"}, {"N.P.", "MG.P.", "MR.P.", "GPK"}},
        {4, false, {"TBS", "PUDU-S", "KLIA", "KL-S"}, {"TBS", "PUDU", "KLIA", "KLS"}},
        {5, false, {"FERI", "PELABUHAN", "JAMBATAN", "L. TERBANG"}, {"FER", "PEL", "JAM", "LAP"}},
    };
    for (const Case& c : cases) {
        AppHarness game(AppHarness::OnGame(c.edition, c.english));
        OpenPanel(game, 9);
        TitleDeedPanel* load = game.TitleDeedLoad();
        EXPECT_EQ(load->townNameList, c.names) << c.edition;
        EXPECT_EQ(std::vector<std::string>(load->mortCalc->shortForms.begin() + 24, load->mortCalc->shortForms.end()), c.forms)
            << c.edition;
        EXPECT_EQ(load->townIndexList, (std::vector<int>{25, 26, 27, 28}));
    }
}

TEST(TitleDeedPanel, UtilityPanelListsWaterAndElectricity) {
    AppHarness game(AppHarness::OnGame(0, false));
    OpenPanel(game, 8);
    EXPECT_EQ(game.TitleDeedLoad()->townNameList, (std::vector<std::string>{"AIR", "ELEKTRIK"}));
    EXPECT_EQ(game.TitleDeedLoad()->townIndexList, (std::vector<int>{23, 24}));
}

TEST(TitleDeedPanel, ClosesItselfAfter180SecondsUnlessCalculating) {
    AppHarness game(AppHarness::OnGame());
    OpenPanel(game, 0);
    // 179 s and then 1.1 s put the two checks on either side of the 180 s limit.
    game.Advance(179);
    EXPECT_NE(game.TitleDeed(), nullptr);
    game.Advance(1.1);
    EXPECT_EQ(game.TitleDeed(), nullptr);
    EXPECT_TRUE(game.Ui()->objectToLoad.empty());
    EXPECT_TRUE(game.Scene()->wheel->mainGameParent->ActiveSelf());
    EXPECT_FALSE(game.Scene()->wheel->mainTitledeedParent->ActiveSelf());

    OpenPanel(game, 1);
    // Set once the panel is open, so calculation has to hold off a close that would otherwise come
    // at 180 s.
    game.Scene()->calculation = true;
    game.Advance(181);
    EXPECT_NE(game.TitleDeed(), nullptr);
}

TEST(TitleDeedPanel, ClosedPanelTakesItsAutoHideWithIt) {
    AppHarness game(AppHarness::OnGame());
    OpenPanel(game, 0);
    game.Advance(100);
    ASSERT_TRUE(game.Tap(game.TitleDeed()->FindDeep("ExitPressed")));
    game.Advance(1);
    EXPECT_EQ(game.TitleDeed(), nullptr);
    OpenPanel(game, 2);
    // The clock stands at 100 + 1 + 85 = 186 s, while the second panel is only 85 s old. A timer
    // left from the first would have closed it.
    game.Advance(85);  // past the first panel's 180 s
    EXPECT_NE(game.TitleDeed(), nullptr);
}

TEST(TitleDeedPanel, LanguageSwitchRewritesCaptionsAndSpecialTitles) {
    AppHarness game(AppHarness::OnGame());
    OpenPanel(game, 7);  // a TwoLand group
    TitleDeedPanel* land = game.TitleDeedLoad();
    const std::string landTitle = land->townNames->Get();
    EXPECT_EQ(land->switchableText[3]->Get(), "(RM)  RENT");
    // AdjustUI switches from English to Malay here. The four captions change, but a land group's
    // title is made of place names and stays.
    game.Ui()->AdjustUI();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(land->switchableText[i]->Get(), TextOf(TextId::DeedStand, Language::BM, i));
    EXPECT_EQ(land->loanCaptions[0]->Get(), "GADAIAN");
    EXPECT_EQ(land->townNames->Get(), landTitle);

    AppHarness grand(AppHarness::OnGame(1));
    OpenPanel(grand, 9);
    TitleDeedPanel* special = grand.TitleDeedLoad();
    Text* subtitle = special->townNames->element->Child(0)->Get<Text>();
    EXPECT_EQ(subtitle->Get(), "INDUSTRIES");
    EXPECT_EQ(special->switchableText[0]->Get(), "INDUSTRY VALUE");
    grand.Ui()->AdjustUI();
    EXPECT_EQ(subtitle->Get(), "INDUSTRI");
    EXPECT_EQ(special->townNames->Get(), TextOf(TextId::DeedTownNames, Language::BM, 2));
    EXPECT_EQ(special->switchableText[0]->Get(), "NILAI INDUSTRI");
    EXPECT_EQ(special->switchableText[1]->Get(), "(RM)  SEWA");
    // The calculator's names stay in the language the panel opened in.
    EXPECT_EQ(special->townNameList.front(), "AUTO");
    EXPECT_EQ(special->townNameList[1], "BIOTECH");
}

TEST(TitleDeedPanel, ToggleSwitchesCalculationOnAndShowsTheCalculator) {
    AppHarness game(AppHarness::OnGame());
    OpenPanel(game, 3);
    TitleDeedPanel* load = game.TitleDeedLoad();
    EXPECT_FALSE(load->transactionParent->ActiveSelf());
    game.Advance(8);
    ASSERT_TRUE(game.Tap(game.TitleDeed()->FindDeep("TogglePressed")));
    EXPECT_TRUE(game.Scene()->calculation);
    EXPECT_TRUE(load->transactionParent->ActiveSelf());
    EXPECT_EQ(game.Scene()->wheel->newsUpdate->SiblingIndex(), 0);
    std::vector<std::string> texts;
    for (Text* t : load->calcLangTexts) texts.push_back(t->Get());
    std::vector<std::string> captions;
    // Starts at 2 because calcLangTexts does not hold the first two texts of CalcPanel.
    for (size_t i = 2; i < TextCount(TextId::CalcPanel); ++i) captions.push_back(TextOf(TextId::CalcPanel, Language::Eng, i));
    EXPECT_EQ(texts, captions);
}

// Every label under `root`, shown or not.
std::vector<std::string> LabelsUnder(kt::Element* root) {
    std::vector<Text*> all;
    root->GetAllInChildren<Text>(all);
    std::vector<std::string> out;
    for (Text* t : all) out.push_back(t->Get());
    return out;
}

TEST(TitleDeedPanel, ALanguageSwitchWritesThePanelAndItsCalculatorAgain) {
    struct Case {
        int segment;
        std::vector<std::string> english;  // none of them may stay after the switch
    };
    const Case cases[] = {
        {7, {"COST", "RENT", "MORTGAGE", "INTEREST", "CALCULATOR", "SELL", "NEXT", "EXIT", "Total", "Remove?"}},
        {9, {"INDUSTRIES", "INDUSTRY", "VALUE", "RENT", "MORTGAGE", "Automobile", "CALCULATOR", "Total"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.segment);
        // Edition 1 gives button 9 the industries that the second word list names.
        AppHarness game(AppHarness::OnGame(c.segment == 9 ? 1 : 0));
        OpenPanel(game, c.segment);
        game.Advance(8);
        // Opens the calculator first, so that the switch has its texts to rewrite as well.
        ASSERT_TRUE(game.Tap(game.TitleDeed()->FindDeep("TogglePressed")));
        game.Ui()->AdjustUI();
        std::vector<std::string> shown = LabelsUnder(game.TitleDeed());
        // The yes/no dialog is not part of the panel's tree, so its labels are added by hand.
        for (const std::string& s : LabelsUnder(game.Scene()->yesNoParent.get())) shown.push_back(s);
        // A substring match, so a word is caught inside longer text too. INDUSTRI passes, as
        // neither INDUSTRIES nor INDUSTRY occurs in it.
        for (const std::string& text : shown)
            for (const std::string& word : c.english)
                EXPECT_EQ(text.find(word), std::string::npos) << "\"" << text << "\" still shows " << word;
        EXPECT_EQ(game.TitleDeedLoad()->mortCalc->finalTotal->Get(), "Jumlah = <size=25>RM</size> 0");
    }
}

TEST(TitleDeedPanel, InfoButtonOpensTheInformationPanel) {
    AppHarness game(AppHarness::OnGame());
    OpenPanel(game, 0);
    game.Advance(8);
    Element* info = game.TitleDeed()->FindDeep("infoButton");
    ASSERT_TRUE(game.Tap(info));
    EXPECT_TRUE(game.Ui()->infoPanel);
}
