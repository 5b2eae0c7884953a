/*
 * Holds the closing sums in two independent lists, players and claimed titles, and emits its
 * signals after the list has changed, so a listener that looks back sees the new state. Players
 * must be added before they can finish, because finishing looks them up by name. Ranks and outcome
 * are worked out afresh on each call, and what an owner's titles add up to reaches a player's
 * total only if the caller passes it to Finish.
 */
#include "EndGameTally.h"

#include <algorithm>

void EndGameTally::AddPlayer(const std::string& name, bool playing) {
    Player p;
    p.name = name;
    p.playing = playing;
    players_.push_back(p);
}

int EndGameTally::IndexOf(const std::string& name) const {
    for (size_t i = 0; i < players_.size(); ++i)
        if (players_[i].name == name) return static_cast<int>(i);
    return -1;
}

void EndGameTally::Finish(const std::string& name, int cash, int property, int mortgage) {
    const int i = IndexOf(name);
    if (i < 0) return;
    Player& p = players_[i];
    p.cash = cash;
    p.property = property;
    p.mortgage = mortgage;
    p.finished = true;
    playerFinished.Emit({p.name, cash, property, mortgage, p.Total()});
    rankingChanged.Emit({Ranks()});
}

// Emits nothing and leaves the player's values as they are, unlike Finish.
void EndGameTally::MarkFinished(const std::string& name) {
    const int i = IndexOf(name);
    if (i >= 0) players_[i].finished = true;
}

std::vector<int> EndGameTally::Ranks() const {
    std::vector<int> order(players_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Sorted upwards and then walked backwards, so the stable order of equal totals is reversed.
    // Totals 500, 900, 500 sort to players 0, 2, 1 and give ranks 3, 1, 2.
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return players_[a].Total() < players_[b].Total(); });
    std::vector<int> ranks(players_.size(), 0);
    int rank = 1;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (players_[*it].Total() <= 0) continue;
        ranks[*it] = rank++;
    }
    return ranks;
}

EndGameTally::Result EndGameTally::Outcome() const {
    Result r;
    bool any = false;
    int best = 0;
    for (const Player& p : players_) {
        if (!p.playing) continue;
        // One unfinished player is enough to return the default result, which is Open.
        if (!p.finished) return r;
        any = true;
        best = std::max(best, p.Total());
    }
    if (!any) return r;
    if (best <= 0) {
        r.kind = Result::Kind::NoWinner;
        return r;
    }
    r.amount = best;
    for (const Player& p : players_)
        if (p.playing && p.Total() == r.amount) r.players.push_back(p.name);
    r.kind = r.players.size() == 1 ? Result::Kind::Winner : Result::Kind::Tie;
    return r;
}

bool EndGameTally::Claim(const std::string& title, const std::string& owner, int index, TitlePrices prices) {
    if (TitleAt(index)) return false;
    TakenTitle taken;
    taken.titleName = title;
    taken.owner = owner;
    taken.index = index;
    taken.prices = prices;
    titles_.push_back(taken);
    titleClaimed.Emit({owner, index, true});
    return true;
}

bool EndGameTally::Release(const std::string& title) {
    auto it = std::find_if(titles_.begin(), titles_.end(), [&title](const TakenTitle& t) { return t.titleName == title; });
    if (it == titles_.end()) return false;
    // Copied first, because erasing invalidates the iterator and the signal still needs the owner
    // and index.
    const TakenTitle gone = *it;
    titles_.erase(it);
    titleClaimed.Emit({gone.owner, gone.index, false});
    return true;
}

bool EndGameTally::Hold(int index, TakenTitle::Holding holding, int houses) {
    using Holding = TakenTitle::Holding;
    auto it = std::find_if(titles_.begin(), titles_.end(), [index](const TakenTitle& t) { return t.index == index; });
    if (it == titles_.end()) return false;
    // The count must fit the holding: 1 to 4 with Houses, exactly 0 with anything else, so a hotel
    // passed with a count of 1 is refused.
    if (holding == Holding::Houses ? houses < 1 || houses > 4 : houses != 0) return false;
    it->holding = holding;
    it->houses = houses;
    titleHeld.Emit({it->owner, index, holding, houses});
    return true;
}

// The pointer leads into the vector, so a later Claim or Release can leave it dangling.
const TakenTitle* EndGameTally::TitleAt(int index) const {
    for (const TakenTitle& t : titles_)
        if (t.index == index) return &t;
    return nullptr;
}

EndGameTally::Holdings EndGameTally::HoldingsOf(const std::string& owner) const {
    Holdings h;
    for (const TakenTitle& t : titles_) {
        if (t.owner != owner) continue;
        if (t.holding == TakenTitle::Holding::Mortgage) {
            ++h.mortgaged;
            h.mortgageValue += t.Value();
        } else {
            ++h.titles;
            h.titlesValue += t.Value();
        }
    }
    return h;
}
