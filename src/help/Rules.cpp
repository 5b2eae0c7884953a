/*
 * Shows the rules as a list of section buttons, a pop-up with one section's text, and a picture
 * for a condition on top of that. BuildRules makes a set of buttons for each language, and Start
 * shows one of the two. A button carries its section's first paragraph in its name and its end in
 * its listener; OpenPopUp joins the paragraphs between them into a fresh copy of the pop-up, and
 * FitPopUp sizes it. The flags popUp and ConditionPopUp record which layers are open, and Exit
 * closes the innermost one.
 */
#include "Rules.h"

#include "../engine/Animator.h"
#include "../engine/Button.h"
#include "../engine/Engine.h"
#include "../engine/Image.h"
#include "../engine/ScrollView.h"
#include "../engine/Text.h"
#include "../engine/TextMetrics.h"
#include "../prefs/PrefsManager.h"
#include "../shell/AudioManager.h"
#include "../shell/Bilingual.h"
#include "../shell/BackCloses.h"
#include "../shell/TemplateKit.h"
#include "NameNumber.h"

using kt::Element;
using kt::RectLayout;
using kt::Vec2;

// A paragraph that starts with two line breaks continues the section of the
// one before it.
const std::array<std::string, 29> Rules::rulesEng = {
    "1. The objective of the game is to buy, sell or rent properties profitably so that players accumulate their wealth. The wealthiest player is called the 'KOTARAN Z9'.",
    "\n\n2. The game can be played by two to six people and is suitable for the young and old.",
    "1. Follow on-screen instructions first and refrain from preparation and distributing money to players like in a usual game of Kotaran.",
    "\n\n2. Player is given a choice to buy a maximum of 2 houses according to the value on the board/title deed player owns before starting the game.",
    "\n\n3. In the first full circle around the board, players DO NOT get any privileges or receive penalties until after they pass the 'START' space. This is known as the Immunity Stage.",
    "When a player throws a double (i.e. same numbers on two dice) player is entitled to a second throw. Player gets privileges or penalties on the space reached before the second throw. If on the second player also gets a double, player is entitled to a third throw but firts gets privileges or penalties on the space reached before the third throw. If on the third throw, player throws a double, player moves the token directly to the 'IN JAIL' space as a penalty and ends player's turn.",
    "1. 'START' space : Every time a player's token either stopover or passes over the 'START' space, player receives cash amount from the bank as shown in the app.",
    "\n\n2. 'DECISION' space : A player takes the top card from the deck of 'DECISION' cards placed on the playing board. After player has read and followed the instructions, he returns the card to the bottom of the deck.",
    "\n\n3. 'A mortgaged property owned by the other player' : A player does NOT pay any rent to the owner and also not allowed to buy any unowned property of the colour group. The property is considered as INACTIVE property.",
    "\n\n4. 'An active property owned by other players (Condition 1: Stopver on land only)' : A player pays the rent by finding out the current price shown in the app according to the total number of the same coloured land owned by the owner.",
    "\n\n5. 'An active land (EXCEPT mortgaged land) owned by other player (Condition 2 : Stopover on land with houses/hotels)' : A player ONLY pays the rent by the number of houses on that particular group.",
    "\n\n6. 'An active land owned by other players (Condition 3 : Stopover on land without houses but another land has houses)' : A player ONLY pays the rent to the total number of the same coloured land owned by the owner.",
    "\n\n7. 'INCOME TAX' or 'ASSESSMENT TAX' or 'ROAD TAX' space : A player pays a fine to the bank.",
    "\n\n8. 'Just Visiting Jail' space : A player receives neither privilege nor penalty. Player moves ahead in the usual manner on player's next turn.",
    "\n\n9. 'No Parking' space : A player pays a fine to the bank.",
    "\n\n10. 'To 'JAIL'' space : A player moves his token direclty to jail.",
    "When a player is 'In Jail', player may get out of it by EITHER:",
    "\n\n1. Pay RM500 and immediately rolll the dice to get out, OR",
    "\n\n2. Roll the dice 3 times consecutively. if in any of the 3 times roll is a double, player gets out immediately by moving his token according to his double-dice roll. If otherwise, he pays RM1000 and moves his token according to the third dice roll.",
    "1. Player may start buying houses/hotels for a land once you owned it (you DO NOT need to own all lands of the same colour before doing so). Player can ONLY buy houses/hotel before rolling the dice on your turn.",
    "\n\n2. Player may buy a hotel after he has owned four houses on a land OR from any number of houses that player has owned so far. The houses owned must be returned to the bank plus payment to buy a hotel. Only one hotel may be put up on a land.",
    "\n\n3. If player stopover on an unowned land, player may buy it or ANY unowned land of the same colour group and also if player’s stopover on his own land, player may buy any unowned land of the same colour group",
    "\n\n4. If a player declines to buy the unowned land at the stopover, the bank must immediately sells it by auction to the highest bidder, bidding price to start at price shown on the app.",
    "1. A player may sell any of his house/ hotel OR mortgage his land to the bank at half of the price as shown in the app.",
    "\n\n2. Once a property is mortgaged, NO RENT can be collected on that property and the owner turns the ‘TITLE DEED’ card faced down indicating that the property has been mortgaged. ",
    "If a player is in shortage of cash, he has to sell his houses/hotels and/or mortgage his land to raise cash.",
    "Game ends when a player is declared bankrupt. Once this happens, all remaining players calculate their NET WORTH by totaling up 'cash in hand' and 'property values' based on printed values on the board/card. Winner is the player with the highest NET WORTH.",
    "1. When an 'X CARD' pops up, the current player opens it and follow its instruction only AFTER player completes any current transaction, OR ",
    "\n\n2. When an 'X CARD' pops up before the current player rolls the dice, player needs to first open it and follow its instruction (Player misses 1 turn if the instruction is going to jail).",
};

