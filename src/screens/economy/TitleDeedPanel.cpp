/*
 * Fills an opened title-deed panel from the slots in objectToLoad: the first slot's deed supplies
 * the figures and colours, and all the slots supply the title. Start takes that shared list,
 * scales the printed figures by the current condition's multiplier, writes the names and short
 * forms the calculator reads, then puts the captions in the language in force. Taps and the timer
 * don't close the panel themselves; they emit news through WheelSide's deedPanels. Awake must have
 * found the components before Start uses them.
 */
#include "TitleDeedPanel.h"

#include <string_view>

#include "../calculators/MortgageCalculator.h"
#include "../../engine/Button.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Image.h"
#include "../../engine/Text.h"
#include "../prefs/PrefsManager.h"
#include "../kit/AudioManager.h"
#include "../kit/Bilingual.h"
#include "../shell/UIManager.h"
#include "EconManager.h"
#include "../kit/EditionCatalog.h"
#include "GameScreenHost.h"
#include "WheelSide.h"
#include "../../game/TitleDeedLands.h"

using namespace kt;

namespace {

constexpr size_t kRentCaption = 3;  // of the land's captions, the rent's heads a special card's table too

}  // namespace

// Each list of eight holds four English entries, then the same four cards in BM, so card j in
// language L is entry 4 * L + j: with L 1 and j 2, entry 6, K. SAWIT.
const std::array<const char*, 8> TitleDeedPanel::shortNamePlant = {"RUBBER", "COCONUT", "OIL PALM", "PINEAPPLE",
                                                              "GETAH",  "KELAPA",  "K. SAWIT", "NENAS"};
const std::array<const char*, 8> TitleDeedPanel::shortNameIndus = {"AUTO", "BIOTECH", "PHARMA", "TELECOM",
                                                              "AUTO", "BIOTEK",  "FARMA",  "TELEKOM"};
// Two cards per language, so the index is 2 * L + j: with L 1 and j 1, entry 3, ELEKTRIK.
const std::array<const char*, 4> TitleDeedPanel::shortNameUtil = {"WATER", "ELECTRICITY", "AIR", "ELEKTRIK"};
// Parks and transport hubs have one list for both languages, indexed by j alone; 4 * L + j would
// run past the end in BM.
const std::array<const char*, 4> TitleDeedPanel::shortNamePark = {"NATIONAL", "MANGROVE", "MARINE", "GEOPARK"};
const std::array<const char*, 4> TitleDeedPanel::shortNameTransport = {"TBS", "PUDU-S", "KLIA", "KL-S"};
const std::array<const char*, 8> TitleDeedPanel::shortNameEntry = {"FERRY", "HARBOUR",   "BRIDGE",   "AIRPORT",
                                                              "FERI",  "PELABUHAN", "JAMBATAN", "L. TERBANG"};
// Indexed by cardIndex - 1 and used for Classic, Pocket and Grand. MatchNames overwrites entries
// 22 to 27 for these editions.
const std::array<const char*, 28> TitleDeedPanel::shortFormClsPktGrd = {
    "KGR", "B.P.", "SBU", "BTWH", "TPG", "SDKN", "T.I.", "S.A.", "KLG", "K.T.", "K.K.", "KCG", "SRBN", "A.S.",
    "KTN", "K.B.", "P.J.", "B.M.", "J.B.", "IPH",  "GTN", "K.L.", "",     "",     "",    "",     "",     ""};
// Entries 24 to 27 here and in the Metro table are final: MatchNames replaces just 22 and 23 for
// those two editions.
const std::array<const char*, 28> TitleDeedPanel::shortFormSS = {
    "T.A.", "P.M.", "G.J.", "G.L.", "B.L.", "B.T.", "P.B.", "G.S.", "P.C.B.", "T.J.", "P.T.",  "K.P.",  "C.H.", "F.H.",
    "P.C.", "P.DR.", "P.P.", "P.D.", "B.F.", "P.L.", "B.B.", "G.H.", "",       "",     "N.P.", "MG.P.", "MR.P.", "GPK"};
