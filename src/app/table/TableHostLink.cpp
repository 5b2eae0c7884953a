/*
 * Joins the game on the host's phone to its viewers. Events of the economy and the X cards lead to
 * Changed, which takes a snapshot and gives it to TableHost; what TableHost wants sent comes back
 * through its send signal and goes out by the peer service. Timing runs through one pending Beat,
 * which Schedule sets to the table's next deadline.
 */
#include "TableHostLink.h"

#include "../../engine/DeviceService.h"
#include "../../engine/Engine.h"
#include "../../screens/calculators/GameEnd.h"
#include "../../screens/economy/EconManager.h"
#include "../../screens/prefs/PrefsManager.h"
#include "../../screens/shell/SceneLoader.h"
#include "../../screens/xcards/ActionCard.h"

using kt::PeerService;

// The table is created before anything is connected to it. The economy and the cards are optional:
// without one, its events are simply not heard.
void TableHostLink::Start() {
    peer = &engine().Peer();
    table = std::make_unique<TableHost>(engine().Device().AppVersion());
    engine().Fill(econ, cards, scene, prefs);
    heard.push_back(table->send.Connect([this](const TableHost::Outgoing& o) {
        if (peer) peer->Send(o.viewer, o.message);
    }));
    if (econ) {
        Economy& e = econ->economy;
        heard.push_back(e.conditionChanged.Connect([this](const ConditionChanged&) { Changed(); }));
        heard.push_back(e.startChanged.Connect([this](const StartChanged&) { Changed(); }));
        // Heard before the countdown's first tick is set: it has all its seconds to go.
        heard.push_back(e.countdownStarted.Connect([this](const CountdownStarted&) { Changed(Economy::countdownSeconds); }));
        heard.push_back(e.countdownEnded.Connect([this](const CountdownEnded&) { Changed(); }));
    }
    if (cards) {
        XCardScheduler& x = cards->Model();
        heard.push_back(x.cardDrawn.Connect([this](const XCardScheduler::CardDrawn&) { Changed(); }));
        heard.push_back(x.cardOpened.Connect([this](const XCardScheduler::CardOpened&) { Changed(); }));
        heard.push_back(x.cardClosed.Connect([this](const XCardScheduler::CardClosed&) { Changed(); }));
        heard.push_back(x.cardResumed.Connect([this](const XCardScheduler::CardResumed&) { Changed(); }));
        heard.push_back(x.pauseChanged.Connect([this](const XCardScheduler::PauseChanged&) { Changed(); }));
    }
    Listen();
}

// The peer service has one slot for each callback, so the last to set them gets the events. Invite
// calls this again to be sure that they come here.
void TableHostLink::Listen() {
    if (!peer) return;
    peer->onState = [this](PeerService::LinkId id, PeerService::LinkState state) { OnState(id, state); };
    peer->onMessage = [this](PeerService::LinkId id, const std::string& text) { OnMessage(id, text); };
}

// Leave comes first because its farewell travels through send and needs open links. The callbacks
// are cleared last, as they hold a pointer to this component.
void TableHostLink::OnDestroy() {
    if (table) table->Leave();
    if (peer) {
        for (int id : invited) peer->Close(id);
        peer->onState = nullptr;
        peer->onMessage = nullptr;
    }
}

void TableHostLink::OnPageHidden() {
    if (table) table->SetHidden(true, engine().Time());
}

PeerService::LinkId TableHostLink::Invite(std::function<void(const std::string&)> ready) {
    if (!peer) {
        // With no peer service the caller still gets its answer, an empty code, and -1 in place of
        // a link.
        if (ready) ready("");
        return -1;
    }
    Listen();
    const PeerService::LinkId id = peer->Offer(std::move(ready));
    invited.push_back(id);
    return id;
}

void TableHostLink::Accept(PeerService::LinkId id, const std::string& answerCode) {
    if (peer) peer->Accept(id, answerCode);
}

TableSnapshot TableHostLink::Snapshot() const {
    // Without the economy or the cards the result is an empty snapshot; without the preferences
    // the version and the number of players are 0.
    if (!econ || !cards) return {};
    const GameEnd* end = engine().Find<GameEnd>();
    return TableSnapshot::Of(econ->economy, cards->Model(), prefs ? prefs->kotaranVersion : 0,
                             prefs ? prefs->playerNum : 0, end && end->endGame, engine().Time());
}

void TableHostLink::OnState(PeerService::LinkId id, PeerService::LinkState state) {
    if (!table) return;
    // A link that is disconnected or failed may come back; only a closed one is gone.
    if (state == PeerService::LinkState::Open) {
        // Refreshed here because Changed does nothing while there are no viewers, so sent may be
        // old when the first one joins.
        sent = Snapshot();
        table->Join(id, sent, engine().Time());
        engine().Device().KeepAwake(true);
        Schedule();
    } else if (state == PeerService::LinkState::Closed) {
        table->Drop(id);
        Schedule();
    }
}

void TableHostLink::OnMessage(PeerService::LinkId id, const std::string& text) {
    if (!table) return;
    const std::string warning = table->Heard(id, text, engine().Time());
    if (!warning.empty()) engine().Warn(warning);
    // A message can move the table's next deadline, so the pending Beat is set anew.
    Schedule();
}

// A negative countdownLeft keeps the model's value. The start of a countdown passes the full
// length, since the model has not set it yet at that moment.
void TableHostLink::Changed(double countdownLeft) {
    if (!table || table->Viewers().empty()) return;
    sent = Snapshot();
    if (countdownLeft >= 0) sent.countdownLeft = countdownLeft;
    table->Changed(sent);
}

// Running at all is taken as the sign that the app is in front again. The comparison with sent
// catches changes that raised no event, then the table does what is due by now, and the next Beat
// is set last, when the deadline is known.
void TableHostLink::Beat() {
    const double now = engine().Time();
    // Back from the background: the heartbeat runs again.
    table->SetHidden(false, now);
    // What changed without an event of its own (the end of the game) goes out whole.
    if (!Snapshot().SameGame(sent)) Changed();
    table->AdvanceTo(now);
    Schedule();
}

// Cancelling first leaves at most one Beat pending. The deadline is a point in time while Invoke
// wants a delay: due at 12.0 with the clock at 11.25 gives 0.75 s. A negative deadline means that
// nothing is due, and no Beat is set.
void TableHostLink::Schedule() {
    CancelInvoke("Beat");
    const double due = table->NextDeadline();
    if (due >= 0) Invoke("Beat", static_cast<float>(due - engine().Time()), [this] { Beat(); });
}
