/*
 * Keeps the printed cards in both languages, turns each into a JSON line and writes the lines out
 * as one text, which is then read back and compared. AddToList fills SaveList from the deck and
 * calls SaveToJson, which writes whatever SaveList holds at that moment. The lines are logged and
 * kept in contentAry only once the comparison has succeeded.
 */
#include "DCJsonSave.h"

#include "../../base/Assert.h"
#include "../../engine/Engine.h"
#include "../../base/Json.h"

// The amounts are part of the sentences, so a changed amount has to be changed in both languages.
// The number of entries must match kCardCount in DCJsonLoad, which refuses a text of any other
// length. Taking an entry out without lowering the array size still compiles and leaves a blank
// card with index 0 at the end.
const std::array<SaveDC, 27> DCJsonSave::deck = {{
    {1, "Go forward 3 spaces", "Kehadapan 3 petak", true},
    {2, "You made a profit of RM350 from foreign money exchange",
     "Anda menerima keuntungan RM350 bagi pertukaran wang asing", true},
    {3, "Go backward 3 spaces", "Kebelakang 3 petak", false},
    {4, "Pay RM400 for travelling expenses", "Bayar RM400 bagi perbelanjaan perjalanan", false},
    {5, "Pay RM800 for legal fees", "Bayar RM800 bagi yuran guaman", false},
    {6, "Go backward 13 spaces", "Kebelakang 13 petak", false},
    {7, "From sale of goods stock you receive RM700", "Daripada penjualan stock barangan, anda menerima RM700", true},
    {8, "Year-end bonus, receive RM350", "Bonus tahunan, terima RM350", true},
    {9, "Go forward 3 spaces", "Kehadapan 3 petak", true},
    {10, "Refinancing of building loan, collect RM700", "Pembiayaan semula pinjaman bangunan, terima RM700", true},
    {11, "Go straight to jail", "Langsung masuk penjara", false},
    {12, "Pay RM800 for staff salary", "Bayar RM800 untuk gaji pekerja", false},
    {13, "Pay RM800 for auditor fees", "Bayar RM800 untuk yuran juruaudit", false},
    {14, "Go straight to jail", "Langsung masuk penjara", false},
    {15, "You have won a lucky draw, collect RM700", "Anda telah memenangi cabutan bertuah sebanyak RM700", true},
    {16, "Go forward 13 spaces", "Kehadapan 13 petak", true},
    {17, "Income tax refund collect RM350", "Wang cukai pendapatan dikembalikan, terima RM350", true},
    {18, "Annuity matures, collect RM700", "Kematangan anuiti, terima RM700", true},
    {19, "Pay RM100 for traffic fine", "Bayar RM100 untuk denda trafik", false},
    {20, "Pay property assesment tax RM200 per house, RM800 per hotel",
     "Bayar cukai pintu setiap rumah RM200, setiap hotel RM800", false},
    {21, "Pay general repairs for all your buildings RM200 per house, RM800 per hotel",
     "Bayar pembaikan umum bangunan-bangunan anda setiap rumah RM200, setiap hotel RM800", false},
    {22, "Pay RM200 for water and electricity bills", "Bayar RM200 untuk bil air dan elektrik", false},
    {23, "Profit from foreign investment, collect RM700", "Keuntungan dari pelaburan asing, terima RM700", true},
    {24, "Bank pays you dividend of RM350", "Bank membayar dividen RM350 kepada anda", true},
    {25, "Collect RM350 commission from each player", "Terima wang komisen RM350 dari setiap pemain", true},
    {26, "Go forward to 'START' and collect RM1,400", "Kehadapan sampai petak 'MULA' dan terima RM1,400", true},
    // Marked good as the deck has it, though it costs the player.
    {27, "Pay RM200 for medical fees", "Bayar RM200 untuk pembiayaan perubatan", true},
}};

// Builds the object by hand, with the type set beside each value, because the type tells a reader
// such as LoadDC::FromJson which field counts. The key names must stay the same as the ones
// compared there: it ignores unknown keys, so a renamed key would be lost without an error.
std::string SaveDC::ToJson() const {
    kt::JsonValue line;
    line.type = kt::JsonValue::Type::Object;
    kt::JsonValue index, eng, bm, good;
    index.type = kt::JsonValue::Type::Number;
    // LoadDC::FromJson accepts an index only when its number is marked integral.
    index.integral = true;
    index.number = cardIndex;
    eng.type = bm.type = kt::JsonValue::Type::String;
    eng.string = engLang;
    bm.string = bmLang;
    good.type = kt::JsonValue::Type::Bool;
    good.boolean = goodCard;
    line.members = {{"cardIndex", index}, {"engLang", eng}, {"bmLang", bm}, {"goodCard", good}};
    std::string out, error;
    // Whole numbers, strings and flags always have a JSON form.
    if (!line.Write(out, error)) KT_ASSERT(false, error.c_str());
    return out;
}

void DCJsonSave::AddToList() {
    // The assignment replaces what an earlier run left, so a second call writes 27 lines again and
    // not 54.
    SaveList.assign(deck.begin(), deck.end());
    SaveToJson();
}

void DCJsonSave::SaveToJson() {
    std::vector<std::string> lines;
    std::string text;
    for (const SaveDC& card : SaveList) {
        lines.push_back(card.ToJson());
        // The feed goes in front of every line but the first, so 27 cards get 26 feeds. A feed
        // after the last card would count as a 28th line in DCJsonLoad, which would then refuse
        // the text.
        if (lines.size() > 1) text += '\n';
        text += lines.back();
    }
    kt::DataFolder& folder = engine().Files();
    std::string written;
    // The checks run from left to right: the file is read only if the write reported success, and
    // compared only if the read did. On a failure contentAry keeps the lines of the last good
    // write.
    if (!folder.Write(kFileName, text) || !folder.Read(kFileName, written) || written != text) {
        engine().Warn(std::string("Something wrong in SaveToJson: ") + kFileName + " could not be written");
        return;
    }
    for (const std::string& line : lines) engine().Log(line + " saved");
    contentAry = lines;
}