// Each paragraph has the same place as in rulesEng, since kSections cuts both tables at the same
// numbers. A paragraph added to one shifts what follows, so the other table, the ranges in
// kSections, the 29 in OpenPopUp and possibly its test for button 6 have to change along.
const std::array<std::string, 29> Rules::rulesBM = {
    "1. Tujuan permainan ini ialah urusniaga jual beli hartanah dan mendapat keuntungan daripadanya sehingga kekayaan para pemain menjadi berlipat ganda. Pemain yang dapat mengumpulkan kekayaan plaing banyak akan digelar 'KOTARAN'.",
    "\n\n2. Permainan ini boleh dimainkan oleh dua hingga enam orang dan sesuai bagi golongan muda dan tua.",
    "1. Pemain perlu mengikut arahan yang terpapar di aplikasi terlebih dahulu tanpa mengagihkan wang kepada pemain-pemain lain.",
    "\n\n2. Pemain diberi pilihan untuk membeli maksimum 2 buahrumah mengikut nilai di papan permainan/ kad 'SURAT HAKMILIK' yang dimilikinya sebelum permainan bermula.",
    "\n\n3. Pemain-pemain perlu melakukan pusingan pertama yang dikenali sebagai PUSINGAN IMMUNITI, di mana setiap pemain tidak akan menerima apa-apa faedah atau penalti sehingga pusingan tersebut selesai.",
    "Apabila seseorang pemain melemparkan dadu dan mendapat angka kembar (iaitu angka yang sama pada kedua-dua dadu) pemain berhak melemparkan dadu untuk kali kedua. Pemain harus menerima faedah atau penalti pada petak yang pemain sampai sebelum lemparan dadu kali kedua. Jikalau pada lemparan kali kedua juga mendapat angka kembar, pemain berhak melempar dadu kali ketiga tetapi harus menerima faedah atau penalti pada petak yang pemain sampai sebelum lemparan dadu kali ketiga. Jikalau pada lemparan kali ketiga juga mendapat angka kembar, pemain harus menggerakkan kepingan mainnya ke petak ‘DALAM PENJARA’ sebagai hukuman dan gilirannya tamat.",
    "1. Petak 'MULA' : Setiap kali seseorang pemain mendarat atas atau melalui petak 'MULA', pemain memperolehi wang sebanyak RM 1,400 dari bank.",
    "\n\n2. Petak 'KEPUTUSAN' : Pemain harus mengambil kad teratas dari himpunan kad-kad 'KEPUTUSAN' yang berada di atas papan permainan. Selepas membaca dan mengikut arahannya. Kad ini harus dipulangkan dan diselitkan di bawah himpunan kad-kad.",
    "\n\n3. Petak 'hartanah pemain yang telah digadaikan' : Pemain tidak perlu membayar sewa kepada tuanpunya dan juga tidak boleh membeli sebarang hartanah dari kelompok warna yang sama.",
    "\n\n4. Petak 'hartanah aktif yang dimiliki oleh pemain lain (Situasi 1 : Berhenti di tanah sahaja)' : Pemain perlu membayar sewa dengan mengetahui harga semasa yang ditunjukkan di dalam aplikasi dan mengikut jumlah tanah yang dimiliki dalam kelompok warna yang sama. ",
    "\n\n5. Petak 'hartanah aktif (KECUALI tanah yang digadaikan) yang dimiliki oleh pemain lain (Situasi 2 : Berhenti di tanah yang memiliki rumah/hotel)' : Pemain HANYA membayar bayaran sewa mengikut bilangan rumah atau bayaran sewa hotel SAHAJA. ",
    "\n\n6. Petak 'hartanah aktif  yang dimiliki oleh pemain lain (Situasi 3 : Berhenti di tanah yang kosong tetapi pemilik memiliki tanah lain yang mempunyai rumah/hotel)' : Pemain membayar sewa mengikut jumlah tanah yang dimiliki dalam kelompok warna yang sama. ",
    "\n\n7. 'CUKAI PENDAPATAN' atau 'CUKAI TAKSIRAN'/ 'CUKAI JALAN' : Pemain harus membayar cukai kepada bank.",
    "\n\n8. Cuma melawat 'PENJARA': Pemain tidak menerima apa-apa faedah atau penalti. Dia menunggu di situ sehingga gilirannya tiba semula.",
    "\n\n9. Dilarang meletak kereta : Pemain harus membayar denda kepada bank.",
    "\n\n10. Masuk 'PENJARA' : Pemain harus menggerakkan kepingan mainannya ke 'PENJARA'.",
    "Dua pilihan untuk keluar dari penjara:",
    "1. Pemain haruslah membayar RM500, melemparkan dadu dna menggerakkan kepingan mainnya mengikut bilangan petak yang ditunjukkan.",
    "\n\n2. Pemain boleh mencuba nasib dengan melemparkan dadu sebanyak tiga kali dan apabila salah satu dari lemparannya menunjukkan angka kembar, pemain boleh meninggalkan penjara tanpa membayar denda dan bergerak keluar mengikut angka tersebut. Akan tetapi, apabila pemain gagal memperolehi sebarang angka kembar dari ketiga-tiga lemparan dadu, pemain harusmembayar denda dua kali ganda iaitu RM1000 dan segera keluar mengikut bilangan petak yang ditunjukkan pada lemparan dadu kali ketiga.",
    "1.Pemain boleh mula membeli rumah/hotel sebaik sahaja memiliki tanah tanpa perlu membeli ketiga-tiga tanah dari kelompok warna yang sama. Pemain hanya boleh membeli rumah/hotel sebelum melemparkan dadu pada giliran pemain tersebut.",
    "\n\n2. Pemain boleh membeli sebuah hotel setelah dia memiliki empat buah rumah pada sebidang tanah atau dari mana-mana bilangan rumah yang dimiliki setakat ini.  Rumah yang dimiliki itu harus diserahkan kepada bank beserta wang untuk membeli hotel. Hanya sebuah hotel boleh didirikan di atas sebidang tanah. ",
    "\n\n3. Sekiranya pemain berhenti di atas tanah yang tidak dimiliki oleh sesiapa, pemain boleh membeli hartanah tersebut atau mana-mana hartanah yang belum dimiliki dari kelompok warna yang sama. Tambahan pula, pemain boleh membeli hartanah yang belum dimiliki dari kelompok warna yang sama sekiranya pemain berhenti di atas hartanah miliknya.",
    "\n\n4. Sekiranya pemain tidak mahu membeli hartanah tersebut, bank harus segera melelongkan hartanah itu kepada pembeli yang sanggup membayar harga yang paling tinggi. Harga lelongan boleh dimulakan pada harga yang ditunjukkan pada aplikasi. ",
    "1. Seorang pemain boleh menjual mana-mana rumah/ hotelnya ATAU menggadai tanah ke bank pada separuh harga seperti yang ditunjukkan dalam aplikasi.",
    "\n\n2.Sebaik sahaja hartanah telah digadaikan, BAYARAN SEWA tidak boleh dikutip dan pemilik perlu menterbalikkan kad ‘SURAT HAKMILIK’ untuk menunjukkan bahawa ianya telah digadaikan.",
    "Apabila pemain kekurangan wang, dia perlu menjual rumah/hotel DAN/ATAU menggadai tanah untuk menambah jumlah wangnya.",
    "Permainan berakhir apabila pemain diisytiharkan muflis. Apabila ini berlaku, semua pemain yang tinggal perlu mengira JUMLAH HARTANAH mereka iaitu ‘wang tunai di tangan’ dan ‘nilai harta’ berdasarkan nilai  dicetak pada papan permainan atau kad ‘SURAT HAKMILIK’. Pemenang adalah pemain yang mempunyai jumlah hartanah yang tertinggi.",
    "1. Apabila 'Kad X' muncul pada giliran pemain semasa, pemain tersebut perlu membukanya dan mengikuti arahan SELEPAS dia pemain menyelesaikan segala TRANSAKSI, ATAU",
    "\n\n2. Apabila 'Kad X' muncul sebelum giliran pemain semasa melemparkan dadu, pemain perlu membukanya dan mengikuti arahan (Pemain terlepas satu giliran jika arahan adalah 'Langsung ke Penjara').",
};
void Rules::Awake() {
    engine().Fill(prefsManager, audioManager);
}

