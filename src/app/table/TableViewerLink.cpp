/*
 * Connects a TableViewer model to a peer link on one side and to the screen's widgets and sounds
 * on the other. Link events and messages enter the model with the engine's time, and its signals
 * come back to the Show methods. Accepted events, messages and timer ticks each end in Schedule,
 * which sets a timer for the model's next deadline, so time moves on even while the host is
 * silent. Awake has to run before Start, which connects to the viewer Awake creates.
 */
#include "TableViewerLink.h"

#include "../../engine/DeviceService.h"
#include "../../engine/Engine.h"
#include "../../engine/SoundSource.h"
#include "../../screens/economy/EconManager.h"
#include "../../screens/kit/EditionCatalog.h"
#include "../../screens/shell/SceneLoader.h"
#include "../../screens/shell/UIManager.h"
#include "../../screens/prefs/PrefsManager.h"
#include "../../screens/kit/AudioManager.h"
#include "../../screens/kit/Bilingual.h"
#include "../../screens/xcards/ActionCard.h"

using kt::PeerService;
using State = TableViewer::State;

namespace {

// Indexed directly by a snapshot's edition, so the order follows the edition numbers: edition 2
// shows logo_Pocket.
const char* const kLogos[] = {"logo_Classic", "logo_Grand", "logo_Pocket", "logo_Seaside", "logo_Metro", "logo_Isle"};

void Play(kt::SoundSource* sound) {
    if (sound) sound->Play();
}

}  // namespace

void TableViewerLink::Awake() {
    peer = &engine().Peer();
    engine().Fill(audioManager, prefsManager, econManager, editions, scene);
    viewer = std::make_unique<TableViewer>(engine().Device().AppVersion());
}

void TableViewerLink::Start() {
    heard.push_back(viewer->send.Connect([this](const TableViewer::Outgoing& o) {
        // Until Join has stored a link, whatever the model sends is dropped here.
        if (peer && link >= 0) peer->Send(link, o.message);
    }));
    heard.push_back(viewer->snapshotShown.Connect([this](const TableViewer::SnapshotShown& e) { ShowSnapshot(e); }));
    heard.push_back(viewer->countdownShown.Connect([this](const TableViewer::CountdownShown& e) { ShowCountdown(e.second); }));
    heard.push_back(viewer->stateChanged.Connect([this](const TableViewer::StateChanged& e) { ShowState(e.state); }));
    // The model had a state before the connections above existed, so that first state is drawn by
    // hand.
    ShowState(viewer->Current());
}

void TableViewerLink::OnDestroy() {
    if (!viewer) return;
    // Leave comes before Close, so that a message the model sends on leaving still finds the link
    // open.
    viewer->Leave();
    if (peer) {
        if (link >= 0) peer->Close(link);
        // Both handlers capture this, and the engine's peer service could otherwise call them
        // after the component is gone.
        peer->onState = nullptr;
        peer->onMessage = nullptr;
    }
}

void TableViewerLink::Listen() {
    peer->onState = [this](PeerService::LinkId id, PeerService::LinkState state) { OnState(id, state); };
    peer->onMessage = [this](PeerService::LinkId id, const std::string& text) { OnMessage(id, text); };
}

void TableViewerLink::Join(const std::string& offerCode, std::function<void(const std::string&)> ready) {
    // One link per component: link is not reset once it holds an id, so a later Join gets an empty
    // code at once, even after the host is lost.
    if (!peer || link >= 0) {
        if (ready) ready("");
        return;
    }
    Listen();
    link = peer->Answer(offerCode, std::move(ready));
}

void TableViewerLink::OnState(PeerService::LinkId id, PeerService::LinkState state) {
    if (id != link) return;
    // A link disconnected or failed may come back; the silence says HOST AWAY meanwhile.
    if (state == PeerService::LinkState::Open)
        viewer->Open(engine().Time());
    else if (state == PeerService::LinkState::Closed)
        viewer->Lost();
    // The event may have moved the model's next deadline, so the timer is set anew.
    Schedule();
}

