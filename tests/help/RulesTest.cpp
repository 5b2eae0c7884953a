/*
 * Opens the rules screen from the OPTIONS panel of a Game screen and checks its text, its layers
 * and its ways out, in English and in BM. The expected wording is held here in full, as a flat
 * table of paragraphs and a table of sections that cuts it into ranges. A harness type brings the
 * app to the point where the rules are open, and its helpers tap a section, scroll the pop-up and
 * press the screen's exit button. The layers nest as screen, then section pop-up, then condition
 * picture, and the tests close them from the inside out.
 */
#include "screens/help/Rules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Image.h"
#include "engine/ScrollView.h"
#include "engine/Text.h"
#include "screens/shell/SceneLoader.h"
#include "screens/shell/UIManager.h"
#include "support/AppHarness.h"

namespace {

// The 29 paragraphs of the printed rules, English then BM.
struct Paragraph {
    // Both languages of one paragraph share an entry, so a single index range in the section table
    // serves for either language.
    const char* eng;
    const char* bm;
};
// The strings are compared exactly with what the pop-up shows, so spaces, quote marks and spelling
// count. Line feeds belong to the strings themselves: the test joins the paragraphs of a section
// with nothing between them, and a paragraph that starts on a new line carries its own "\n\n". The
// position of an entry matters too, because the sections refer to it by index; inserting one
// shifts every range after it.
const Paragraph kParagraphs[29] = {
    {"1. The objective of the game is to buy, sell or rent properties profitably so that players accumulate their wealth. The wealthiest player is called the 'KOTARAN Z9'.",
     "1. Tujuan permainan ini ialah urusniaga jual beli hartanah dan mendapat keuntungan daripadanya sehingga kekayaan para pemain menjadi berlipat ganda. Pemain yang dapat mengumpulkan kekayaan plaing banyak akan digelar 'KOTARAN'."},
    {"\n\n2. The game can be played by two to six people and is suitable for the young and old.",
     "\n\n2. Permainan ini boleh dimainkan oleh dua hingga enam orang dan sesuai bagi golongan muda dan tua."},
    {"1. Follow on-screen instructions first and refrain from preparation and distributing money to players like in a usual game of Kotaran.",
     "1. Pemain perlu mengikut arahan yang terpapar di aplikasi terlebih dahulu tanpa mengagihkan wang kepada pemain-pemain lain."},
    {"\n\n2. Player is given a choice to buy a maximum of 2 houses according to the value on the board/title deed player owns before starting the game.",
     "\n\n2. Pemain diberi pilihan untuk membeli maksimum 2 buahrumah mengikut nilai di papan permainan/ kad 'SURAT HAKMILIK' yang dimilikinya sebelum permainan bermula."},
    {"\n\n3. In the first full circle around the board, players DO NOT get any privileges or receive penalties until after they pass the 'START' space. This is known as the Immunity Stage.",
     "\n\n3. Pemain-pemain perlu melakukan pusingan pertama yang dikenali sebagai PUSINGAN IMMUNITI, di mana setiap pemain tidak akan menerima apa-apa faedah atau penalti sehingga pusingan tersebut selesai."},
    {"When a player throws a double (i.e. same numbers on two dice) player is entitled to a second throw. Player gets privileges or penalties on the space reached before the second throw. If on the second player also gets a double, player is entitled to a third throw but firts gets privileges or penalties on the space reached before the third throw. If on the third throw, player throws a double, player moves the token directly to the 'IN JAIL' space as a penalty and ends player's turn.",
     "Apabila seseorang pemain melemparkan dadu dan mendapat angka kembar (iaitu angka yang sama pada kedua-dua dadu) pemain berhak melemparkan dadu untuk kali kedua. Pemain harus menerima faedah atau penalti pada petak yang pemain sampai sebelum lemparan dadu kali kedua. Jikalau pada lemparan kali kedua juga mendapat angka kembar, pemain berhak melempar dadu kali ketiga tetapi harus menerima faedah atau penalti pada petak yang pemain sampai sebelum lemparan dadu kali ketiga. Jikalau pada lemparan kali ketiga juga mendapat angka kembar, pemain harus menggerakkan kepingan mainnya ke petak ‘DALAM PENJARA’ sebagai hukuman dan gilirannya tamat."},
    {"1. 'START' space : Every time a player's token either stopover or passes over the 'START' space, player receives cash amount from the bank as shown in the app.",
     "1. Petak 'MULA' : Setiap kali seseorang pemain mendarat atas atau melalui petak 'MULA', pemain memperolehi wang sebanyak RM 1,400 dari bank."},
    {"\n\n2. 'DECISION' space : A player takes the top card from the deck of 'DECISION' cards placed on the playing board. After player has read and followed the instructions, he returns the card to the bottom of the deck.",
     "\n\n2. Petak 'KEPUTUSAN' : Pemain harus mengambil kad teratas dari himpunan kad-kad 'KEPUTUSAN' yang berada di atas papan permainan. Selepas membaca dan mengikut arahannya. Kad ini harus dipulangkan dan diselitkan di bawah himpunan kad-kad."},
    {"\n\n3. 'A mortgaged property owned by the other player' : A player does NOT pay any rent to the owner and also not allowed to buy any unowned property of the colour group. The property is considered as INACTIVE property.",
     "\n\n3. Petak 'hartanah pemain yang telah digadaikan' : Pemain tidak perlu membayar sewa kepada tuanpunya dan juga tidak boleh membeli sebarang hartanah dari kelompok warna yang sama."},
    {"\n\n4. 'An active property owned by other players (Condition 1: Stopver on land only)' : A player pays the rent by finding out the current price shown in the app according to the total number of the same coloured land owned by the owner.",
     "\n\n4. Petak 'hartanah aktif yang dimiliki oleh pemain lain (Situasi 1 : Berhenti di tanah sahaja)' : Pemain perlu membayar sewa dengan mengetahui harga semasa yang ditunjukkan di dalam aplikasi dan mengikut jumlah tanah yang dimiliki dalam kelompok warna yang sama. "},
    {"\n\n5. 'An active land (EXCEPT mortgaged land) owned by other player (Condition 2 : Stopover on land with houses/hotels)' : A player ONLY pays the rent by the number of houses on that particular group.",
     "\n\n5. Petak 'hartanah aktif (KECUALI tanah yang digadaikan) yang dimiliki oleh pemain lain (Situasi 2 : Berhenti di tanah yang memiliki rumah/hotel)' : Pemain HANYA membayar bayaran sewa mengikut bilangan rumah atau bayaran sewa hotel SAHAJA. "},
    {"\n\n6. 'An active land owned by other players (Condition 3 : Stopover on land without houses but another land has houses)' : A player ONLY pays the rent to the total number of the same coloured land owned by the owner.",
     "\n\n6. Petak 'hartanah aktif  yang dimiliki oleh pemain lain (Situasi 3 : Berhenti di tanah yang kosong tetapi pemilik memiliki tanah lain yang mempunyai rumah/hotel)' : Pemain membayar sewa mengikut jumlah tanah yang dimiliki dalam kelompok warna yang sama. "},
    {"\n\n7. 'INCOME TAX' or 'ASSESSMENT TAX' or 'ROAD TAX' space : A player pays a fine to the bank.",
     "\n\n7. 'CUKAI PENDAPATAN' atau 'CUKAI TAKSIRAN'/ 'CUKAI JALAN' : Pemain harus membayar cukai kepada bank."},
    {"\n\n8. 'Just Visiting Jail' space : A player receives neither privilege nor penalty. Player moves ahead in the usual manner on player's next turn.",
     "\n\n8. Cuma melawat 'PENJARA': Pemain tidak menerima apa-apa faedah atau penalti. Dia menunggu di situ sehingga gilirannya tiba semula."},
    {"\n\n9. 'No Parking' space : A player pays a fine to the bank.",
     "\n\n9. Dilarang meletak kereta : Pemain harus membayar denda kepada bank."},
    {"\n\n10. 'To 'JAIL'' space : A player moves his token direclty to jail.",
     "\n\n10. Masuk 'PENJARA' : Pemain harus menggerakkan kepingan mainannya ke 'PENJARA'."},
    {"When a player is 'In Jail', player may get out of it by EITHER:",
     "Dua pilihan untuk keluar dari penjara:"},
    {"\n\n1. Pay RM500 and immediately rolll the dice to get out, OR",
     "1. Pemain haruslah membayar RM500, melemparkan dadu dna menggerakkan kepingan mainnya mengikut bilangan petak yang ditunjukkan."},
    {"\n\n2. Roll the dice 3 times consecutively. if in any of the 3 times roll is a double, player gets out immediately by moving his token according to his double-dice roll. If otherwise, he pays RM1000 and moves his token according to the third dice roll.",
     "\n\n2. Pemain boleh mencuba nasib dengan melemparkan dadu sebanyak tiga kali dan apabila salah satu dari lemparannya menunjukkan angka kembar, pemain boleh meninggalkan penjara tanpa membayar denda dan bergerak keluar mengikut angka tersebut. Akan tetapi, apabila pemain gagal memperolehi sebarang angka kembar dari ketiga-tiga lemparan dadu, pemain harusmembayar denda dua kali ganda iaitu RM1000 dan segera keluar mengikut bilangan petak yang ditunjukkan pada lemparan dadu kali ketiga."},
    {"1. Player may start buying houses/hotels for a land once you owned it (you DO NOT need to own all lands of the same colour before doing so). Player can ONLY buy houses/hotel before rolling the dice on your turn.",
     "1.Pemain boleh mula membeli rumah/hotel sebaik sahaja memiliki tanah tanpa perlu membeli ketiga-tiga tanah dari kelompok warna yang sama. Pemain hanya boleh membeli rumah/hotel sebelum melemparkan dadu pada giliran pemain tersebut."},
    {"\n\n2. Player may buy a hotel after he has owned four houses on a land OR from any number of houses that player has owned so far. The houses owned must be returned to the bank plus payment to buy a hotel. Only one hotel may be put up on a land.",
     "\n\n2. Pemain boleh membeli sebuah hotel setelah dia memiliki empat buah rumah pada sebidang tanah atau dari mana-mana bilangan rumah yang dimiliki setakat ini.  Rumah yang dimiliki itu harus diserahkan kepada bank beserta wang untuk membeli hotel. Hanya sebuah hotel boleh didirikan di atas sebidang tanah. "},
    {"\n\n3. If player stopover on an unowned land, player may buy it or ANY unowned land of the same colour group and also if player’s stopover on his own land, player may buy any unowned land of the same colour group",
     "\n\n3. Sekiranya pemain berhenti di atas tanah yang tidak dimiliki oleh sesiapa, pemain boleh membeli hartanah tersebut atau mana-mana hartanah yang belum dimiliki dari kelompok warna yang sama. Tambahan pula, pemain boleh membeli hartanah yang belum dimiliki dari kelompok warna yang sama sekiranya pemain berhenti di atas hartanah miliknya."},
    {"\n\n4. If a player declines to buy the unowned land at the stopover, the bank must immediately sells it by auction to the highest bidder, bidding price to start at price shown on the app.",
     "\n\n4. Sekiranya pemain tidak mahu membeli hartanah tersebut, bank harus segera melelongkan hartanah itu kepada pembeli yang sanggup membayar harga yang paling tinggi. Harga lelongan boleh dimulakan pada harga yang ditunjukkan pada aplikasi. "},
    {"1. A player may sell any of his house/ hotel OR mortgage his land to the bank at half of the price as shown in the app.",
     "1. Seorang pemain boleh menjual mana-mana rumah/ hotelnya ATAU menggadai tanah ke bank pada separuh harga seperti yang ditunjukkan dalam aplikasi."},
    {"\n\n2. Once a property is mortgaged, NO RENT can be collected on that property and the owner turns the ‘TITLE DEED’ card faced down indicating that the property has been mortgaged. ",
     "\n\n2.Sebaik sahaja hartanah telah digadaikan, BAYARAN SEWA tidak boleh dikutip dan pemilik perlu menterbalikkan kad ‘SURAT HAKMILIK’ untuk menunjukkan bahawa ianya telah digadaikan."},
    {"If a player is in shortage of cash, he has to sell his houses/hotels and/or mortgage his land to raise cash.",
     "Apabila pemain kekurangan wang, dia perlu menjual rumah/hotel DAN/ATAU menggadai tanah untuk menambah jumlah wangnya."},
    {"Game ends when a player is declared bankrupt. Once this happens, all remaining players calculate their NET WORTH by totaling up 'cash in hand' and 'property values' based on printed values on the board/card. Winner is the player with the highest NET WORTH.",
     "Permainan berakhir apabila pemain diisytiharkan muflis. Apabila ini berlaku, semua pemain yang tinggal perlu mengira JUMLAH HARTANAH mereka iaitu ‘wang tunai di tangan’ dan ‘nilai harta’ berdasarkan nilai  dicetak pada papan permainan atau kad ‘SURAT HAKMILIK’. Pemenang adalah pemain yang mempunyai jumlah hartanah yang tertinggi."},
    {"1. When an 'X CARD' pops up, the current player opens it and follow its instruction only AFTER player completes any current transaction, OR ",
     "1. Apabila 'Kad X' muncul pada giliran pemain semasa, pemain tersebut perlu membukanya dan mengikuti arahan SELEPAS dia pemain menyelesaikan segala TRANSAKSI, ATAU"},
    {"\n\n2. When an 'X CARD' pops up before the current player rolls the dice, player needs to first open it and follow its instruction (Player misses 1 turn if the instruction is going to jail).",
     "\n\n2. Apabila 'Kad X' muncul sebelum giliran pemain semasa melemparkan dadu, pemain perlu membukanya dan mengikuti arahan (Pemain terlepas satu giliran jika arahan adalah 'Langsung ke Penjara')."},
};

// The sections by the name of their button (the first paragraph) and the
// paragraph after their last.
struct Section {
    // Kept as text because it is the name of the button element to look up; its number equals
    // `first`, as in "16" for the section that starts at paragraph 16.
    const char* name;
    // A half-open range: {"6", 6, 16} covers paragraphs 6 to 15, ten in all.
    int first, end;
};
// The ranges follow one another without gap or overlap from 0 to 29, so going through the sections
// checks each paragraph once. A new paragraph needs its range widened here and the later ones
// moved along.
const Section kSections[] = {
    {"0", 0, 2},   {"2", 2, 5},   {"5", 5, 6},   {"6", 6, 16},  {"16", 16, 19},
    {"19", 19, 23}, {"23", 23, 25}, {"25", 25, 26}, {"26", 26, 27}, {"27", 27, 29},
};

// The Game screen with OPTIONS open and the rules opened from it.
struct RulesOpen : AppHarness {
    // Leaves the app with the rules on screen and OPTIONS still open beneath. The time steps
    // follow the order of the actions: OPTIONS gets 0.6 seconds before its button is tapped, and
    // the tap gets 0.1 seconds before a test looks for the screen.
    explicit RulesOpen(bool english = true) : AppHarness(OnGame(0, english)) {
        Scene()->OpenInfo();
        Advance(0.6);
        // A constructor cannot use the ASSERT macros, since they return from the function. A
        // missed tap is therefore recorded and construction goes on, which is why the first test
        // asserts that the screen exists before using it.
        EXPECT_TRUE(Tap("OpenRules"));
        Advance(0.1);
    }
    // Looked up again at each call rather than stored, because the screen goes away while a test
    // runs. It is null after the last exit, so the helpers below that search under it need the
    // rules to be open.
    kt::Element* Screen() const { return Ui()->rules.get(); }
    // Both sets of section buttons exist whatever the language is; only their active flags differ.
    // The first test relies on this when it asks for the set of the other language and expects it
    // to be inactive.
    kt::Element* Buttons(bool english) const { return Screen()->FindChild(english ? "ButtonParentEng" : "ButtonParentBM"); }
    // Null while no section is open, which the tests use as their check that the pop-up has
    // closed. A pointer from here must not be kept past an exit, since the next section is to be
    // looked up afresh.
    kt::Element* PopUp() const { return Screen()->FindChild("RulesPopUp"); }
    // Needs an open pop-up, as nothing here checks for null. The tests assert the pop-up or a
    // successful tap first.
    std::string Text() const { return PopUp()->FindDeep("ruleText")->Get<kt::Text>()->Get(); }
    // Returns the parent of the three condition buttons in any section, also where it is inactive,
    // so the caller has to look at its active flag to know whether the buttons are on show.
    kt::Element* ConditionButtons() const { return PopUp()->FindDeep("conditionButtonParent"); }
    bool OpenSection(bool english, const std::string& name) {
        // The result says whether the tap reached the button. It is passed on instead of being
        // checked here, because one test expects the tap to fail while a pop-up lies over the
        // buttons. The 0.3 seconds pass in both cases.
        bool tapped = Tap(Buttons(english)->FindChild(name));
        Advance(0.3);
        return tapped;
    }
    // Scrolls the pop-up's page to its end, where the condition buttons are.
    void ScrollToEnd() {
        auto* view = PopUp()->FindDeep("Viewport")->Get<kt::ScrollView>();
        // Jumps to the largest offset in one call, so no drag has to be simulated. Needed before a
        // condition button is tapped; reading the labels of those buttons works without it.
        view->ScrollTo(view->MaxOffset());
    }
    bool TapExit() {
        // The same button serves each layer: it closes the picture if one is shown, else the
        // pop-up, else the whole rules screen. What a call closes thus depends on the state before
        // it, and a test that wants to leave from a picture has to call this three times.
        bool tapped = Tap(Screen()->FindChild("Exit"));
        Advance(0.1);
        return tapped;
    }
};

}  // namespace