// Both sets of buttons have been built by now, and only the one in the chosen language stays on.
// The choice is made here, while OpenPopUp reads the language each time a section is opened.
void Rules::Start() {
    const bool english = prefsManager->english;
    if (ButtonParentEng) ButtonParentEng->SetActive(english);
    if (ButtonParentBM) ButtonParentBM->SetActive(!english);
}

// `_end` is the paragraph after the section's last, counted from 0; the first comes from the name
// of the tapped button. With the button named 2 and an end of 5, paragraphs 2, 3 and 4 are shown.
void Rules::OpenPopUp(int _end) {
    if (!popUp) {
        Element* button = engine().currentSelection.get();
        Element* copy = button ? engine().Instantiate(rulesPopPrefab, element) : nullptr;
        if (!copy) return;
        audioManager->FaqRulesPressed();
        // Before this the condition container is child 4 and the Exit button child 5; the copy
        // takes 4 and moves them to 5 and 6, so both stay above it. The number follows the order
        // of building in BuildRules and has to change if a child is added before them.
        copy->SetSiblingIndex(4);
        rulesPopObject = copy;
        // Child 0 is the Card of BuildRulesPopUp; the text sits deeper, in its scrolled page, and
        // is found by name. The condition buttons' group is the first child of the text, so
        // anything added to the text has to come after it.
        Element* label = copy->Child(0) ? copy->Child(0)->FindDeep("ruleText") : nullptr;
        ruleText = label ? label->Get<kt::Text>() : nullptr;
        conditionButtonParent = label ? label->Child(0) : nullptr;
        if (!ruleText) return;
        const bool english = prefsManager->english;
        // The pop-up's heading repeats the caption of the section's button.
        Element* caption = button->FindDeep("Label");
        Element* heading = copy->FindDeep("Heading");
        if (caption && heading && caption->Get<kt::Text>() && heading->Get<kt::Text>())
            heading->Get<kt::Text>()->Set(caption->Get<kt::Text>()->Get());
        std::string text;
        const int start = NameNumber(button);
        // A negative number from the name starts the text at the first paragraph, and the bound of
        // 29 keeps too large an end inside the tables.
        for (int i = start < 0 ? 0 : start; i < _end && i < 29; ++i) text += english ? rulesEng[i] : rulesBM[i];
        ruleText->Set(text);
        // Only the section on the board's spaces speaks of the three conditions, in the paragraphs
        // at 9 to 11. It is known by its name, which is its first paragraph in kSections.
        if (button->name == "6" && conditionButtonParent) {
            // The captions and listeners are added here because the template leaves them out: it
            // has no Rules to call. Each opening works on a new copy, so no button gathers a
            // second listener.
            for (int i = 0; i < 3; ++i) {
                Element* child = conditionButtonParent->Child(i);
                if (!child) continue;
                if (auto* name = child->GetInChildren<kt::Text>())
                    name->Set((english ? "Condition " : "Situasi ") + std::to_string(i + 1));
                if (auto* tap = child->Get<kt::Button>()) tap->AddListener([this] { ShowConditions(); });
            }
            // Has to come before FitPopUp, which adds room for the buttons only if their group is
            // on.
            conditionButtonParent->SetActive(true);
        }
        FitPopUp();
    }
    popUp = !popUp;
}

