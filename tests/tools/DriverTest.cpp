/*
 * Runs short command scripts through a Driver and checks the exit code, the printed text and the
 * engine's clock. The fixture loads its screen in SetUp, so the SCREEN line stands in the output
 * ahead of what a script prints. All printing goes to a memory stream, which Output turns into a
 * string. Run gives 0 for a script that went through and 2 for one with a faulty command or a
 * check that did not hold.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "headless/Driver.h"
#include "engine/Button.h"
#include "engine/Component.h"
#include "engine/Image.h"
#include "engine/Text.h"

using namespace kt;

namespace {

struct Ticker : Component {};

// A driver on a small screen: a button that writes a label, and a pop-up
// layer holding a second element of the same name.
struct DriverFixture : ::testing::Test {
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* out = nullptr;
    std::unique_ptr<Driver> driver;

    void SetUp() override {
        out = open_memstream(&buffer, &size);
        driver = std::make_unique<Driver>(out);
        Engine& engine = driver->engine;
        engine.RegisterScreen("Test", [&engine](Element* root) {
            Element* panel = root->AddChild("Panel");
            panel->SetLayout(RectLayout::At(621, 1104, 1000, 1000));
            Element* label = panel->AddChild("Label");
            auto* text = label->Add<Text>("before\nline");
            Element* button = panel->AddChild("Go");
            button->SetLayout(RectLayout::At(500, 500, 200, 100));
            button->Add<Image>();
            button->Add<Button>()->Bind([text] { text->Set("after"); });
            Element* late = panel->AddChild("Late");
            late->SetActive(false);
            // The timed call sits on an element that is itself hidden and still fires, which is
            // how Late comes into view at 2 s.
            late->Add<Ticker>()->Invoke("Show", 2, [late] { late->SetActive(true); });
            Element* overlay = root->AddChild("multiOverlay");
            overlay->AddChild("Label")->Add<Text>("on top");
            engine.screenOverlay = overlay;
        });
        engine.onScreenOpened = [this](const std::string& n) { std::fprintf(out, "SCREEN %s\n", n.c_str()); };
        engine.LoadScreen("Test");
    }
    void TearDown() override {
        // The driver goes first because it prints to this stream. The buffer belongs to the stream
        // until fclose and is freed by hand after it.
        driver.reset();
        std::fclose(out);
        std::free(buffer);
    }
    std::string Output() {
        // A memory stream brings buffer and size up to date only on a flush or close.
        std::fflush(out);
        return std::string(buffer, size);
    }
};

}  // namespace

TEST_F(DriverFixture, TapsByNameAndPrintsTexts) {
    // The # before a number picks a child by position, here the label, while a # after a space
    // starts a comment.
    EXPECT_EQ(driver->Run("text Panel/Label\ntap Go  # a comment\ntext Panel/#0\n"), 0);
    EXPECT_EQ(Output(), "SCREEN Test\nbefore\\nline\nafter\n");
}

TEST_F(DriverFixture, ASingleNameLooksInThePopUpLayerFirst) {
    EXPECT_EQ(driver->Run("text Label\n"), 0);
    EXPECT_EQ(Output(), "SCREEN Test\non top\n");
}

TEST_F(DriverFixture, UntilWaitsForAnElementToShow) {
    EXPECT_EQ(driver->Run("until Late 5\n"), 0);
    EXPECT_NEAR(driver->loop.Now(), 2.0, 0.02);
}

TEST_F(DriverFixture, AbsentPassesForHiddenOrMissingElementsOnly) {
    EXPECT_EQ(driver->Run("absent Late\nabsent Nowhere\n"), 0);
    // After 3 s Late has been on show since 2 s, so the check fails.
    EXPECT_EQ(driver->Run("wait 3\nabsent Late\n"), 2);
}

TEST_F(DriverFixture, ScriptErrorsExitWithTwo) {
    // Unknown words, wrong or surplus arguments and unmet conditions all end alike. Late has no
    // timer on this screen, so waiting for it runs out.
    const char* scripts[] = {"wait x\n", "jump\n", "tap Nowhere\n", "tap Late\n", "until Late 1\n",
                             "touches 2.5\n", "wait 1 2\n", "text Panel\n", "absent\n"};
    for (const char* s : scripts) {
        Driver d(out);
        d.engine.RegisterScreen("Empty", [](Element* root) {
            root->AddChild("Panel");
            Element* late = root->AddChild("Late");
            late->SetActive(false);
        });
        d.engine.LoadScreen("Empty");
        EXPECT_EQ(d.Run(std::string("# first line\n") + s), 2) << s;
    }
}

TEST_F(DriverFixture, DumpShowsTagsHiddenElementsAndTexts) {
    driver->engine.ScreenRoot()->FindDeep("Go")->SetTag("3");
    EXPECT_EQ(driver->Run("dump Panel\n"), 0);
    EXPECT_EQ(Output(), "SCREEN Test\nPanel\n  Label \"before\\nline\"\n  Go [3]\n  Late (hidden)\n");
}