// One app is used for all ten sections of a language, so the test also shows that a pop-up can be
// opened and closed repeatedly without leaving anything of the section before.
TEST(RulesTest, EverySectionShowsItsParagraphsInTheLanguageAndOnlyTheSpacesHaveConditions) {
    for (bool english : {true, false}) {
        RulesOpen app(english);
        ASSERT_TRUE(app.Screen());
        EXPECT_TRUE(app.Buttons(english)->ActiveSelf());
        EXPECT_FALSE(app.Buttons(!english)->ActiveSelf());
        for (const Section& s : kSections) {
            ASSERT_TRUE(app.OpenSection(english, s.name)) << s.name;
            // Only the latest sound is compared, since the list keeps growing with each button
            // pressed in this app.
            EXPECT_EQ(app.Texts("SOUND").back(), "FAQRulesPressed");
            ASSERT_TRUE(app.PopUp()) << s.name;
            // Index 4 is the fifth place among the screen's children. The screen has seven with a
            // pop-up open, so two siblings stay behind it in the order.
            EXPECT_EQ(app.PopUp()->SiblingIndex(), 4);
            std::string expected;
            // Builds the text from the table the way the pop-up should show it. For "0" that is
            // paragraphs 0 and 1, where the second brings the blank line that parts them.
            for (int i = s.first; i < s.end; ++i) expected += english ? kParagraphs[i].eng : kParagraphs[i].bm;
            EXPECT_EQ(app.Text(), expected) << s.name << (english ? " English" : " BM");
            kt::Element* conditions = app.ConditionButtons();
            // Section "6" is the one that describes the spaces, and its paragraphs 9 to 11 are the
            // three conditions that have pictures. For the other nine names the comparison gives
            // false, so the buttons have to be hidden there.
            EXPECT_EQ(conditions->ActiveSelf(), std::string(s.name) == "6") << s.name;
            if (conditions->ActiveSelf()) {
                for (int i = 0; i < 3; ++i) {
                    // Children count from 0 and labels from 1: child 0 reads "Condition 1" in
                    // English and "Situasi 1" in BM.
                    EXPECT_EQ(conditions->Child(i)->GetInChildren<kt::Text>()->Get(),
                              (english ? "Condition " : "Situasi ") + std::to_string(i + 1));
                }
            }
            // The pop-up has to go before the next round, as it would keep the tap from the next
            // section's button.
            ASSERT_TRUE(app.TapExit());
            EXPECT_FALSE(app.PopUp()) << s.name;
        }
        // Checked once per language, after all sections, so a warning from any of them fails here.
        EXPECT_TRUE(app.Texts("WARN").empty());
    }
}

