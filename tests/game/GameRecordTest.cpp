/*
 * Tests the saved form of a game: Write turns a record into JSON text, and Read checks such text
 * before it fills a record. Full builds the valid record that most tests start from; they read it
 * back, change a field before writing it, or use Edited to break its text in one place. Read
 * returns true with the record filled, or false with a reason and its target left as it was.
 */
#include "game/GameRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A record with every part filled, each value inside its range.
GameRecord Full() {
    GameRecord r;
    r.savedAt = 1767258000;
    // No history event may lie later than this: the last one below is at 1600, and a case that
    // moves one to 3000 is refused.
    r.played = 2400.25;
    r.edition = 3;
    r.players = 4;
    // There may be fewer tokens than players but not more: three pass with 4 players and are
    // refused with 2.
    r.tokens = {"ClsRed", "ClsBlue", "ClsGreen"};
    r.economy = {1700, 4, 1, 7, 136, 154, 107.7, 13.7, 3.7, 0.25, 6.5};
    r.xcards.xCardGap = 181.90942f;
    r.xcards.clock = GameRecord::XCards::Clock::Gap;
    // The time left has to agree with the clock: -1 is refused while the clock is on Gap.
    r.xcards.left = 55.125;
    // The newest card comes last, so 0 is the last one drawn. A card may be listed only once, and
    // none is on show here, since the clock is running.
    r.xcards.recent = {2, 17, 0};
    r.calculation = true;
    // The first two numbers together name a land: 3 may appear twice because 0 and 2 differ. The
    // third numbers must sum to calculationTotal, 120 + 300 + 780 = 1200.
    r.calcTrack = {{3, 0, 120}, {3, 2, 300}, {5, 5, 780}};
    r.calculationTotal = 1200;
    using Holding = GameRecord::EndGame::Holding;
    r.endGame.on = true;
    r.endGame.cards = {{"red", 5000, 4200, 600}, {"blue", 0, 0, 0}};
    r.endGame.sheets = {{"red", false, {2, 0, 3}}, {"blue", true, {}}};
    r.endGame.titles = {{"red", 5, Holding::Houses, 3}, {"blue", 1, Holding::Owned, 0}, {"red", 26, Holding::Mortgage, 0}};
    // Times may not go backwards. The pause flag is read by itself: the last event is a resume,
    // yet the record with paused set is accepted.
    r.history = {{73, HistoryEvent::Kind::Condition, 2, 0},
                 {133, HistoryEvent::Kind::Start, 1300, 1400},
                 {481.917, HistoryEvent::Kind::XCard, 2, 0},
                 {900, HistoryEvent::Kind::Calculation, 1230, 0},
                 {1000, HistoryEvent::Kind::Pause, 0, 0},
                 {1600, HistoryEvent::Kind::Resume, 0, 0}};
    r.paused = true;
    return r;
}

// The record's text with the first `from` replaced by `to`.
std::string Edited(const std::string& from, const std::string& to) {
    std::string text = Full().Write();
    const size_t at = text.find(from);
    // If the pattern is not in the text, the failure is recorded here and the text goes back
    // unchanged, since replace at npos would throw.
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

}  // namespace

TEST(GameRecord, ReadsBackEveryFieldItWrote) {
    const GameRecord r = Full();
    GameRecord back;
    std::string why;
    ASSERT_TRUE(GameRecord::Read(r.Write(), back, why)) << why;
    // Comparing the two texts covers every field that Write puts out, including those not checked
    // one by one below.
    EXPECT_EQ(back.Write(), r.Write());
    EXPECT_EQ(back.tokens, r.tokens);
    EXPECT_EQ(back.economy.startValue, 1700);
    EXPECT_EQ(back.economy.countDown, 7);
    EXPECT_FLOAT_EQ(back.economy.salaryChangeGap, 136);
    EXPECT_DOUBLE_EQ(back.economy.conditionLeft, 107.7);
    EXPECT_DOUBLE_EQ(back.economy.tickLeft, 0.25);
    EXPECT_DOUBLE_EQ(back.economy.lockLeft, 6.5);
    EXPECT_FLOAT_EQ(back.xcards.xCardGap, 181.90942f);
    EXPECT_EQ(back.xcards.clock, GameRecord::XCards::Clock::Gap);
    EXPECT_EQ(back.xcards.recent, r.xcards.recent);
    EXPECT_EQ(back.calcTrack, r.calcTrack);
    EXPECT_TRUE(back.endGame.on);
    ASSERT_EQ(back.endGame.cards.size(), 2u);
    EXPECT_EQ(back.endGame.cards[0].property, 4200);
    ASSERT_EQ(back.endGame.sheets.size(), 2u);
    EXPECT_EQ(back.endGame.sheets[0].notes, (std::vector<int>{2, 0, 3}));
    EXPECT_TRUE(back.endGame.sheets[1].shown);
    ASSERT_EQ(back.endGame.titles.size(), 3u);
    EXPECT_EQ(back.endGame.titles[0].houses, 3);
    EXPECT_EQ(back.endGame.titles[2].holding, GameRecord::EndGame::Holding::Mortgage);
    EXPECT_TRUE(back.paused);
    ASSERT_EQ(back.history.size(), 6u);
    EXPECT_EQ(back.history[4].kind, HistoryEvent::Kind::Pause);
    EXPECT_EQ(back.history[5].kind, HistoryEvent::Kind::Resume);
    EXPECT_EQ(back.history[1].kind, HistoryEvent::Kind::Start);
    EXPECT_EQ(back.history[1].previous, 1400);
    EXPECT_DOUBLE_EQ(back.history[2].time, 481.917);
}