// Serves the three condition buttons; the tapped one's name, 0 to 2, is the index of its picture.
// Other numbers are turned away before the picture arrays are read.
void Rules::ShowConditions() {
    Element* button = engine().currentSelection.get();
    const int i = button ? NameNumber(button) : -1;
    if (i < 0 || i > 2) return;
    audioManager->FaqRulesPressed();
    if (conditionSpr) conditionSpr->SetPicture(prefsManager->english ? conditionSprEng[i] : conditionSprBM[i]);
    ConditionPopUp = !ConditionPopUp;
    if (ConditionContainer) ConditionContainer->SetActive(true);
}

// Closes one layer a call, from the inside out. With a condition picture over a section's text,
// the first call hides the picture, the second removes the pop-up and the third destroys the
// screen. The button in the corner and the back handler both come here.
void Rules::Exit() {
    audioManager->NextPreviousPressed();
    if (ConditionPopUp) {
        ConditionPopUp = false;
        // Hidden and not destroyed, because BuildRules made it once and ShowConditions uses it
        // again; the pop-up below is destroyed, since OpenPopUp makes a new copy for each section.
        if (ConditionContainer) ConditionContainer->SetActive(false);
    } else if (!popUp) {
        engine().Destroy(element);
    } else {
        popUp = false;
        if (rulesPopObject) engine().Destroy(rulesPopObject.get());
    }
}