const std::array<const char*, 28> TitleDeedPanel::shortFormMetro = {
    "J.B.C.", "J.Z.", "L.S.B.", "J.K.",  "J.K.B.", "J.H.K.", "J.P.", "J.R.",   "J.T.A.R.", "J.IB.", "J.PG.", "J.T.R.",
    "J.DS.",  "L.B.J.", "J.DM.", "J.B.P.", "J.A.",  "J.B.B.", "J.PK.", "J.T.I.", "J.PL.",  "J.IS.", "",     "",
    "TBS",    "PUDU",   "KLIA",  "KLS"};
// Entries 24 to 27 are always replaced at set-up by the gateways' short forms.
const std::array<const char*, 28> TitleDeedPanel::shortFormIsle = {
    "CRT", "L.CB.", "L.Q.", "J.M.K.K.", "L.CN.", "L.L.", "L.F.", "G.D.", "S.K.", "L.B.", "A.H.", "T.T.", "T.B.", "B.F.",
    "P.R.E.", "P.W.", "EPN", "J.W.",  "J.H.",  "J.S.A.S.", "L.P.", "J.P.", "",     "",     "FER",  "HAR",  "BRI",  "AIR"};
const std::array<const char*, 4> TitleDeedPanel::shortFormUtil = {"WTR", "ELC", "AIR", "ELK"};
const std::array<const char*, 8> TitleDeedPanel::shortFormPlant = {"RBR", "CCN", "O.P.", "PAP", "GTH", "KLP", "K.S.", "NNS"};
const std::array<const char*, 8> TitleDeedPanel::shortFormIndus = {"AUTO", "BIO", "PHA", "TEL", "AUTO", "BIO", "FAR", "TEL"};
const std::array<const char*, 8> TitleDeedPanel::shortFormEntry = {"FER", "HAR", "BRI", "AIR", "FER", "PEL", "JAM", "LAP"};

namespace {

struct ShortNameEntry {
    std::string_view townName;
    std::string_view shortName;
};

// Matched on the whole name, so an entry works only while its spelling equals the deed's townName;
// other names pass through ShortName unchanged.
constexpr ShortNameEntry kShortNames[] = {
    {"JALAN BUKIT BINTANG", "J. BUKIT BINTANG"},
    {"JESSELTON HEIGHTS", "JESSELTON HGTS"},
    {"JALAN KEBUN BUNGA", "J. KEBUN BUNGA"},
    {"JALAN BATU CAVES", "J. BATU CAVES"},
    {"JALAN SULTAN AHMAD SHAH", "J.S. AHMAD SHAH"},
    {"JALAN WATERFALL", "J. WATERFALL"},
    {"LEBUHRAYA BUKIT JALIL", "L. BUKIT JALIL"},
    {"JALAN TUN ISMAIL", "J. TUN ISMAIL"},
    {"KUALA TERENGGANU", "K. TERENGGANU"},
    {"JALAN MASJID KAPITAN KELING", "J. MASJID KAPITAN KELING"},
    {"GENTING HIGHLANDS", "GENTING HLS"},
    {"PANTAI CINTA BERAHI", "P. CINTA BERAHI"},
    {"JALAN HANG KASTURI", "J. HANG KASTURI"},
    {"JALAN TUN RAZAK", "J. TUN RAZAK"},
    {"JALAN BUKIT PUTRA", "J. BUKIT PUTRA"},
    {"PERSIARAAN RAJA EDWARD", "P. RAJA EDWARD"},
    {"CAMERON HIGHLANDS", "CAMERON HLS"},
    {"GUNUNG SANTUBONG", "G. SANTUBONG"},
    {"JALAN DAMANSARA", "J. DAMANSARA"},
    {"JALAN TUANKU ABDUL RAHMAN", "JALAN T.A.R."},
    {"LEBUHRAYA SUNGAI BESI", "L. SUNGAI BESI"},
};

// The position is the kind number, which MatchLanguage also uses as an index into the deed texts,
// so the order here must match theirs.
constexpr std::string_view kKindNames[] = {"Utility", "Plantations", "Industries", "Parks", "TransportHub", "EntryPoint"};

// Edition numbers of the six editions.
enum EditionIndex { Classic = 0, Grand = 1, Pocket = 2, Seaside = 3, Metro = 4, Isle = 5 };

}  // namespace

