#pragma once
// A viewer's side of a second phone at the table: it answers the host's
// invitation through the peer service and shows the host's game as the host
// sends it, read-only. This phone's engine runs no game of its own: the
// START countdown is the host's deadline seen through the clock offset, and
// nothing here is ever sent to the host but a hello, pings and a goodbye.
//
//   link->Join(offerCode, [](const std::string& answer) { ShowQr(answer); });
//
// The views are the viewer screen's, filled in by its builder; each may be
// missing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../base/Signal.h"
#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Image.h"
#include "../../engine/Object.h"
#include "../../engine/PeerService.h"
#include "../../engine/Text.h"
#include "../../game/TableViewer.h"

class AudioManager;
class EconManager;
class EditionCatalog;
class SceneLoader;
class PrefsManager;

class TableViewerLink : public kt::Component {
public:
    static constexpr bool kFindable = true;

    AudioManager* audioManager = nullptr;
    PrefsManager* prefsManager = nullptr;
    EconManager* econManager = nullptr;  // the screen's, whose condition prices the title deeds
    EditionCatalog* editions = nullptr;
    SceneLoader* scene = nullptr;

    kt::Ref<kt::Image> logo;
    kt::Ref<kt::Image> conditionFace;
    kt::Ref<kt::Text> conditionName;
    kt::Ref<kt::Text> startValue;
    kt::Ref<kt::Element> countdownBadge;
    kt::Ref<kt::Text> countdownText;
    kt::Ref<kt::Element> cardView;
    kt::Ref<kt::Text> cardText;
    kt::Ref<kt::Element> pausedBadge;
    kt::Ref<kt::Element> endedBanner;
    kt::Ref<kt::Element> gameParent;    // everything of the host's game
    kt::Ref<kt::Element> statusBanner;  // HOST AWAY, another version, the host gone
    kt::Ref<kt::Text> statusText;
    kt::Ref<kt::Element> joinAgain;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Answers the host's offer; `ready` gets the answer code to hand back
    // (empty when the offer is not one).
    void Join(const std::string& offerCode, std::function<void(const std::string& answerCode)> ready);
    // Back to the editions, where a new invitation is taken.
    void JoinAgain();
    TableViewer& Model() { return *viewer; }
    bool Joined() const { return link >= 0; }

private:
    void Listen();
    void OnState(kt::PeerService::LinkId id, kt::PeerService::LinkState state);
    void OnMessage(kt::PeerService::LinkId id, const std::string& text);
    void ShowSnapshot(const TableViewer::SnapshotShown& e);
    void ShowCountdown(int second);
    void ShowState(TableViewer::State state);
    void Advance();
    void Schedule();

    kt::PeerService* peer = nullptr;  // the engine's
    std::unique_ptr<TableViewer> viewer;
    kt::PeerService::LinkId link = -1;
    std::vector<kt::Connection> heard;
};
