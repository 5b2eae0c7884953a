// Prints what keeping the game in progress costs: how often the record is
// written and how large it grows over a seeded three-hour game (every X card
// opened and closed as it comes), and how long writing and reading a record
// with a full history of 500 events take.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/Engine.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/headless/HeadlessServices.h"
#include "screens/kit/EditionCatalog.h"
#include "screens/prefs/GameKeeper.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/xcards/ActionCard.h"

using namespace kt;

namespace {

// The sizes are in bytes of the stored record: largest is the maximum over samples taken once per
// virtual second, last is the size once the page has been hidden.
struct Game {
    int writes = 0;
    size_t largest = 0, last = 0;
    size_t events = 0;
};

// Plays through the real app: opens it, chooses edition, version and player count, loads the game
// screen and then steps time.
Game PlayThreeHours(uint64_t seed) {
    Engine engine{HeadlessServices()};
    HeadlessLoop loop(engine);
    engine.Store().SetString("Wizard", "False");
    // The store entry and the seed are set before StartApp, so whatever the app reads or draws
    // while opening already follows them and the same seed repeats the same game.
    engine.Random().Seed(seed);
    StartApp(engine);
    loop.Frame();
    engine.Find<EditionCatalog>()->LoadFromJson(0);
    // Edition, version and player count are in place before the game screen is loaded, so it opens
    // with them.
    engine.Find<PrefsManager>()->VersionSwitcher(0);
    engine.Find<PrefsManager>()->playerNum = 4;
    engine.LoadScreen("Game");
    loop.Frame();
    GameKeeper* keeper = engine.Find<GameKeeper>();
    Game game;
    const double end = loop.Now() + 3 * 3600;
    while (loop.Now() < end) {
        loop.Advance(1);
        ActionCard* card = engine.Find<ActionCard>();
        // A card that is active but not yet large is opened and closed within the same instant,
        // with no virtual time in between. It therefore cannot hold up the game for the next
        // second's step.
        if (card->actionCardActive && !card->cardMaximized) {
            card->MaximizeActionCard();
            card->CloseActionCard();
        }
        game.largest = std::max(game.largest, engine.Store().GetString(GameKeeper::kStoreKey).size());
    }
    // Comes before the counters are read, so that a write caused by hiding the page is included in
    // the results.
    engine.PageHidden();
    game.writes = keeper->writes;
    game.last = engine.Store().GetString(GameKeeper::kStoreKey).size();
    game.events = keeper->history.size();
    return game;
}

// The median keeps a few slow runs from distorting the result. runs must be at least 1; for an
// even count the upper of the two middle values is taken, index 1000 of 2000.
template <class F>
double MedianMicros(F&& f, int runs) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        auto start = std::chrono::steady_clock::now();
        f();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main() {
    std::printf("the game in progress over 3 virtual hours, 4 players, every X card opened and closed\n");
    for (uint64_t seed : {1, 7, 42}) {
        Game g = PlayThreeHours(seed);
        // Three hours are 180 minutes, so 90 writes would print as 0.5 a minute.
        std::printf("seed %2llu: %4d writes (%.1f a minute), %3zu events, record %6zu bytes at the end, largest %6zu\n",
                    static_cast<unsigned long long>(seed), g.writes, g.writes / 180.0, g.events, g.last, g.largest);
    }

    GameRecord full;
    full.savedAt = 1767258000;
    full.played = 36000;
    full.players = 6;
    full.tokens = {"ClsRed", "ClsBlue", "ClsGreen", "ClsYellow", "ClsBlack", "ClsWhite"};
    full.calculation = true;
    // Two entries for each of 28 cities give the 56 calculator entries named in the output. The
    // total below matches their sum: 28 * 5790 = 162120.
    for (int city = 1; city <= 28; ++city) {
        full.calcTrack.push_back({city, 0, 1230});
        full.calcTrack.push_back({city, 4, 4560});
    }
    full.calculationTotal = 28 * (1230 + 4560);
    const char* players[] = {"black", "blue", "green", "red", "white", "yellow"};
    full.endGame.on = true;
    for (const char* p : players) {
        full.endGame.cards.push_back({p, 15000, 12000, 3000});
        // The parentheses matter: they make ten values of 12, whereas braces would make a list of
        // just 10 and 12.
        full.endGame.sheets.push_back({p, false, std::vector<int>(10, 12)});
    }
    // Deals the deeds round the six players, from index 1 to "blue" up to index 28 to "white" (28
    // % 6 = 4). The last number cycles through 1 to 4.
    for (int index = 1; index <= 28; ++index)
        full.endGame.titles.push_back({players[index % 6], index, GameRecord::EndGame::Holding::Houses, 1 + index % 4});
    // Cycles through four event kinds. Those with i % 4 == 1 carry the amounts 1500 and 1400, the
    // others a number from 0 to 5 and a zero. With 500 events the last time is 499 * 71.125 =
    // 35491.375, still within the 36000 played.
    for (size_t i = 0; i < GameRecord::kMaxHistory; ++i)
        full.history.push_back({i * 71.125, static_cast<HistoryEvent::Kind>(i % 4), static_cast<int>(i % 4 == 1 ? 1500 : i % 6),
                                i % 4 == 1 ? 1400 : 0});
    const std::string text = full.Write();
    GameRecord back;
    std::string why;
    const double write = MedianMicros([&] { (void)full.Write(); }, 2000);
    // Reading parses the text written once above, so the cost of writing is not part of this
    // figure.
    const double read = MedianMicros([&] { GameRecord::Read(text, back, why); }, 2000);
    std::printf("largest record (500 events, 56 calculator entries, 6 players with sheets and 28 title deeds): %zu bytes; write %.0f us, read %.0f us (median)\n",
                text.size(), write, read);
    return 0;
}