TEST(GameRecord, KeepsTimesToTheMillisecondAndPendingNothingAsMinusOne) {
    GameRecord r = Full();
    // Rounded, not cut, to three decimals: 12.3456789 comes back as 12.346.
    r.economy.conditionLeft = 12.3456789;
    r.economy.countdownLeft = -0.001;  // none pending, however it is written
    GameRecord back;
    std::string why;
    ASSERT_TRUE(GameRecord::Read(r.Write(), back, why)) << why;
    EXPECT_DOUBLE_EQ(back.economy.conditionLeft, 12.346);
    EXPECT_EQ(back.economy.countdownLeft, -1);
}

TEST(GameRecord, FiveHundredEventsFitAndOneMoreDoesNot) {
    GameRecord r = Full();
    // These events all share time 10, which is allowed because only a step back in time breaks the
    // order. They replace the history from Full, so the count is exactly the limit.
    r.history.assign(GameRecord::kMaxHistory, {10, HistoryEvent::Kind::XCard, 5, 0});
    GameRecord back;
    std::string why;
    EXPECT_TRUE(GameRecord::Read(r.Write(), back, why)) << why;
    EXPECT_EQ(back.history.size(), GameRecord::kMaxHistory);
    r.history.push_back({10, HistoryEvent::Kind::XCard, 5, 0});
    EXPECT_FALSE(GameRecord::Read(r.Write(), back, why));
    EXPECT_EQ(why, "record history is too long");
}

