#pragma once
// The host's side of a second phone at the table, on the Game screen: it
// invites viewers through the peer service, sends each the game whole when
// it joins and on every change of the economy or the X cards, a heartbeat
// every second, and answers their pings. Viewers only listen: nothing they
// send reaches the game. While one is connected the screen stays awake; the
// app going to the background is told to them at once, and leaving the
// screen says goodbye.
//
//   link->Invite([](const std::string& offer) { ShowQr(offer); });
//   link->Accept(id, answerCode);
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../base/Signal.h"
#include "../../engine/Component.h"
#include "../../engine/PeerService.h"
#include "../../game/TableHost.h"

class EconManager;
class ActionCard;
class SceneLoader;
class PrefsManager;

class TableHostLink : public kt::Component {
public:
    static constexpr bool kFindable = true;

    void Start() override;
    void OnDestroy() override;
    void OnPageHidden() override;

    // A new invitation; `ready` gets its offer code (empty when none could be made).
    kt::PeerService::LinkId Invite(std::function<void(const std::string& offerCode)> ready);
    void Accept(kt::PeerService::LinkId id, const std::string& answerCode);
    // The links offered so far, oldest first.
    const std::vector<kt::PeerService::LinkId>& Invited() const { return invited; }
    std::vector<int> Viewers() const { return table ? table->Viewers() : std::vector<int>{}; }
    // The game as the viewers are sent it now.
    TableSnapshot Snapshot() const;

private:
    void Listen();
    void OnState(kt::PeerService::LinkId id, kt::PeerService::LinkState state);
    void OnMessage(kt::PeerService::LinkId id, const std::string& text);
    // The game sent whole; `countdownLeft` stands for the model's when it is not yet set.
    void Changed(double countdownLeft = -1);
    void Beat();
    void Schedule();

    kt::PeerService* peer = nullptr;  // the engine's
    std::unique_ptr<TableHost> table;
    EconManager* econ = nullptr;
    ActionCard* cards = nullptr;
    SceneLoader* scene = nullptr;
    PrefsManager* prefs = nullptr;
    TableSnapshot sent;  // the game as last sent
    std::vector<kt::PeerService::LinkId> invited;
    std::vector<kt::Connection> heard;
};