void Rules::FitPopUp() {
    Element* label = ruleText->element;
    Element* page = label->Parent();
    // The copy and its text are new, and the width read next comes from the layout, so the layout
    // has to be brought up to date first.
    engine().UpdateLayout();
    // Back from the screen's scale to the label's own units, the ones SetSize takes: 531 wide on
    // the screen at a scale of 0.5 is 1062 here. A scale of zero or less counts as 1, which avoids
    // a division by zero.
    const float width = label->WorldRect().w / (label->WorldScale().x > 0 ? label->WorldScale().x : 1);
    float height = kt::TextHeight(*ruleText, width);
    // The buttons stand on the text box's lower edge, so the box grows by their height and a gap:
    // 160 + 40 = 200. The text starts at the top and so stays clear of them.
    if (conditionButtonParent && conditionButtonParent->ActiveSelf())
        height += conditionButtonParent->Layout().size.y + 40;
    label->SetSize(Vec2(label->Layout().size.x, height));
    if (!page) return;
    // The text box begins 20 below the page's top, and the same is left under it: a box of 1000
    // gives a page of 1040.
    page->SetSize(Vec2(page->Layout().size.x, height + 2 * label->Layout().position.y));
    if (Element* viewport = page->Parent())
        if (auto* view = viewport->Get<kt::ScrollView>()) view->ScrollTo(0);
}