void TableViewerLink::OnMessage(PeerService::LinkId id, const std::string& text) {
    if (id != link) return;
    const std::string warning = viewer->Heard(text, engine().Time());
    if (!warning.empty()) engine().Warn(warning);
    Schedule();
}

void TableViewerLink::ShowSnapshot(const TableViewer::SnapshotShown& e) {
    const TableSnapshot& s = e.snapshot;
    // The wheel and the title deeds are the host's edition's.
    if (prefsManager && editions && scene && s.edition != prefsManager->kotaranVersion) {
        // Skipped while the snapshot's edition equals the current one, so the reload is not
        // repeated for each snapshot.
        editions->LoadFromJson(s.edition);
        prefsManager->VersionSwitcher(-1);
        prefsManager->VersionSwitcher(s.edition);
        scene->SetupGame();
    }
    if (logo) logo->SetPicture(kLogos[s.edition]);
    if (e.conditionChanged) {
        if (econManager) {
            // Saved before the next line overwrites it; the other way round both fields would hold
            // the new condition.
            econManager->previousCondition = econManager->currentCondition;
            econManager->currentCondition = s.condition;
        }
        if (conditionFace) conditionFace->SetPicture("face_" + std::to_string(s.condition));
        if (conditionName) ShowText(conditionName->element, TextId::ConditionName, static_cast<size_t>(s.condition));
        // The first snapshot is shown silently: its condition was already in force when this
        // viewer joined.
        if (!e.first && audioManager) Play(audioManager->conditionChange);
    }
    if (startValue) startValue->Set(std::to_string(s.start));
    if (e.cardRaised) {
        if (cardText) {
            SetBilingualText(cardText->element, ActionCard::CardText(s.card, Language::Eng),
                             ActionCard::CardText(s.card, Language::BM));
        }
        if (!e.first && audioManager) Play(audioManager->actionCard);
    }
    // A negative card means none is up. This runs for every snapshot, not only when a card is
    // raised, so the view also goes away again.
    if (cardView) cardView->SetActive(s.card >= 0);
    if (pausedBadge) pausedBadge->SetActive(s.paused);
    if (endedBanner) endedBanner->SetActive(s.ended);
}

void TableViewerLink::ShowCountdown(int second) {
    if (countdownBadge) countdownBadge->SetActive(second > 0);
    if (second <= 0) return;
    if (countdownText) countdownText->Set(std::to_string(second));
    // The host sounds each second after the first, as its countdown ticks.
    if (second < Economy::countdownSeconds && audioManager) Play(audioManager->countdownSalary);
}

void TableViewerLink::ShowState(State state) {
    // With HostAway or HostGone the last snapshot stays visible along with the banner; another
    // version hides the game altogether.
    const bool game = viewer->HasSnapshot() && state != State::OtherVersion;
    if (gameParent) gameParent->SetActive(game);
    if (statusBanner) statusBanner->SetActive(state != State::Live);
    if (joinAgain) joinAgain->SetActive(state == State::HostGone || state == State::OtherVersion);
    if (!statusText) return;
    switch (state) {
        case State::Joining: ShowText(statusText->element, TextId::JoiningGame); break;
        case State::Live: break;
        case State::HostAway: ShowText(statusText->element, TextId::HostAway); break;
        case State::OtherVersion: ShowText(statusText->element, TextId::HostOtherVersion); break;
        case State::HostGone: ShowText(statusText->element, TextId::HostGone); break;
    }
}

void TableViewerLink::JoinAgain() {
    if (UIManager* ui = engine().Find<UIManager>()) ui->ChangeScene("Selection", 0);
}

void TableViewerLink::Advance() {
    viewer->AdvanceTo(engine().Time());
    Schedule();
}

void TableViewerLink::Schedule() {
    // At most one Advance is pending, however many messages call this in between.
    CancelInvoke("Advance");
    const double due = viewer->NextDeadline();
    // A negative deadline means there is nothing to wait for. The deadline is an absolute engine
    // time and Invoke takes a delay: due 12.5 at time 12 waits 0.5.
    if (due >= 0) Invoke("Advance", static_cast<float>(due - engine().Time()), [this] { Advance(); });
}
