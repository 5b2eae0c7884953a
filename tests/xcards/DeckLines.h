/*
 * Supplies the expected deck to the reader and writer tests, as separate lines and as one text.
 * Tests copy kDeckLines and change single entries to make faulty decks, or compare whole files
 * with DeckText. Since those comparisons are byte for byte, key order and spacing count as much as
 * the wording. A change to a card here therefore needs the same change in the packed file and in
 * what the writer produces, or the tests fail.
 */
#pragma once
// The 27 DECISION cards as the data file holds them, one JSON line each, in
// deck order: written out by hand from the printed deck, not from the app's
// own table.
#include <string>
#include <vector>

// Entry i holds the card with cardIndex i + 1, so kDeckLines[4] is card 5; tests rely on this when
// they replace a line and expect a certain line number in a warning. Wording does not identify a
// card: 1 and 9 read the same, as do 11 and 14, and only cardIndex tells them apart. The goodCard
// flag is data of its own and is not worked out from the text. Raw strings let the JSON quotes
// stand without escapes. Being inline, the list is one object shared by all sources that include
// it.
inline const std::vector<std::string> kDeckLines = {
    R"({"cardIndex":1,"engLang":"Go forward 3 spaces","bmLang":"Kehadapan 3 petak","goodCard":true})",
    R"({"cardIndex":2,"engLang":"You made a profit of RM350 from foreign money exchange","bmLang":"Anda menerima keuntungan RM350 bagi pertukaran wang asing","goodCard":true})",
    R"({"cardIndex":3,"engLang":"Go backward 3 spaces","bmLang":"Kebelakang 3 petak","goodCard":false})",
    R"({"cardIndex":4,"engLang":"Pay RM400 for travelling expenses","bmLang":"Bayar RM400 bagi perbelanjaan perjalanan","goodCard":false})",
    R"({"cardIndex":5,"engLang":"Pay RM800 for legal fees","bmLang":"Bayar RM800 bagi yuran guaman","goodCard":false})",
    R"({"cardIndex":6,"engLang":"Go backward 13 spaces","bmLang":"Kebelakang 13 petak","goodCard":false})",
    R"({"cardIndex":7,"engLang":"From sale of goods stock you receive RM700","bmLang":"Daripada penjualan stock barangan, anda menerima RM700","goodCard":true})",
    R"({"cardIndex":8,"engLang":"Year-end bonus, receive RM350","bmLang":"Bonus tahunan, terima RM350","goodCard":true})",
    R"({"cardIndex":9,"engLang":"Go forward 3 spaces","bmLang":"Kehadapan 3 petak","goodCard":true})",
    R"({"cardIndex":10,"engLang":"Refinancing of building loan, collect RM700","bmLang":"Pembiayaan semula pinjaman bangunan, terima RM700","goodCard":true})",
    R"({"cardIndex":11,"engLang":"Go straight to jail","bmLang":"Langsung masuk penjara","goodCard":false})",
    R"({"cardIndex":12,"engLang":"Pay RM800 for staff salary","bmLang":"Bayar RM800 untuk gaji pekerja","goodCard":false})",
    R"({"cardIndex":13,"engLang":"Pay RM800 for auditor fees","bmLang":"Bayar RM800 untuk yuran juruaudit","goodCard":false})",
    R"({"cardIndex":14,"engLang":"Go straight to jail","bmLang":"Langsung masuk penjara","goodCard":false})",
    R"({"cardIndex":15,"engLang":"You have won a lucky draw, collect RM700","bmLang":"Anda telah memenangi cabutan bertuah sebanyak RM700","goodCard":true})",
    R"({"cardIndex":16,"engLang":"Go forward 13 spaces","bmLang":"Kehadapan 13 petak","goodCard":true})",
    R"({"cardIndex":17,"engLang":"Income tax refund collect RM350","bmLang":"Wang cukai pendapatan dikembalikan, terima RM350","goodCard":true})",
    R"({"cardIndex":18,"engLang":"Annuity matures, collect RM700","bmLang":"Kematangan anuiti, terima RM700","goodCard":true})",
    R"({"cardIndex":19,"engLang":"Pay RM100 for traffic fine","bmLang":"Bayar RM100 untuk denda trafik","goodCard":false})",
    R"({"cardIndex":20,"engLang":"Pay property assesment tax RM200 per house, RM800 per hotel","bmLang":"Bayar cukai pintu setiap rumah RM200, setiap hotel RM800","goodCard":false})",
    R"({"cardIndex":21,"engLang":"Pay general repairs for all your buildings RM200 per house, RM800 per hotel","bmLang":"Bayar pembaikan umum bangunan-bangunan anda setiap rumah RM200, setiap hotel RM800","goodCard":false})",
    R"({"cardIndex":22,"engLang":"Pay RM200 for water and electricity bills","bmLang":"Bayar RM200 untuk bil air dan elektrik","goodCard":false})",
    R"({"cardIndex":23,"engLang":"Profit from foreign investment, collect RM700","bmLang":"Keuntungan dari pelaburan asing, terima RM700","goodCard":true})",
    R"({"cardIndex":24,"engLang":"Bank pays you dividend of RM350","bmLang":"Bank membayar dividen RM350 kepada anda","goodCard":true})",
    R"({"cardIndex":25,"engLang":"Collect RM350 commission from each player","bmLang":"Terima wang komisen RM350 dari setiap pemain","goodCard":true})",
    R"({"cardIndex":26,"engLang":"Go forward to 'START' and collect RM1,400","bmLang":"Kehadapan sampai petak 'MULA' dan terima RM1,400","goodCard":true})",
    R"({"cardIndex":27,"engLang":"Pay RM200 for medical fees","bmLang":"Bayar RM200 untuk pembiayaan perubatan","goodCard":true})",
};

// The lines joined as the file holds them: single line feeds, none at the end.
inline std::string DeckText() {
    std::string text;
    // An empty text marks the first round, which gets no line feed in front. This holds because
    // the first line is not empty itself; 27 lines thus give 26 line feeds. The brackets matter as
    // well: they choose the separator before the line is appended to it.
    for (const std::string& line : kDeckLines) text += (text.empty() ? "" : "\n") + line;
    return text;
}