std::string TitleDeedPanel::ShortName(const std::string& townName) {
    for (const auto& entry : kShortNames)
        if (entry.townName == townName) return std::string(entry.shortName);
    return townName;
}

// Compares the element's template name with each kind in turn. The bound of 6 has to follow the
// size of kKindNames.
int TitleDeedPanel::Kind() const {
    for (int k = 0; k < 6; ++k)
        if (element->templateName == kKindNames[k]) return k;
    return -1;
}

void TitleDeedPanel::Awake() {
    engine().Fill(econCond, editionCatalog, uiManager, wheelSide, audioManager, prefsManager);
    // A child without a Text keeps its place as a null, since the index in this list is also the
    // caption's index in DeedStand.
    switchableText.clear();
    if (placeHolderParent)
        for (int i = 0; i < placeHolderParent->ChildCount(); ++i)
            switchableText.push_back(placeHolderParent->Child(i)->Get<Text>());
    Invoke("AutoHide", kAutoHideDelay, [this] { AutoHide(); });
}

// The order matters. AddLoad reads the list pointer set first, and MatchNumbers scales what
// AddLoad stored. MatchLanguage comes after MatchValues because both write the title: on a special
// card the caption of its kind must replace the town names that MatchNames put there.
void TitleDeedPanel::Start() {
    objectToLoadList = &uiManager->objectToLoad;
    if (infoButton)
        if (auto* button = infoButton->Get<Button>()) {
            // The listener captures the news object rather than the panel, so it relies on
            // WheelSide outliving the button, not on this controller.
            DeedPanelNews* news = &wheelSide->deedPanels;
            button->AddListener([news] { news->infoTapped.Emit({}); });
        }
    AddLoad();
    // Listeners hear this when the printed figures are loaded but before they are scaled and
    // shown.
    wheelSide->deedPanels.deedStarted.Emit({});
    MatchValues();
    MatchLanguage();
    // A deed opened in the middle of a calculation shows the calculator area at once. The captions
    // go first, as they reset the total to 0, and the calculator is asked about its running state
    // last.
    if (wheelSide->host->Calculating()) {
        CheckLanguageCalculator();
        if (transactionParent) transactionParent->SetActive(true);
        mortCalc->CheckOngoingCalc();
    }
}

void TitleDeedPanel::AddLoad() {
    // An empty list leaves the printed figures at their defaults. MatchValues makes the same test,
    // which guards the front() calls in MatchColors and MatchNames.
    if (objectToLoadList->empty()) return;
    printed = TitleDeedFigures::Printed(editionCatalog->LoadList[objectToLoadList->front()]);
}

void TitleDeedPanel::MatchValues() {
    if (objectToLoadList->empty()) return;
    MatchColors();
    MatchNames();
    MatchNumbers();
}

// Position in colorChangeList decides the colour: the first image gets a fainter land colour, the
// last the condition's text colour, those between the plain land colour. A null entry is skipped
// but still counts as a position. With a single entry the first rule wins.
void TitleDeedPanel::MatchColors() {
    const TitleDeedLands& first = editionCatalog->LoadList[objectToLoadList->front()];
    landColor = first.tdColor;
    textColor = ToColor32(first.textColor);
    const Color32 c = econCond->conditions[econCond->currentCondition].textColor;
    const size_t n = colorChangeList.size();
    for (size_t i = 0; i < n; ++i) {
        if (!colorChangeList[i]) continue;
        if (i == 0) {
            Color32 tint = landColor;
            // An opaque colour goes from 255 to 105. The land colour needs an alpha of at least
            // 150, since the cast wraps below that: 100 would become 206.
            tint.a = static_cast<uint8_t>(tint.a - 150);
            colorChangeList[i]->SetColor(tint);
        } else if (i + 1 == n) {
            colorChangeList[i]->SetColor(c);
        } else {
            colorChangeList[i]->SetColor(landColor);
        }
    }
    for (Text* label : switchTextColor)
        if (label) label->SetColor(c);
}

