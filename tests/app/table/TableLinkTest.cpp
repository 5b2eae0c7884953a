// A host's Game screen and viewers' screens, each app on its own engine,
// joined by the headless peer pair; every app's clock runs on virtual time,
// in step (the pair times a message by its sender's clock, so a viewer's app
// is brought to the host's time before it goes on the air).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/table/InvitePanel.h"
#include "app/table/TableHostLink.h"
#include "app/table/TableViewerLink.h"
#include "engine/Element.h"
#include "engine/PeerService.h"
#include "engine/headless/HeadlessPeer.h"
#include "engine/Text.h"
#include "game/TableMessage.h"
#include "screens/economy/EconManager.h"
#include "screens/kit/EditionCatalog.h"
#include "screens/economy/TitleDeedPanel.h"
#include "screens/shell/InfoPanel.h"
#include "screens/shell/SceneLoader.h"
#include "screens/xcards/ActionCard.h"
#include "support/AppHarness.h"

namespace {

using kt::PeerService;
using State = TableViewer::State;

AppHarness::Options ViewerOptions() {
    AppHarness::Options o;
    o.stored = {kTutorialDone};
    o.start = "TableView";
    return o;
}

// The host's app on its Game screen and any number of viewers' apps on theirs.
struct Table {
    kt::HeadlessPeerAir air;
    AppHarness host{AppHarness::OnGame(2)};
    struct Viewer {
        std::unique_ptr<AppHarness> app;
        TableViewerLink* Link() const { return app->engine.Find<TableViewerLink>(); }
        kt::HeadlessPeer& Peer() const { return static_cast<kt::HeadlessPeer&>(app->engine.Peer()); }
    };
    std::vector<Viewer> viewers;

    Table() { air.Join(host.engine); }
    TableHostLink* HostLink() { return host.engine.Find<TableHostLink>(); }

    // A viewer's app opened now, on the air.
    Viewer& Open() {
        viewers.push_back(Viewer{std::make_unique<AppHarness>(ViewerOptions())});
        viewers.back().app->AdvanceTo(host.Now());
        air.Join(viewers.back().app->engine);
        return viewers.back();
    }

    // A viewer opens its screen now and joins.
    TableViewerLink& Join() {
        TableViewerLink* link = Open().Link();
        PeerService::LinkId offered = HostLink()->Invite([this, link](const std::string& offer) {
            link->Join(offer, [this](const std::string& answer) { answerCode = answer; });
        });
        Run(0.1);
        HostLink()->Accept(offered, answerCode);
        Run(0.5);
        return *link;
    }

