#include "app/App.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/headless/HeadlessServices.h"
#include "screens/prefs/PrefsManager.h"
#include "screens/shell/UIManager.h"

using namespace kt;

namespace {

// Counts the nodes the renderer is told to create.
struct CountingSink : RenderSink {
    int created = 0;
    void Create(uint32_t, uint32_t, int, const std::string&, const std::string&) override { ++created; }
};

}  // namespace

// What is painted first is the logo screen alone: everything else, and the
// version check's request and its log line, waits for the first frame.
TEST(StartApp, PaintsTheLogoScreenBeforeAnythingElseIsBuilt) {
    Engine engine{HeadlessServices()};
    CountingSink sink;
    engine.SetRenderSink(&sink);
    StartApp(engine);
    engine.Render();
    EXPECT_EQ(engine.ScreenName(), "Loading");
    EXPECT_GT(sink.created, 5);
    EXPECT_FALSE(engine.HasScreen("Selection"));
    EXPECT_FALSE(engine.HasTemplate("InfoPanel"));
    EXPECT_EQ(engine.Find<PrefsManager>(), nullptr);
    EXPECT_TRUE(RecorderOf(engine).events.empty());

    engine.RunFrame(0);
    EXPECT_EQ(engine.ScreenName(), "Loading");
    EXPECT_TRUE(engine.HasScreen("Selection"));
    EXPECT_TRUE(engine.HasTemplate("InfoPanel"));
    ASSERT_NE(engine.Find<PrefsManager>(), nullptr);
    EXPECT_NE(engine.Find<UIManager>(), nullptr);
    EXPECT_FALSE(RecorderOf(engine).Texts("LOG").empty());
    engine.SetRenderSink(nullptr);
}
