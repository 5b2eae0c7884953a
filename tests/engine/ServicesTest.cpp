#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>

#include "engine/DeviceService.h"
#include "engine/Engine.h"
#include "engine/KeyValueStore.h"
#include "engine/StoreFolder.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/headless/HeadlessServices.h"

using namespace kt;

TEST(KeyValueStore, AbsentKeysReadEmptyOrZeroAndTypesStayApart) {
    KeyValueStore store;
    EXPECT_EQ(store.GetString("English"), "");
    EXPECT_EQ(store.GetInt("Salary"), 0);
    store.SetString("English", "false");
    store.SetInt("Salary", 1500);
    store.SetFloat("SalaryCnt", 157.25f);
    EXPECT_EQ(store.GetInt("English"), 0);
    EXPECT_EQ(store.GetString("Salary"), "");
    EXPECT_FLOAT_EQ(store.GetFloat("SalaryCnt"), 157.25f);
}

TEST(KeyValueStore, SerializedFormReadsBackExactly) {
    KeyValueStore a, b;
    a.SetString("Odd\tkey", "line\nbreak \\ tab\t");
    a.SetFloat("f", 0.1f);
    a.SetInt("i", -7);
    ASSERT_TRUE(b.Deserialize(a.Serialize()));
    EXPECT_EQ(b.GetString("Odd\tkey"), "line\nbreak \\ tab\t");
    EXPECT_EQ(b.GetFloat("f"), 0.1f);
    EXPECT_EQ(b.GetInt("i"), -7);
    // Whatever storage hands back is outside input: bad lines are skipped.
    for (const char* bad : {"broken line\n", "k\ti\tnotanumber\n", "k\ti\t99999999999\n", "k\tf\tnan\n", "k\tf\tinf\n"}) {
        EXPECT_FALSE(b.Deserialize(bad)) << bad;
        EXPECT_FALSE(b.Has("k")) << bad;
    }
}

TEST(KeyValueStore, FileStoreSurvivesARestart) {
    std::string path = ::testing::TempDir() + "/kv-store-test.txt";
    std::remove(path.c_str());
    {
        FileStore s;
        s.path = path;
        s.SetString("Wizard", "False");
    }
    FileStore t;
    t.path = path;
    EXPECT_TRUE(t.Load());
    EXPECT_EQ(t.GetString("Wizard"), "False");
    std::remove(path.c_str());
}

TEST(DataFolder, FilesAreReplacedWholeAndOnlyPlainNamesAreTaken) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "data-folder-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    KeyValueStore store;
    struct Kind {
        const char* what;
        std::function<std::unique_ptr<DataFolder>()> make;
    };
    const Kind kinds[] = {
        {"on disk", [&] { auto f = std::make_unique<FileFolder>(); f->directory = dir.string(); return f; }},
        {"in memory", [] { return std::make_unique<FileFolder>(); }},
        {"in the store", [&] { return std::make_unique<StoreFolder>(store); }},
    };
    for (const Kind& kind : kinds) {
        std::unique_ptr<DataFolder> folder = kind.make();
        std::string text = "left over";
        EXPECT_FALSE(folder->Exists("Cards.json")) << kind.what;
        EXPECT_FALSE(folder->Read("Cards.json", text)) << kind.what;
        ASSERT_TRUE(folder->Write("Cards.json", "one\ntwo")) << kind.what;
        ASSERT_TRUE(folder->Write("Cards.json", "three")) << kind.what;
        EXPECT_TRUE(folder->Exists("Cards.json")) << kind.what;
        EXPECT_TRUE(folder->Read("Cards.json", text)) << kind.what;
        EXPECT_EQ(text, "three") << kind.what;
        for (const char* bad : {"", "../Cards.json", "sub/Cards.json", "sub\\Cards.json", ".hidden"})
            EXPECT_FALSE(folder->Write(bad, "x")) << kind.what << " " << bad;
    }
    EXPECT_FALSE(std::filesystem::exists(dir / "Cards.json.tmp"));
    EXPECT_FALSE(std::filesystem::exists(dir.parent_path() / "Cards.json.tmp"));
    // The browser's files travel with the store.
    KeyValueStore reloaded;
    ASSERT_TRUE(reloaded.Deserialize(store.Serialize()));
    std::string text;
    EXPECT_TRUE(StoreFolder(reloaded).Read("Cards.json", text));
    EXPECT_EQ(text, "three");
    std::filesystem::remove_all(dir);
}