TEST(GameRecord, RefusesARecordWithAnyFieldOutOfItsRange) {
    struct Case {
        const char* from;
        const char* to;
        const char* why;
    };
    // Each case breaks one place in an otherwise valid record, so the reason given is due to that
    // change. The pattern must match the text as Write gives it, and only its first occurrence is
    // changed: "on":true hits the calculator's part, while adding ,"cards" picks the end game's.
    // Some changes break a rule between fields, as when a total of 1210 meets entries that sum to
    // 1200.
    const Case cases[] = {
        {"{\"version\":1", "{\"version\":2", "record is of version 2"},
        {"\"version\":1,", "", "record has no version"},
        {"\"edition\":3", "\"edition\":6", "record edition is out of range"},
        {"\"players\":4", "\"players\":1", "record players is out of range"},
        {"\"players\":4", "\"players\":2", "record tokens outnumber the players"},
        {"\"ClsRed\"", "\"<b>x</b>\"", "record tokens hold a bad name"},
        {"\"ClsBlue\"", "\"ClsRed\"", "record tokens repeat"},
        {"\"start\":1700", "\"start\":2100", "economy start is out of range"},
        {"\"start\":1700", "\"start\":\"1700\"", "economy start is missing"},
        {"\"condition\":4", "\"condition\":7", "economy condition is out of range"},
        {"\"countDown\":7", "\"countDown\":0", "economy countDown is out of range"},
        {"\"countDown\":7", "\"countDown\":6.5", "economy countDown is not whole"},
        {"\"conditionLeft\":107.7", "\"conditionLeft\":-0.5", "economy conditionLeft is out of range"},
        {"\"startLeft\":13.7", "\"startLeft\":1e999", "unreadable"},
        {"\"startLeft\":13.7", "\"startLeft\":3600.5", "economy startLeft is out of range"},
        {"\"lockLeft\":6.5", "\"lockLeft\":13", "economy lockLeft is out of range"},
        {"\"clock\":\"gap\"", "\"clock\":\"later\"", "xcards clock is unknown"},
        {"\"left\":55.125", "\"left\":-1", "xcards left does not match the clock"},
        {"\"recent\":[2,17,0]", "\"recent\":[2,18]", "xcards recent holds a bad card"},
        {"\"recent\":[2,17,0]", "\"recent\":[2,17,2]", "xcards recent repeats"},
        {"\"recent\":[2,17,0]", "\"recent\":[0,1,2,3,4,5,6,7,8,9,10]", "xcards recent is too long"},
        {"\"shown\":-1", "\"shown\":2", "xcards shown is not the last card drawn"},
        {"\"shown\":-1", "\"shown\":0", "xcards clock runs while a card is on show"},
        {"[3,0,120]", "[29,0,120]", "calculator entries hold a bad entry"},
        {"[3,2,300]", "[3,0,300]", "calculator entries repeat a land"},
        {"\"total\":1200", "\"total\":1210", "calculator total is not the sum of the entries"},
        {"\"on\":true", "\"on\":false", "calculator entries outlive the calculation"},
        {"\"endGame\":{", "\"endGame\":[{", "unreadable"},
        {"\"on\":true,\"cards\"", "\"on\":false,\"cards\"", "endGame cards outlive the calculator"},
        {"[\"red\",5000", "[\"purple\",5000", "endGame cards hold a bad card"},
        {"[\"blue\",0,0,0]", "[\"red\",0,0,0]", "endGame cards repeat a player"},
        {"[\"blue\",true,[]]", "[\"green\",true,[]]", "endGame sheets name a player twice or none"},
        {"[2,0,3]", "[2,-1,3]", "endGame sheets hold a bad note count"},
        {"[\"red\",5,\"houses\",3]", "[\"red\",5,\"houses\",0]", "endGame titles hold bad houses"},
        {"[\"red\",5,\"houses\",3]", "[\"red\",5,\"castle\",3]", "endGame titles hold a bad title"},
        {"[\"red\",26,", "[\"red\",5,", "endGame titles repeat a title deed"},
        {"[\"blue\",1,", "[\"green\",1,", "endGame titles name no sheet"},
        {"[73,\"condition\",2]", "[73,\"condition\",9]", "record history holds a bad event"},
        {"[133,\"start\",1300,1400]", "[133,\"start\",1300]", "record history holds a bad event"},
        {"[73,", "[3000,", "record history holds a bad event"},  // after the game time played
        {"[900,", "[100,", "record history holds a bad event"},   // out of order
        {"\"economy\":{", "\"economy\":[{", "unreadable"},
        {"\"paused\":true", "\"paused\":1", "record paused is missing"},
        {"[1000,\"pause\",0]", "[1000,\"pause\",1]", "record history holds a bad event"},
    };
    for (const Case& c : cases) {
        // The target's edition is set to 5, unlike the 3 in the text, so a target filled before
        // the refusal would show it.
        GameRecord out = Full();
        out.edition = 5;
        std::string why;
        EXPECT_FALSE(GameRecord::Read(Edited(c.from, c.to), out, why)) << c.from << " -> " << c.to;
        // The expected reason is only a prefix, which lets "unreadable" match whatever detail
        // follows it.
        EXPECT_EQ(why.substr(0, std::string(c.why).size()), c.why) << c.from << " -> " << c.to;
        EXPECT_EQ(out.edition, 5) << "a refused record leaves the target alone";
    }
}

// A record written before games could pause has no such field: its game runs.
TEST(GameRecord, AnEarlierRecordWithoutThePauseReadsAsRunning) {
    GameRecord r = Full();
    // Keeps the first four events, which drops the pause and the resume.
    r.history.resize(4);
    std::string text = r.Write();
    // The comma belongs to the pattern, so taking the field out leaves valid JSON.
    const std::string field = "\"paused\":true,";
    ASSERT_NE(text.find(field), std::string::npos);
    text.erase(text.find(field), field.size());
    GameRecord back;
    std::string why;
    ASSERT_TRUE(GameRecord::Read(text, back, why)) << why;
    EXPECT_FALSE(back.paused);
    EXPECT_EQ(back.history.size(), 4u);
}

TEST(GameRecord, RefusesTextThatIsNoRecord) {
    // The texts run from nothing at all to an object with a good version and no other field; the
    // version alone does not make a record.
    for (const char* text : {"", "null", "[]", "{}", "GameInProgress", "{\"version\":1}"}) {
        GameRecord out;
        std::string why;
        EXPECT_FALSE(GameRecord::Read(text, out, why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
}