    // All the apps on, a frame at a time, with what falls due between them.
    void Run(double seconds) {
        for (double left = seconds; left > 1e-9;) {
            const double step = std::min(1.0 / 60, left);
            left -= step;
            host.Advance(step);
            for (Viewer& v : viewers) v.app->Advance(step);
        }
    }
    std::string answerCode;
};

std::string TextOf(AppHarness& app, const std::string& name) {
    kt::Element* e = app.Find(name, false);
    return e && e->Get<kt::Text>() ? e->Get<kt::Text>()->Get() : "?";
}

bool Shown(AppHarness& app, const std::string& name) { return app.Find(name) != nullptr; }

TEST(TableLink, AViewerJoinsAndShowsTheHostsGameAndEachChange) {
    Table t;
    t.Run(3);
    TableViewerLink& viewer = t.Join();
    AppHarness& view = *t.viewers[0].app;
    ASSERT_EQ(viewer.Model().Current(), State::Live);
    EXPECT_EQ(t.HostLink()->Viewers().size(), 1u);
    EXPECT_EQ(viewer.Model().Snapshot().edition, 2);
    EXPECT_TRUE(Shown(view, "mainGameParent"));
    EXPECT_FALSE(Shown(view, "hostStatus"));
    EXPECT_EQ(TextOf(view, "salaryValue"), "1400");

    EconManager* econ = t.host.Econ();
    econ->SwitchCondition();
    econ->SwitchSalary();
    t.Run(0.1);
    EXPECT_EQ(viewer.Model().Snapshot().condition, econ->currentCondition);
    EXPECT_EQ(TextOf(view, "salaryValue"), std::to_string(econ->startValue));
    EXPECT_EQ(view.SoundTimes("conditionChange").size(), 1u);
    EXPECT_TRUE(t.host.Texts("WARN").empty());
    EXPECT_TRUE(view.Texts("WARN").empty());
}

TEST(TableLink, OptionsInviteAPhoneThroughTheLinkItShows) {
    Table t;
    t.Run(1);
    ASSERT_TRUE(t.host.Tap("OpenInfo"));
    t.Run(0.5);
    EXPECT_FALSE(Shown(t.host, "InvitePhone")) << "not offered yet";
    t.host.Back();
    t.Run(2);
    struct Offered {
        Offered() { InfoPanel::inviteOffered = true; }
        ~Offered() { InfoPanel::inviteOffered = false; }
    } offered;
    ASSERT_TRUE(t.host.Tap("OpenInfo"));
    t.Run(0.5);
    ASSERT_TRUE(t.host.Tap("InvitePhone"));
    t.Run(0.5);
    EXPECT_FALSE(Shown(t.host, "OpenRules"));
    ASSERT_TRUE(Shown(t.host, "InviteLink"));
    const std::string shown = TextOf(t.host, "InviteLink");
    ASSERT_EQ(shown.rfind("#join=", 0), 0u) << shown;
    EXPECT_EQ(TextOf(t.host, "InviteWatching"), "Phones watching: 0");

    TableViewerLink* link = t.Open().Link();
    link->Join(shown.substr(6), [&t](const std::string& answer) { t.answerCode = answer; });
    t.Run(0.1);
    t.HostLink()->Accept(t.HostLink()->Invited().back(), t.answerCode);
    t.Run(1.5);
    EXPECT_EQ(link->Model().Current(), State::Live);
    EXPECT_EQ(TextOf(t.host, "InviteWatching"), "Phones watching: 1");
    t.host.Back();
    t.Run(0.5);
    EXPECT_FALSE(Shown(t.host, "InviteLink"));
}

TEST(TableLink, AViewersTitleDeedOpensAtTheHostsPricesWithTheSameSounds) {
    Table t;
    t.Join();
    AppHarness& view = *t.viewers[0].app;
    // A condition the host took up without an event of its own still reaches the viewer within a second.
    t.host.Econ()->currentCondition = 3;
    t.Run(1.1);
    ASSERT_EQ(view.Econ()->currentCondition, 3);
    const size_t hostSounds = t.host.Texts("SOUND").size(), viewSounds = view.Texts("SOUND").size();
    ASSERT_TRUE(t.host.Tap(t.host.WheelButton(1)));
    ASSERT_TRUE(view.Tap(view.WheelButton(1)));
    t.Run(8);
    ASSERT_NE(t.host.TitleDeedLoad(), nullptr);
    ASSERT_NE(view.TitleDeedLoad(), nullptr);
    EXPECT_EQ(view.TitleDeedLoad()->figures, t.host.TitleDeedLoad()->figures);
    EXPECT_EQ(view.Deeds()->LoadList[2].townName, t.host.Deeds()->LoadList[2].townName);
    const std::vector<std::string> onHost = t.host.Texts("SOUND"), onView = view.Texts("SOUND");
    const std::vector<std::string> heardOnHost(onHost.begin() + static_cast<long>(hostSounds), onHost.end());
    const std::vector<std::string> heardOnView(onView.begin() + static_cast<long>(viewSounds), onView.end());
    EXPECT_FALSE(heardOnView.empty());
    EXPECT_EQ(heardOnView, heardOnHost);
}

TEST(TableLink, TheCountdownAndTheXCardAreInStepWithTheHosts) {
    Table t;
    t.Run(7);
    t.Join();
    AppHarness& view = *t.viewers[0].app;
    t.Run(5);
    // The host's next START change, its countdown second by second, then the change.
    EconManager* econ = t.host.Econ();
    for (double waited = 0; !econ->economy.Pending(EconomyStep::Tick); waited += 1.0 / 60) {
        ASSERT_LT(waited, 400) << "no countdown";
        t.Run(1.0 / 60);
    }
    t.Run(0.05);
    for (int i = 0; i < 10; ++i) {
        const std::string hostShows = econ->salaryCountdownText->Get();
        EXPECT_TRUE(Shown(view, "salaryCountdownRound")) << i;
        EXPECT_EQ(TextOf(view, "salaryCountdownText"), hostShows) << i;
        t.Run(1);
    }
    EXPECT_FALSE(Shown(view, "salaryCountdownRound"));
    EXPECT_EQ(TextOf(view, "salaryValue"), std::to_string(econ->startValue));

    // The card pops up on the host: the viewer shows its instruction, and not when it is closed.
    ActionCard* card = t.host.Card();
    for (double waited = 0; !card->actionCardActive; waited += 1.0 / 60) {
        ASSERT_LT(waited, 1200) << "no card";
        t.Run(1.0 / 60);
    }
    t.Run(0.05);
    EXPECT_TRUE(Shown(view, "xCardShown"));
    EXPECT_EQ(TextOf(view, "currentActionText"), ActionCard::CardText(card->Model().Deck().Newest(), Language::Eng));
    card->CloseActionCard();
    t.Run(1);
    EXPECT_FALSE(Shown(view, "xCardShown"));
    EXPECT_TRUE(view.Texts("WARN").empty());
    // All that time, the viewer's own game ran no clock.
    EXPECT_FALSE(view.Econ()->economy.AnyPending());
    EXPECT_EQ(view.Card()->Model().NextStep(), XCardScheduler::Step::None);
    EXPECT_TRUE(view.Logs("current condition").empty());
}

TEST(TableLink, SilenceIsHostAwayAndAClosedLinkOffersToJoinAgain) {
    Table t;
    TableViewerLink& viewer = t.Join();
    AppHarness& view = *t.viewers[0].app;
    t.Run(2);
    t.air.Interrupt(t.host.engine);  // nothing gets through
    t.Run(2.5);
    EXPECT_FALSE(Shown(view, "hostStatus"));
    t.Run(1);
    EXPECT_EQ(viewer.Model().Current(), State::HostAway);
    EXPECT_TRUE(Shown(view, "hostStatus"));
    EXPECT_EQ(TextOf(view, "hostStatusText"), "HOST AWAY");
    EXPECT_TRUE(Shown(view, "mainGameParent"));  // the last state under it
    t.air.Restore(t.host.engine);
    t.Run(1.5);
    EXPECT_EQ(viewer.Model().Current(), State::Live);
    EXPECT_FALSE(Shown(view, "hostStatus"));

    // The host leaves its Game screen: goodbye, and the viewer offers to join again.
    t.host.Open("Selection");
    t.Run(1);
    EXPECT_EQ(viewer.Model().Current(), State::HostGone);
    EXPECT_TRUE(Shown(view, "JoinAgain"));
}

TEST(TableLink, TheHostGoingToTheBackgroundIsHostAwayAtOnce) {
    Table t;
    TableViewerLink& viewer = t.Join();
    t.Run(2);
    EXPECT_TRUE(t.host.engine.Device().keptAwake);
    t.host.engine.PageHidden();
    t.Run(0.1);
    EXPECT_EQ(viewer.Model().Current(), State::HostAway);
    EXPECT_TRUE(Shown(*t.viewers[0].app, "hostStatus"));
    // Back in front, its next heartbeat says so.
    t.Run(1.1);
    EXPECT_EQ(viewer.Model().Current(), State::Live);
}

TEST(TableLink, AMalformedOrOversizedMessageIsRefusedWithOneWarning) {
    Table t;
    TableViewerLink& viewer = t.Join();
    AppHarness& view = *t.viewers[0].app;
    const TableSnapshot before = viewer.Model().Snapshot();
    for (const std::string& bad : {std::string(TableMessage::kMaxSize + 1, ' '), std::string("{\"protocol\":1")}) {
        const size_t warned = view.Texts("WARN").size();
        t.host.engine.Peer().Send(t.HostLink()->Viewers()[0], bad);
        t.Run(0.1);
        EXPECT_EQ(view.Texts("WARN").size(), warned + 1);
    }
    EXPECT_EQ(viewer.Model().Snapshot(), before);
    EXPECT_EQ(viewer.Model().Current(), State::Live);
    // And the host refuses what a viewer sends that does not read, with one warning too.
    t.viewers[0].Peer().Send(t.viewers[0].Peer().states.begin()->first, "[]");
    t.Run(0.1);
    EXPECT_EQ(t.host.Texts("WARN").size(), 1u);
}

TEST(TableLink, TwoViewersJoinInTurnAndTheirTapsLeaveTheHostsGameAlone) {
    Table t;
    TableViewerLink& first = t.Join();
    t.Run(2);
    TableViewerLink& second = t.Join();
    EXPECT_EQ(t.HostLink()->Viewers().size(), 2u);
    t.host.Scene()->TogglePause();
    t.Run(0.1);
    EXPECT_TRUE(first.Model().Snapshot().paused);
    EXPECT_TRUE(second.Model().Snapshot().paused);
    EXPECT_TRUE(Shown(*t.viewers[1].app, "pausedBadge"));
    // Taps all over a viewer's screen send nothing but what a viewer may.
    const TableSnapshot hostBefore = t.HostLink()->Snapshot();
    for (float x = 100; x < 1242; x += 300)
        for (float y = 200; y < 2200; y += 300) t.viewers[0].app->TapAt({x, y});
    t.Run(1);
    EXPECT_TRUE(t.HostLink()->Snapshot().SameGame(hostBefore));
    EXPECT_EQ(t.HostLink()->Viewers().size(), 2u);
}

}  // namespace