// A file store beside its own log, in a folder of its own.
struct StoreOnDisk {
    explicit StoreOnDisk(const std::string& name) : dir(::testing::TempDir() + "/kv-" + name) {
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store.log = &log;
    }
    ~StoreOnDisk() { std::filesystem::remove_all(dir); }
    std::vector<std::string> Warnings() const { return log.own.Texts("WARN"); }
    std::string dir;
    HeadlessLog log;
    FileStore store;
};

TEST(KeyValueStore, AStoredFileThatCannotBeReadCostsOneWarning) {
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file; "/": a folder in its place
        const char* warning;  // nullptr: none
        const char* kept;     // the value of "Wizard" read back
    } cases[] = {
        {"missing", nullptr, nullptr, ""},
        {"clean", "Wizard\ts\tFalse\n", nullptr, "False"},
        {"folder", "/", "stored settings unreadable", ""},
        {"bad-lines", "Wizard\ts\tFalse\njunk\nSalary\ti\tlots\n\x01\x02\n", "unreadable stored lines dropped",
         "False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreOnDisk disk(c.name);
        disk.store.path = disk.dir + "/store.txt";
        if (c.content && std::string(c.content) == "/") {
            std::filesystem::create_directory(disk.store.path);
        } else if (c.content) {
            std::FILE* f = std::fopen(disk.store.path.c_str(), "wb");
            std::fputs(c.content, f);
            std::fclose(f);
        }
        disk.store.Load();
        auto warnings = disk.Warnings();
        if (c.warning) {
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_EQ(warnings[0].rfind("Something wrong with KeyValueStore: ", 0), 0u);
            EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
        } else {
            EXPECT_TRUE(warnings.empty());
        }
        EXPECT_EQ(disk.store.GetString("Wizard"), c.kept);
    }
}

TEST(KeyValueStore, AStoreThatCannotBeWrittenWarnsOnceAndKeepsItsValues) {
    for (const char* where : {"missing-folder/store.txt", "a-folder"}) {
        SCOPED_TRACE(where);
        StoreOnDisk disk("unwritable");
        std::filesystem::create_directory(disk.dir + "/a-folder");
        disk.store.path = disk.dir + "/" + where;
        disk.store.SetString("English", "false");
        disk.store.SetString("Wizard", "False");
        EXPECT_EQ(disk.Warnings().size(), 1u);
        EXPECT_EQ(disk.store.GetString("English"), "false");
        EXPECT_EQ(disk.store.GetString("Wizard"), "False");
        EXPECT_FALSE(std::filesystem::exists(disk.store.path + ".tmp")) << "no stray file left";
    }
    // Once the file can be written again, everything kept in memory goes into it.
    StoreOnDisk disk("recovers");
    disk.store.path = disk.dir + "/later/store.txt";
    disk.store.SetString("English", "false");
    std::filesystem::create_directory(disk.dir + "/later");
    disk.store.SetString("Wizard", "False");
    FileStore next;
    next.path = disk.store.path;
    ASSERT_TRUE(next.Load());
    EXPECT_EQ(next.GetString("English"), "false");
    EXPECT_EQ(next.GetString("Wizard"), "False");
    EXPECT_EQ(disk.Warnings().size(), 1u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.dir + "/later"), {}), 1);
}

TEST(DeviceService, OnlyWebAddressesOpen) {
    struct Case {
        const char* url;
        bool ok;
    } cases[] = {{"https://example.com/app", true}, {"HTTP://example.com", true}, {"javascript:alert(1)", false},
                 {"file:///etc/passwd", false},     {"https://", false},          {"https://a b", false},
                 {"mailto:x@y", false},             {"", false}};
    for (auto& c : cases) EXPECT_EQ(DeviceService::IsWebAddress(c.url), c.ok) << c.url;
    Engine engine{HeadlessServices()};
    EXPECT_FALSE(engine.Device().OpenUrl("intent://x"));
    EXPECT_EQ(RecorderOf(engine).Texts("WARN"), (std::vector<std::string>{"Something wrong with OpenUrl"}));
}

TEST(HttpService, AnswersArriveOnALaterFrame) {
    Engine engine{HeadlessServices()};
    HeadlessLoop loop(engine);
    auto& http = static_cast<HeadlessHttp&>(engine.Http());
    http.responses["v"] = "1.2.4\n";
    std::string body = "unset";
    engine.Http().Get("v", [&](const std::string& b) { body = b; });
    EXPECT_EQ(body, "unset");
    loop.Advance(0.1);
    EXPECT_EQ(body, "1.2.4\n");
    http.responses["big"] = std::string(HttpService::kMaxBody + 1, 'x');
    engine.Http().Get("big", [&](const std::string& b) { body = b; });
    loop.Advance(0.1);
    EXPECT_EQ(body, "");
}