// Appends to townNameList and townIndexList without clearing them, so it is meant to run once per
// panel; a second run would double the entries. The caller must have checked that objectToLoadList
// isn't empty.
void TitleDeedPanel::MatchNames() {
    const bool land = IsLandPanel();
    const auto& deeds = editionCatalog->LoadList;
    std::string title;
    for (size_t i = 0; i < objectToLoadList->size(); ++i) {
        if (i > 0) title += " \u2022 ";
        title += deeds[(*objectToLoadList)[i]].townName;
        if (townNames) townNames->Set(title);
        engine().Log(title + " 469");
    }
    if (townNames) townNames->Set(title);
    if (land)
        for (int slot : *objectToLoadList) {
            // Name and card index are pushed together, so position n in both lists means the same
            // land.
            townNameList.push_back(ShortName(deeds[slot].townName));
            townIndexList.push_back(deeds[slot].cardIndex);
        }
    engine().Log(title + " 479");

    const int version = prefsManager->kotaranVersion;
    const std::array<const char*, 28>* table = &shortFormClsPktGrd;
    if (version == Seaside) table = &shortFormSS;
    if (version == Metro) table = &shortFormMetro;
    if (version == Isle) table = &shortFormIsle;
    // The calculator's short form of every card of the edition, by cardIndex - 1.
    std::vector<std::string>& shortForms = mortCalc->shortForms;
    // Copies all 28 entries into the calculator's own list, which makes the writes to 22 to 27
    // below valid and leaves the shared tables untouched.
    shortForms.assign(table->begin(), table->end());
    const int L = static_cast<int>(LanguageInForce(engine()));  // the first half of each list is English
    const int kind = Kind();
    // The short forms of the special cards are refreshed whichever deed is open, as the calculator
    // covers the whole edition; the longer names are added just when this panel is of that kind.
    // In Classic with L 1 and j 3, shortForms[27] becomes NNS, the card with cardIndex 28.
    for (int j = 0; j < 4; ++j) {
        switch (version) {
            case Classic:
            case Pocket:
                if (kind == 1) townNameList.push_back(shortNamePlant[4 * L + j]);
                shortForms[24 + j] = shortFormPlant[4 * L + j];
                break;
            case Grand:
                if (kind == 2) townNameList.push_back(shortNameIndus[4 * L + j]);
                shortForms[24 + j] = shortFormIndus[4 * L + j];
                break;
            case Isle:
                if (kind == 5) townNameList.push_back(shortNameEntry[4 * L + j]);
                shortForms[24 + j] = shortFormEntry[4 * L + j];
                break;
            case Seaside:
                if (kind == 3) townNameList.push_back(shortNamePark[j]);
                break;
            case Metro:
                if (kind == 4) townNameList.push_back(shortNameTransport[j]);
                break;
            default:
                break;
        }
        if (version == Classic) engine().Log(std::to_string(shortForms.size()));
    }
    // The two utilities take entries 22 and 23 in each edition, so they stand outside the switch.
    for (int j = 0; j < 2; ++j) {
        if (kind == 0) townNameList.push_back(shortNameUtil[2 * L + j]);
        shortForms[22 + j] = shortFormUtil[2 * L + j];
    }
    std::string list = "Checking the list";
    for (const auto& entry : shortForms) list += "\n" + entry;
    engine().Log(list);
    engine().Log("TownNameList Count at PrefabLoad: " + std::to_string(townNameList.size()));
    // Special names were added in the fixed order of their lists, so these indices pair with them
    // only if objectToLoadList holds the group in that same order.
    if (!land)
        for (int slot : *objectToLoadList) townIndexList.push_back(deeds[slot].cardIndex);
    if (townNames) townNames->SetColor(deeds[objectToLoadList->front()].textColor);
}

// Scales from the printed figures each time, not from the last result, so a repeated call doesn't
// compound the multiplier. Labels are looked up by the Figure number, and a missing one is
// skipped.
void TitleDeedPanel::MatchNumbers() {
    figures = printed.Scaled(econCond->conditions[econCond->currentCondition].mortgageMult);
    for (int k = 0; k < TitleDeedFigures::kCount; ++k)
        if (Text* label = valueLabels[k]) label->Set(std::to_string(figures.Value(static_cast<TitleDeedFigures::Figure>(k))));
}