namespace {

constexpr float kHeaderHeight = 240;

// What one button opens. `first` is text because it becomes the button's name, from which
// OpenPopUp reads the number back; `end` is one past the last paragraph. In the table each end is
// the next entry's first, from 0 up to 29, so that each paragraph is shown in one section and no
// other.
struct Section {
    const char* first;
    int end;
    const char* eng;
    const char* bm;
};

// The ten sections by first paragraph and end, with what each is about.
const Section kSections[] = {
    {"0", 2, "The aim of the game", "Tujuan permainan"},
    {"2", 5, "Before you start", "Sebelum bermula"},
    {"5", 6, "Throwing a double", "Mendapat angka kembar"},
    {"6", 16, "The spaces of the board", "Petak-petak papan permainan"},
    {"16", 19, "Getting out of jail", "Keluar dari penjara"},
    {"19", 23, "Buying land, houses and hotels", "Membeli tanah, rumah dan hotel"},
    {"23", 25, "Selling and mortgaging", "Menjual dan menggadai"},
    {"25", 26, "Short of cash", "Kekurangan wang"},
    {"26", 27, "The end of the game", "Tamat permainan"},
    {"27", 29, "X cards", "Kad X"},
};

// Everything below the header bar.
RectLayout BelowHeader(float inset = 0) {
    RectLayout r = RectLayout::Fill(inset);
    // Shorter by the header at the same centre, then moved down by half of it: with a height of
    // 2000 and no inset, that is 1760, from 240 down to 2000. An inset stays on all sides.
    r.size.y -= kHeaderHeight;
    r.position = Vec2(0, kHeaderHeight / 2);
    return r;
}

// The title lies over the header bar but belongs to the set, so that Start switches it together
// with the buttons.
void BuildSectionButtons(Rules* rules, Element* parent, bool english) {
    AddLabel(parent, "Title", RectLayout::At(621, kHeaderHeight / 2, 800, 110), english ? "RULES" : "PERATURAN", 68,
             palette::white, true);
    AddLabel(parent, "Hint", RectLayout::At(621, kHeaderHeight + 70, 1100, 70),
             english ? "Tap a section to read it" : "Tekan satu bahagian untuk membacanya", 44, palette::ink);
    // Middle of the first row, 440. Rows are 160 high and 175 apart, which leaves 15 between them;
    // the tenth has its middle at 440 + 9 * 175 = 2015 and ends at 2095.
    float y = kHeaderHeight + 200;
    int number = 1;
    for (const Section& s : kSections) {
        // Named by the section's first paragraph, which OpenPopUp reads; the number on the badge
        // only counts the sections. The fourth button shows 4 and is named 6.
        Element* row = AddBox(parent, s.first, RectLayout::At(621, y, 1100, 160), palette::white, 30)->element;
        kt::Image* badge = AddBox(row, "Badge", RectLayout::At(85, 80, 100, 100), palette::teal, 50);
        badge->raycastTarget = false;
        AddLabel(badge->element, "Number", RectLayout::Fill(), std::to_string(number++), 50, palette::white, true);
        AddLabel(row, "Label", RectLayout::At(590, 80, 820, 120), english ? s.eng : s.bm, 50, palette::navy, true,
                 kt::TextAlign::Left);
        AddPicture(row, "Chevron", RectLayout::At(1040, 80, 60, 60), "icon_next", palette::navy)->raycastTarget = false;
        const int end = s.end;
        row->Add<kt::Button>()->Bind([rules, end] { rules->OpenPopUp(end); });
        y += 175;
    }
}

}  // namespace