TEST(RulesTest, ThePopUpCoversTheSectionButtons) {
    // English is the default, which is why the helpers below are given true.
    RulesOpen app;
    ASSERT_TRUE(app.OpenSection(true, "5"));
    // Button "27" is still there but lies under the pop-up, so the tap must not reach it.
    EXPECT_FALSE(app.OpenSection(true, "27"));
    // A second pop-up would make eight children. The text check after it shows that the open one
    // was not refilled either: section "5" has a single paragraph, so no joining is needed for the
    // comparison.
    EXPECT_EQ(app.Screen()->ChildCount(), 7);  // one pop-up
    EXPECT_EQ(app.Text(), kParagraphs[5].eng);
}

// Three pictures are opened from one pop-up in turn, then the exit button is pressed twice more to
// leave the pop-up and the screen. Only section "6" can be used, as it alone shows the condition
// buttons.
TEST(RulesTest, EachConditionShowsItsPictureAndBackClosesPictureThenPopUpThenScreen) {
    for (bool english : {true, false}) {
        RulesOpen app(english);
        ASSERT_TRUE(app.OpenSection(english, "6"));
        app.ScrollToEnd();
        // The container is a child of the screen and not of the pop-up. It is switched on and off
        // instead of being created for each picture, so one pointer serves all three rounds.
        kt::Element* container = app.Screen()->FindChild("ConditionContainer");
        // The header's back button, or the close button on the picture itself.
        const char* closers[] = {"Exit", "CloseConditions", "CloseConditions"};
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(closers[i]);
            ASSERT_TRUE(app.Tap(app.ConditionButtons()->Child(i))) << i;
            EXPECT_EQ(app.Texts("SOUND").back(), "FAQRulesPressed");
            EXPECT_TRUE(container->ActiveSelf());
            // The picture's name carries language and number: the second button (i = 1) gives
            // "condition_Eng_2" or "condition_BM_2".
            EXPECT_EQ(container->FindChild("conditionSpr")->Get<kt::Image>()->Picture(),
                      std::string(english ? "condition_Eng_" : "condition_BM_") + std::to_string(i + 1));
            // The first entry is the screen's own exit button, which is not found inside the
            // container, so it needs the helper. The other two rounds use the button within the
            // picture, and need their own 0.1 seconds since they bypass the helper.
            if (i == 0) {
                ASSERT_TRUE(app.TapExit());
            } else {
                ASSERT_TRUE(app.Tap(container->FindChild(closers[i])));
                app.Advance(0.1);
            }
            // Closing has a sound of its own, different from the one that opened the picture, and
            // it is the same for both kinds of close button.
            EXPECT_EQ(app.Texts("SOUND").back(), "nextPreviousPressed");
            EXPECT_FALSE(container->ActiveSelf()) << i;
            // Leaving a picture must take away just that layer. The next round depends on it,
            // because it taps a condition button in the same pop-up, still scrolled to its end.
            EXPECT_TRUE(app.PopUp()) << i;
        }
        ASSERT_TRUE(app.TapExit());
        EXPECT_FALSE(app.PopUp());
        EXPECT_TRUE(app.Screen());
        ASSERT_TRUE(app.TapExit());
        EXPECT_FALSE(app.Ui()->rules);
        // The manager's reference being empty is not enough: the component itself must be gone
        // from the engine, or a closed screen would live on unseen.
        EXPECT_EQ(app.engine.FindObject<Rules>(), nullptr);
    }
}

// The back key closes the innermost layer first, as the back button does,
// and never asks to leave while the rules are open.
TEST(RulesTest, BackClosesTheInnermostLayerFirst) {
    RulesOpen app;
    // Removes the panel from which the rules were opened, so the back key is tested with no
    // OPTIONS beneath. The assertion that follows makes sure that 1.2 seconds were enough for the
    // panel to be gone.
    app.Ui()->CloseInfoPanel();  // as if OPTIONS had closed under the rules
    app.Advance(1.2);
    ASSERT_FALSE(app.Ui()->infoPanel);
    ASSERT_TRUE(app.OpenSection(true, "6"));
    app.Back();
    app.Advance(0.5);
    // Checked after each press: the exit panel has to stay away both while the pop-up takes the
    // key and when the screen itself does.
    EXPECT_FALSE(app.Ui()->exitPanel);
    EXPECT_FALSE(app.PopUp());
    EXPECT_TRUE(app.Ui()->rules);
    app.Back();
    app.Advance(0.5);
    EXPECT_FALSE(app.Ui()->rules);
    EXPECT_FALSE(app.Ui()->exitPanel);
}
