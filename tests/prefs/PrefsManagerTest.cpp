#include "prefs/PrefsManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/Engine.h"
#include "platform/headless/HeadlessServices.h"

namespace {

// A start of the app as far as the preferences go: the store as an earlier
// run left it, then the component created and started.
struct PrefsRun {
    explicit PrefsRun(const std::map<std::string, std::string>& stored = {}) {
        for (const auto& [key, value] : stored) engine.Store().SetString(key, value);
        engine.Build(engine.PersistentRoot(), "App",
                     [this](kt::Element* root) { prefs = root->AddChild("PrefsManager")->Add<PrefsManager>(); });
        engine.RunFrame(0);
    }
    std::vector<std::string> Warnings() { return kt::RecorderOf(engine).Texts("WARN"); }
    kt::Engine engine{kt::HeadlessServices()};
    PrefsManager* prefs = nullptr;
};

}  // namespace

TEST(PrefsManagerTest, FirstRunStartsInEnglishWithTheTutorialOn) {
    PrefsRun run;
    EXPECT_TRUE(run.prefs->english);
    EXPECT_TRUE(run.prefs->wizard);
    EXPECT_TRUE(run.prefs->firstTimeActionCard);
    EXPECT_TRUE(run.prefs->firstTimeMortgage);
    EXPECT_EQ(run.prefs->kotaranVersion, 0);
    EXPECT_FALSE(run.prefs->updateAvailable);
    EXPECT_EQ(run.prefs->sourceVersion, "version.txt");
    EXPECT_TRUE(run.Warnings().empty());
}

TEST(PrefsManagerTest, StoredFlagsReadWithoutRegardToCaseOrSpaces) {
    struct Case {
        std::string english, wizard;
        bool englishRead, wizardRead;
    };
    const Case cases[] = {
        {"false", "False", false, false}, {"true", "True", true, true}, {"TRUE", " false ", true, false},
        {"\tFaLsE\n", "", false, true},   {"", "tRuE", true, true},
    };
    for (const Case& c : cases) {
        PrefsRun run({{"English", c.english}, {"Wizard", c.wizard}});
        EXPECT_EQ(run.prefs->english, c.englishRead) << "English=\"" << c.english << "\"";
        EXPECT_EQ(run.prefs->wizard, c.wizardRead) << "Wizard=\"" << c.wizard << "\"";
        EXPECT_TRUE(run.Warnings().empty());
    }
}

TEST(PrefsManagerTest, AValueNeitherTrueNorFalseReadsAsAbsentWithOneWarning) {
    PrefsRun run({{"English", "yes"}, {"Wizard", "False"}});
    EXPECT_TRUE(run.prefs->english);
    EXPECT_FALSE(run.prefs->wizard);
    EXPECT_EQ(run.Warnings(), std::vector<std::string>{"Something wrong with ConvertStringToBool"});

    PrefsRun both({{"English", "0"}, {"Wizard", "tru e"}});
    EXPECT_TRUE(both.prefs->english);
    EXPECT_TRUE(both.prefs->wizard);
    EXPECT_EQ(both.Warnings().size(), 2u);
}

TEST(PrefsManagerTest, SwitchesWriteThroughAndTheNextStartReadsThem) {
    PrefsRun first;
    first.prefs->SwitchLanguage();
    first.prefs->SwitchWizard();
    EXPECT_EQ(first.engine.Store().GetString("English"), "false");
    EXPECT_EQ(first.engine.Store().GetString("Wizard"), "False");
    first.prefs->SwitchScreenWizard();
    EXPECT_TRUE(first.prefs->screenWizard);

    PrefsRun next({{"English", first.engine.Store().GetString("English")},
                   {"Wizard", first.engine.Store().GetString("Wizard")}});
    EXPECT_FALSE(next.prefs->english);
    EXPECT_FALSE(next.prefs->wizard);
    EXPECT_FALSE(next.prefs->screenWizard);

    next.prefs->SwitchLanguage();
    next.prefs->SwitchWizard();
    EXPECT_EQ(next.engine.Store().GetString("English"), "true");
    EXPECT_EQ(next.engine.Store().GetString("Wizard"), "True");
}

TEST(PrefsManagerTest, VersionSwitcherSetsOneFlagPerCallAndMinusOneClearsThem) {
    PrefsRun run;
    PrefsManager& p = *run.prefs;
    p.VersionSwitcher(0);
    p.VersionSwitcher(3);
    EXPECT_EQ(p.kotaranVersion, 3);
    EXPECT_TRUE(p.kotaranClassic);
    EXPECT_TRUE(p.kotaranSeaside);
    EXPECT_FALSE(p.kotaranGrand || p.kotaranPocket || p.kotaranMetro || p.kotaranIsle);

    p.VersionSwitcher(9);
    EXPECT_EQ(p.kotaranVersion, 9);
    EXPECT_TRUE(p.kotaranClassic && p.kotaranSeaside);

    p.VersionSwitcher(-1);
    EXPECT_EQ(p.kotaranVersion, -1);
    EXPECT_FALSE(p.kotaranClassic || p.kotaranGrand || p.kotaranPocket || p.kotaranSeaside || p.kotaranMetro ||
                 p.kotaranIsle);

    const bool PrefsManager::*flags[] = {&PrefsManager::kotaranClassic, &PrefsManager::kotaranGrand,
                                         &PrefsManager::kotaranPocket,  &PrefsManager::kotaranSeaside,
                                         &PrefsManager::kotaranMetro,   &PrefsManager::kotaranIsle};
    for (int v = 0; v < 6; ++v) {
        p.VersionSwitcher(-1);
        p.VersionSwitcher(v);
        for (int f = 0; f < 6; ++f) EXPECT_EQ(p.*flags[f], f == v) << "edition " << v << " flag " << f;
    }
}
