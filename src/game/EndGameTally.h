#pragma once
// The count at the end of the game: the players in the order of their cards,
// what each finished with (cash, title deeds at their printed values,
// mortgage values), the title deeds claimed so far with their houses, hotel
// or mortgage, each sheet's totals, the ranking and the outcome once every
// player has finished.
//
//   EndGameTally tally;
//   tally.AddPlayer("red");
//   tally.AddPlayer("blue");
//   kt::Connection heard = tally.rankingChanged.Connect([](const RankingChanged& e) { ShowRanks(e.ranks); });
//   tally.Finish("red", 5000, 4200, 600);  // playerFinished, then rankingChanged
//   tally.Result();  // open until blue has finished too
//
// Ranks run from 1 for the highest total, one number per player: players who
// tie take consecutive ranks, the later card first. A total of 0 or less has
// no rank and takes no number.
#include <string>
#include <vector>

#include "../base/Signal.h"
#include "TakenTitle.h"

struct PlayerFinished {
    std::string player;
    int cash = 0, property = 0, mortgage = 0;
    int total = 0;
};
struct RankingChanged {
    std::vector<int> ranks;  // by player, in the order they joined; 0 for none
};
// The end game as a kept game holds it changed (its cards, sheets, notes or
// claims); `restored` once a continued game's sheets are back whole.
struct EndGameChanged {
    bool restored = false;
};
struct TitleClaimed {
    std::string owner;
    int index = 0;
    bool claimed = true;  // false when its owner gave it up
};
struct TitleHeld {
    std::string owner;
    int index = 0;
    TakenTitle::Holding holding = TakenTitle::Holding::Owned;
    int houses = 0;
};

class EndGameTally {
public:
    struct Player {
        std::string name;  // the player's token colour
        bool playing = true;  // false for a card without a colour: it takes no part in the outcome
        int cash = 0, property = 0, mortgage = 0;
        bool finished = false;
        int Total() const { return cash + property + mortgage; }
    };
    struct Result {
        enum class Kind { Open, NoWinner, Winner, Tie };
        Kind kind = Kind::Open;
        std::vector<std::string> players;  // the winner, or those who tie, in card order
        int amount = 0;                    // their total
    };

    void AddPlayer(const std::string& name, bool playing = true);
    const std::vector<Player>& Players() const { return players_; }
    // The player's place among the players, or -1.
    int IndexOf(const std::string& name) const;

    // The player's FINISH with these values (again, if they finish again):
    // playerFinished, then rankingChanged. Nothing for an unknown player.
    void Finish(const std::string& name, int cash, int property, int mortgage);
    // Finished with nothing to show, as a sheet put away before a kept game closed.
    void MarkFinished(const std::string& name);

    // Ranks by player, in the order they joined; 0 for none.
    std::vector<int> Ranks() const;
    // Open until every playing player has finished (and while none plays).
    Result Outcome() const;

    // Claims in the order made. An entry has one owner at a time: a second
    // claim of it is refused (false), as is a release of what no one claimed.
    // A title is claimed as owned, with nothing on it.
    bool Claim(const std::string& title, const std::string& owner, int index, TitlePrices prices = {});
    bool Release(const std::string& title);
    // What the claimed title at `index` holds: houses (1 to 4), the hotel, a
    // mortgage, or nothing; false for one no one claimed or a count of houses off 1..4.
    bool Hold(int index, TakenTitle::Holding holding, int houses = 0);
    const std::vector<TakenTitle>& Titles() const { return titles_; }
    const TakenTitle* TitleAt(int index) const;

    // One player's title deeds as their sheet sums them: those not mortgaged
    // and their worth, and those mortgaged and their mortgage values.
    struct Holdings {
        int titles = 0, titlesValue = 0;
        int mortgaged = 0, mortgageValue = 0;
    };
    Holdings HoldingsOf(const std::string& owner) const;

    kt::Signal<PlayerFinished> playerFinished;
    kt::Signal<RankingChanged> rankingChanged;
    kt::Signal<TitleClaimed> titleClaimed;
    kt::Signal<TitleHeld> titleHeld;

private:
    std::vector<Player> players_;
    std::vector<TakenTitle> titles_;
};