// Land panels take their captions by position from DeedStand; special cards take a title and
// header by kind and share just the rent caption. Loan captions are common to both. The loops stop
// at the shorter of labels and texts.
void TitleDeedPanel::MatchLanguage() {
    const int kind = Kind();
    for (size_t i = 0; i < loanCaptions.size() && i < TextCount(TextId::DeedLoan); ++i)
        if (loanCaptions[i]) ShowText(loanCaptions[i]->element, TextId::DeedLoan, i);
    if (kind < 0) {
        for (size_t i = 0; i < switchableText.size() && i < TextCount(TextId::DeedStand); ++i)
            if (switchableText[i]) ShowText(switchableText[i]->element, TextId::DeedStand, i);
        engine().Log((townNames ? townNames->Get() : std::string()) + " 451");
        return;
    }
    // Utilities and plantations have no subtitle text, so the index starts at kind 2: an
    // EntryPoint card, kind 5, reads entry 3.
    if (kind >= 2 && townNames)
        if (Element* sub = townNames->element->Child(0))
            if (sub->Get<Text>()) ShowText(sub, TextId::DeedSubtitle, static_cast<size_t>(kind - 2));
    if (townNames) ShowText(townNames->element, TextId::DeedTownNames, static_cast<size_t>(kind));
    if (switchableText.size() > 0 && switchableText[0])
        ShowText(switchableText[0]->element, TextId::DeedHeader, static_cast<size_t>(kind));
    if (switchableText.size() > 1 && switchableText[1]) ShowText(switchableText[1]->element, TextId::DeedStand, kRentCaption);
    engine().Log((townNames ? townNames->Get() : std::string()) + " 451");
}

// Entry 1 of CalcPanel labels the removal dialog, and the calculator's captions start at entry 2,
// hence the offset.
void TitleDeedPanel::CheckLanguageCalculator() {
    if (Element* dialog = wheelSide->host->RemovalDialog())
        if (Element* bar = dialog->Child(0))
            if (Element* labelElement = bar->Child(0))
                if (labelElement->Get<Text>()) ShowText(labelElement, TextId::CalcPanel, 1);
    // The last caption is the total, which shows the running amount once there is one.
    for (size_t i = 0; i < calcLangTexts.size() && i + 2 < TextCount(TextId::CalcPanel); ++i)
        if (calcLangTexts[i]) {
            // True for the last entry of CalcPanel: with 10 texts, i 7 would be entry 9. It is
            // filled with 0 as a starting amount.
            if (i + 3 == TextCount(TextId::CalcPanel))
                ShowFilled(calcLangTexts[i]->element, TextId::CalcTotal, "0");
            else
                ShowText(calcLangTexts[i]->element, TextId::CalcPanel, i + 2);
        }
}

// The news is emitted only if no calculation is running, so a second tap doesn't announce it
// again, though the captions and the area are refreshed on every tap.
void TitleDeedPanel::TogglePressed() {
    audioManager->NextPreviousPressed();
    // As the calculator button does: the banner's condition, the X-card clock and the guide follow.
    if (!wheelSide->host->Calculating()) wheelSide->deedPanels.calculationTapped.Emit({});
    CheckLanguageCalculator();
    // The texts above end with a total of 0: a second tap must not hide the running total.
    if (mortCalc) mortCalc->ShowTotal();
    if (transactionParent) transactionParent->SetActive(true);
    if (Element* news = wheelSide->newsUpdate.get()) news->SetAsFirstSibling();
}

void TitleDeedPanel::ExitPressed() {
    audioManager->NextPreviousPressed();
    wheelSide->deedPanels.exitAsked.Emit({});
}

// Started by the timer set in Awake. While a calculation is running it does nothing, so the deed
// isn't taken away from under the calculator.
void TitleDeedPanel::AutoHide() {
    if (!wheelSide->host->Calculating()) wheelSide->deedPanels.exitAsked.Emit({});
}
