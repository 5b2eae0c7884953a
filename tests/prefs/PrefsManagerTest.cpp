/*
 * Checks how the preferences are read from the key-value store at start, switched while the app
 * runs and written back, and what the version check makes of the answer it gets. The tests build a
 * PrefsRun, which fills the store and the headless platform before the component exists and then
 * runs one frame. Results are read in three places: the component's public fields, the store, and
 * the texts the recorder kept under WARN, LOG and HTTP.
 */
#include "screens/prefs/PrefsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/KeyValueStore.h"
#include "engine/headless/HeadlessServices.h"

namespace {

// A start of the app as far as the preferences go: the store as an earlier
// run left it, the platform as `prepare` sets it (the app's version, what its
// host serves), then the component created and started.
struct PrefsRun {
    // The order of the steps matters: store first, then `prepare`, then the component. A value set
    // after the build would come too late for whatever the component reads at start. Without
    // `prepare` the headless platform stays as it comes.
    explicit PrefsRun(const std::map<std::string, std::string>& stored = {},
                      const std::function<void(kt::Engine&)>& prepare = nullptr) {
        for (const auto& [key, value] : stored) engine.Store().SetString(key, value);
        if (prepare) prepare(engine);
        // The build callback hands the new component to `prefs`, a plain pointer, so use it no
        // longer than this run, which holds the engine.
        engine.Build(engine.PersistentRoot(), "App",
                     [this](kt::Element* root) { prefs = root->AddChild("PrefsManager")->Add<PrefsManager>(); });
        engine.RunFrame(0);
    }
    std::vector<std::string> Warnings() { return kt::RecorderOf(engine).Texts("WARN"); }
    std::vector<std::string> Logs() { return kt::RecorderOf(engine).Texts("LOG"); }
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
    // A missing key is not a malformed value, so a first run warns about nothing.
    EXPECT_TRUE(run.Warnings().empty());
}

TEST(PrefsManagerTest, StoredFlagsReadWithoutRegardToCaseOrSpaces) {
    struct Case {
        std::string english, wizard;
        bool englishRead, wizardRead;
    };
    // Blanks at either end, tab and newline included, are dropped and case is ignored, so
    // "\tFaLsE\n" reads as false.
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
    // "yes" is refused, so `english` falls back to its default, true, with one warning; the valid
    // "False" beside it is still honoured.
    PrefsRun run({{"English", "yes"}, {"Wizard", "False"}});
    EXPECT_TRUE(run.prefs->english);
    EXPECT_FALSE(run.prefs->wizard);
    EXPECT_EQ(run.Warnings(), std::vector<std::string>{"Something wrong with ConvertStringToBool"});

    // "0" is not taken for false, and "tru e" fails because a blank inside the word stays.
    // Warnings come one per bad value, hence two.
    PrefsRun both({{"English", "0"}, {"Wizard", "tru e"}});
    EXPECT_TRUE(both.prefs->english);
    EXPECT_TRUE(both.prefs->wizard);
    EXPECT_EQ(both.Warnings().size(), 2u);
}

TEST(PrefsManagerTest, SwitchesWriteThroughAndTheNextStartReadsThem) {
    PrefsRun first;
    first.prefs->SwitchLanguage();
    first.prefs->SwitchWizard();
    // The flags are stored in different spellings, "false" in lower case and "False" with a
    // capital. Reading ignores case, but the stored text is checked exactly.
    EXPECT_EQ(first.engine.Store().GetString("English"), "false");
    EXPECT_EQ(first.engine.Store().GetString("Wizard"), "False");
    first.prefs->SwitchScreenWizard();
    EXPECT_TRUE(first.prefs->screenWizard);

    // Just these two values are carried over by hand into a second engine, so `screenWizard`,
    // switched on in the first run, starts at false again.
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
    // A call adds its flag and clears no other: after 0 and then 3, `kotaranClassic` and
    // `kotaranSeaside` are both true, while `kotaranVersion` keeps the last number.
    p.VersionSwitcher(0);
    p.VersionSwitcher(3);
    EXPECT_EQ(p.kotaranVersion, 3);
    EXPECT_TRUE(p.kotaranClassic);
    EXPECT_TRUE(p.kotaranSeaside);
    EXPECT_FALSE(p.kotaranGrand || p.kotaranPocket || p.kotaranMetro || p.kotaranIsle);

    // A number without a flag of its own is still stored in `kotaranVersion` but leaves the flags
    // as they were.
    p.VersionSwitcher(9);
    EXPECT_EQ(p.kotaranVersion, 9);
    EXPECT_TRUE(p.kotaranClassic && p.kotaranSeaside);

    p.VersionSwitcher(-1);
    EXPECT_EQ(p.kotaranVersion, -1);
    EXPECT_FALSE(p.kotaranClassic || p.kotaranGrand || p.kotaranPocket || p.kotaranSeaside || p.kotaranMetro ||
                 p.kotaranIsle);

    // The order of this table is the rule under test: the index of a flag is the number that sets
    // it, so 3 goes with `kotaranSeaside`.
    const bool PrefsManager::*flags[] = {&PrefsManager::kotaranClassic, &PrefsManager::kotaranGrand,
                                         &PrefsManager::kotaranPocket,  &PrefsManager::kotaranSeaside,
                                         &PrefsManager::kotaranMetro,   &PrefsManager::kotaranIsle};
    for (int v = 0; v < 6; ++v) {
        // Flags pile up from call to call, so without this reset edition 1 would still show the
        // flag of edition 0.
        p.VersionSwitcher(-1);
        p.VersionSwitcher(v);
        for (int f = 0; f < 6; ++f) EXPECT_EQ(p.*flags[f], f == v) << "edition " << v << " flag " << f;
    }
}

TEST(PrefsManagerTest, TheVersionCheckComparesNumberByNumberAndOffersOnlyANewerOne) {
    const std::string html = "<!DOCTYPE html>\n<html><body>404 Not Found</body></html>\n";
    struct Case {
        std::string own, body;
        bool offered;
        std::vector<std::string> logs;
    };
    // Parts are compared as numbers, so 1.10 is newer than 1.9.1 because 10 exceeds 9, where a
    // text comparison would say the reverse. A missing part counts as 0, which makes 1.2 equal to
    // 1.2.0. Refused are a second line, an empty part, a sign, a trailing dot and a part such as
    // 12345678901, which does not fit 32 bits.
    const Case cases[] = {
        {"1.2.3", "1.2.4\n", true, {"Detected version: 1.2.3", "Fetched version: 1.2.4", "Update available? : True"}},
        {"1.2.3", "1.2.3", false, {"Detected version: 1.2.3", "Fetched version: 1.2.3", "Update available? : False"}},
        {"1.10", "1.9.1", false, {"Detected version: 1.10", "Fetched version: 1.9.1", "Update available? : False"}},
        {"1.9.1", "1.10", true, {"Detected version: 1.9.1", "Fetched version: 1.10", "Update available? : True"}},
        {"1.2.4", "1.2.10", true, {"Detected version: 1.2.4", "Fetched version: 1.2.10", "Update available? : True"}},
        {"1.2", "1.2.0", false, {"Detected version: 1.2", "Fetched version: 1.2.0", "Update available? : False"}},
        {"1.2.0", "1.2", false, {"Detected version: 1.2.0", "Fetched version: 1.2", "Update available? : False"}},
        {"1.2.3", " \t2.0\r\n", true, {"Detected version: 1.2.3", "Fetched version: 2.0", "Update available? : True"}},
        // A failed request, a time-out and a refused answer all reach the app empty.
        {"1.2.3", "", false, {"Detected version: 1.2.3", "No data", "Update available? : False"}},
        {"1.2.3", "abc", false, {"Detected version: 1.2.3", "Fetched version is not a version number", "Update available? : False"}},
        {"1.2.3", html, false, {"Detected version: 1.2.3", "Fetched version is not a version number", "Update available? : False"}},
        {"1.2.3", "1.2.4\n1.2.5\n", false, {"Detected version: 1.2.3", "Fetched version is not a version number", "Update available? : False"}},
        {"1.2.3", "1..4", false, {"Detected version: 1.2.3", "Fetched version is not a version number", "Update available? : False"}},
        {"1.2.3", "-2.0", false, {"Detected version: 1.2.3", "Fetched version is not a version number", "Update available? : False"}},
        {"1.2.3", "1.2.3.", false, {"Detected version: 1.2.3", "Fetched version is not a version number", "Update available? : False"}},
        {"1.2.3", "12345678901.0", false, {"Detected version: 1.2.3", "Fetched version is not a version number", "Update available? : False"}},
        // Without a version of its own there is nothing to compare: no request.
        {"dev", "9.9.9", false, {"Detected version: dev"}},
    };
    for (const Case& c : cases) {
        // The key "version.txt" is the default of `sourceVersion`, so the component's request
        // finds this body.
        PrefsRun run({}, [&c](kt::Engine& e) {
            kt::HeadlessDeviceOf(e).appVersion = c.own;
            kt::HeadlessHttpOf(e).responses["version.txt"] = c.body;
        });
        run.engine.RunFrame(1.0 / 60);
        const std::string label = c.own + " / \"" + c.body + "\"";
        EXPECT_EQ(run.prefs->updateAvailable, c.offered) << label;
        EXPECT_EQ(run.Logs(), c.logs) << label;
        // A bad answer is logged but not warned about. The one warning belongs to an own version
        // that is no number, and that row must send no request.
        EXPECT_EQ(run.Warnings().size(), c.own == "dev" ? 1u : 0u) << label;
        EXPECT_EQ(kt::RecorderOf(run.engine).Texts("HTTP").size(), c.own == "dev" ? 0u : 1u) << label;
    }
}

TEST(PrefsManagerTest, SaveGameWritesTheFiveKeysAndLogsThemInOneMessage) {
    PrefsRun run;
    run.prefs->SaveGame(1700, 157, 3, 97.5f, 212.34567f);
    const kt::KeyValueStore& store = run.engine.Store();
    EXPECT_EQ(store.GetInt("Salary"), 1700);
    EXPECT_EQ(store.GetFloat("SalaryCnt"), 157.0f);
    EXPECT_EQ(store.GetInt("Condition"), 3);
    EXPECT_EQ(store.GetFloat("ConditionCnt"), 97.5f);
    EXPECT_EQ(store.GetFloat("XCardCnt"), 212.34567f);
    EXPECT_TRUE(run.prefs->HasSavedGame());
    EXPECT_EQ(run.Logs().back(), "Salary: 1700\nSalaryCnt: 157\nCondition: 3\nConditionCnt: 97.5\nXCardCnt: 212.34567");

    // Away from the Game screen a load fills nothing: the fields stay empty.
    EXPECT_TRUE(run.prefs->LoadGame());
    EXPECT_EQ(run.Logs().back(), "savedSalary: 1700\nsavedSalaryCountdown: 157\nsavedCondition: 3\n"
                                 "savedConditionCountdown: 97.5\nsavedXCardCountdown: 212.34567");
    // LoadGame returned true and logged the stored numbers, yet the field is still 0: the result
    // tells that a save exists, not that the fields were filled.
    EXPECT_EQ(run.prefs->savedSalary, 0);
    EXPECT_TRUE(run.prefs->HasSavedGame()) << "the store keeps the save";
}

TEST(PrefsManagerTest, LoadWithoutACompleteSaveOnlySaysSo) {
    PrefsRun never, partial;
    partial.engine.Store().SetInt("Salary", 1500);  // the other four keys are missing
    for (PrefsRun* run : {&never, &partial}) {
        EXPECT_FALSE(run->prefs->HasSavedGame());
        EXPECT_FALSE(run->prefs->LoadGame());
        EXPECT_EQ(run->Logs().back(), "No saved game");
        // The stored 1500 must not reach the field: a save counts with all five keys or not at
        // all.
        EXPECT_EQ(run->prefs->savedSalary, 0);
    }
}
