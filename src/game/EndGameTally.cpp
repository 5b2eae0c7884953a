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

void EndGameTally::MarkFinished(const std::string& name) {
    const int i = IndexOf(name);
    if (i >= 0) players_[i].finished = true;
}

std::vector<int> EndGameTally::Ranks() const {
    std::vector<int> order(players_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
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

bool EndGameTally::Claim(const std::string& title, const std::string& owner, int index) {
    if (std::any_of(titles_.begin(), titles_.end(), [index](const TakenTitle& t) { return t.index == index; }))
        return false;
    titles_.push_back({title, owner, index});
    titleClaimed.Emit({owner, index, true});
    return true;
}

bool EndGameTally::Release(const std::string& title) {
    auto it = std::find_if(titles_.begin(), titles_.end(), [&title](const TakenTitle& t) { return t.titleName == title; });
    if (it == titles_.end()) return false;
    const TakenTitle gone = *it;
    titles_.erase(it);
    titleClaimed.Emit({gone.owner, gone.index, false});
    return true;
}