void BuildRules(Element* root) {
    root->SetLayout(RectLayout::Fill());
    auto* rules = root->Add<Rules>();
    // The innermost layer goes first, as the back button's.
    CloseOnBack(root, [rules] { rules->Exit(); });
    // Children 0 to 3; the pop-up goes in at 4, below the condition picture
    // and the back button.
    Bleeding(AddBox(root, "Background", RectLayout::Fill(), palette::cream));
    Element* bar = Bleeding(AddBox(root, "Header", RectLayout::At(621, kHeaderHeight / 2, 1242, kHeaderHeight), palette::navy),
                            kt::Image::Left | kt::Image::Top | kt::Image::Right)
                       ->element;
    AddPicture(bar, "Icon", RectLayout::At(1132, kHeaderHeight / 2, 110, 110), "icon_rules", palette::gold)
        ->raycastTarget = false;
    Element* eng = AddGroup(root, "ButtonParentEng", RectLayout::Fill());
    BuildSectionButtons(rules, eng, true);
    Element* bm = AddGroup(root, "ButtonParentBM", RectLayout::Fill());
    BuildSectionButtons(rules, bm, false);
    rules->ButtonParentEng = eng;
    rules->ButtonParentBM = bm;

    // Begins below the header, so that the Exit button in the bar can be reached while a picture
    // is shown.
    Element* container = AddBox(root, "ConditionContainer", BelowHeader(), kt::Color32(12, 18, 40, 235))->element;
    rules->conditionSpr = AddPicture(container, "conditionSpr", RectLayout::At(621, 960, 1160, 1438), "");
    container->SetActive(false);
    rules->ConditionContainer = container;

    SetSpokenName(AddIconButton(root, "Exit", RectLayout::At(110, kHeaderHeight / 2, 160, 160), "icon_back",
                                palette::red, [rules] { rules->Exit(); })
                      ->element,
                  TextId::BackSpoken);
}

// The template that OpenPopUp copies and fills. The two are tied by names and places: Card as the
// first child, Heading and ruleText inside it, the condition group as the text's first child and
// its three buttons in order. Moving or renaming one of these means changing OpenPopUp with it.
void BuildRulesPopUp(Element* root) {
    root->SetLayout(BelowHeader());
    // Opaque, so that no section button can be tapped under it.
    root->Add<kt::Image>("", palette::cream);
    Element* card = AddBox(root, "Card", RectLayout::Fill(30), palette::white, 36)->element;
    AddLabel(card, "Heading", RectLayout::At(591, 90, 1000, 110), "", 56, palette::navy, true);
    AddBox(card, "Accent", RectLayout::At(591, 160, 120, 10), palette::gold, 5)->raycastTarget = false;

    RectLayout area = RectLayout::Fill();
    // The 230 off the height takes 115 from each end, and moving down by 95 leaves 210 above,
    // clear of the gold line at 160, and 20 below. Across, the 40 off the width and the move left
    // by 20 leave all 40 on the right.
    area.size = Vec2(-40, -230);
    area.position = Vec2(-20, 95);
    Element* page = AddScrollArea(card, area, "Page").content;
    RectLayout textArea = page->Layout();
    textArea.size = Vec2(-80, 0);
    // The box has no height yet: FitPopUp sets it from the text. The 20 from the page's top is
    // also what FitPopUp doubles for the page's margins.
    textArea.position = Vec2(0, 20);
    kt::Text* text = AddLabel(page, "ruleText", textArea, "", 44, palette::ink, false, kt::TextAlign::TopLeft);
    text->SetLineSpacing(1.1f);

    RectLayout bottom;
    // Both anchors lie on the text box's lower edge and the pivot is the group's own lower edge,
    // so the group stays at the bottom when FitPopUp changes the height.
    bottom.anchorMin = Vec2(0, 1);
    bottom.anchorMax = Vec2(1, 1);
    bottom.pivot = Vec2(0.5f, 1);
    bottom.size = Vec2(0, 160);
    Element* buttons = AddGroup(text->element, "conditionButtonParent", bottom);
    for (int i = 0; i < 3; ++i) {
        // The middles are at 165, 531 and 897; 330 wide and 366 apart, the buttons have gaps of 36
        // and end at 1062. The caption and the listener are left empty for OpenPopUp, and the name
        // is the index ShowConditions reads.
        kt::Button* condition = AddTextButton(buttons, std::to_string(i), RectLayout::At(165 + i * 366.0f, 80, 330, 160),
                                              "", palette::teal, palette::white, nullptr);
        condition->element->GetInChildren<kt::Text>()->SetSize(54);  // one line, on a finger-high button
    }
    buttons->SetActive(false);

    auto* anim = root->Add<kt::Animator>();
    // Only the card fades in; the plain ground on the root is opaque from the start and covers the
    // list at once.
    anim->AddClip("Open", 0.25f).AddTrack("Card", kt::Prop::Opacity, {{0, 0}, {0.2f, 1}});
    anim->defaultClip = "Open";
}
