#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <sys/stat.h>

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
    // A key holds one type at a time: asking for another gives that type's empty value and no
    // conversion, so the string "false" reads as the integer 0.
    EXPECT_EQ(store.GetInt("English"), 0);
    EXPECT_EQ(store.GetString("Salary"), "");
    EXPECT_FLOAT_EQ(store.GetFloat("SalaryCnt"), 157.25f);
}

TEST(KeyValueStore, SerializedFormReadsBackExactly) {
    KeyValueStore a, b;
    // The length is given because the text holds a NUL, which would end it early. The last four
    // characters are a real backslash followed by x41; they must come back as they are and not be
    // taken for an escaped A.
    const std::string controls("nul\0 bell\x07 del\x7f \\x41", 20);
    a.SetString("Odd\tkey", "line\nbreak \\ tab\t");
    a.SetString("controls", controls);
    a.SetFloat("f", 0.1f);
    a.SetInt("i", -7);
    const std::string text = a.Serialize();
    // Tab and newline separate fields and lines, so other control characters have to be escaped.
    // The cast matters where char is signed: bytes from 0x80 up would be negative and fail the
    // check.
    for (char c : text)
        EXPECT_TRUE(c == '\t' || c == '\n' || (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f)) << int(c);
    ASSERT_TRUE(b.Deserialize(text));
    EXPECT_EQ(b.GetString("Odd\tkey"), "line\nbreak \\ tab\t");
    EXPECT_EQ(b.GetString("controls"), controls);
    // Compared exactly and not approximately, so the text form must carry enough digits to restore
    // the same float.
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
    // A folder left where an older build put its temp file is in no one's way.
    std::filesystem::create_directory(path + ".tmp");
    {
        // The scope ends the first store before the second one loads, as a restart would.
        FileStore s;
        s.path = path;
        s.SetString("Wizard", "False");
    }
    FileStore t;
    t.path = path;
    EXPECT_TRUE(t.Load());
    EXPECT_EQ(t.GetString("Wizard"), "False");
    std::remove(path.c_str());
    std::filesystem::remove(path + ".tmp");
}

TEST(DataFolder, FilesAreReplacedWholeAndOnlyPlainNamesAreTaken) {
    const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "data-folder-test";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    KeyValueStore store;
    // One set of checks runs over each implementation of DataFolder, so they cannot drift apart;
    // make builds a fresh one for the loop.
    struct Kind {
        const char* what;
        std::function<std::unique_ptr<DataFolder>()> make;
    };
    // A FileFolder without a directory keeps its files in memory. The third kind writes into the
    // shared store, which is read back after the loop.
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
        // The second write is shorter than the first, so any remains of the old content would show
        // up in the text read back.
        ASSERT_TRUE(folder->Write("Cards.json", "three")) << kind.what;
        EXPECT_TRUE(folder->Exists("Cards.json")) << kind.what;
        EXPECT_TRUE(folder->Read("Cards.json", text)) << kind.what;
        EXPECT_EQ(text, "three") << kind.what;
        // A name may not be empty, contain either kind of slash or start with a dot, which keeps
        // files inside the folder on any platform.
        for (const char* bad : {"", "../Cards.json", "sub/Cards.json", "sub\\Cards.json", ".hidden"})
            EXPECT_FALSE(folder->Write(bad, "x")) << kind.what << " " << bad;
    }
    // Only the first kind uses this directory, so the single entry is Cards.json itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1) << "no temp file left";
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
        // Clears what an interrupted earlier run may have left, since the tests count warnings and
        // directory entries.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        store.log = &log;
    }
    ~StoreOnDisk() { std::filesystem::remove_all(dir); }
    std::vector<std::string> Warnings() const { return log.own.Texts("WARN"); }
    std::string dir;
    // Declared before the store, which keeps a pointer to it, so that it is destroyed after the
    // store.
    HeadlessLog log;
    FileStore store;
};

// What is read back of a stored file: a line that does not read costs one
// warning and only itself; a file too large, or a path that is not a regular
// file, costs one warning and the store starts empty.
TEST(KeyValueStore, AStoredFileThatCannotBeReadCostsOneWarning) {
    using namespace std::string_literals;
    enum class Kind { File, None, Folder, Fifo, Device };
    // The name also names the case's folder. Contents with a NUL use the s suffix, because a plain
    // literal would be cut off there, and the key with \x7f is split in two since the a after it
    // would be read as another hex digit. Three bad lines in one file still make a single warning.
    // The 10 MB file is refused as a whole, so even its good first line reads as empty.
    struct Case {
        const char* name;
        Kind kind;
        std::string content;
        const char* warning;  // nullptr: none
        const char* wizard;   // the value of "Wizard" read back
        const char* english;  // and of "English"
    } cases[] = {
        {"missing", Kind::None, "", nullptr, "", ""},
        {"clean", Kind::File, "Wizard\ts\tFalse\nEnglish\ts\tfalse\n", nullptr, "False", "false"},
        {"crlf", Kind::File, "Wizard\ts\tFalse\r\nEnglish\ts\tfalse\r\n", nullptr, "False", "false"},
        {"bad-lines", Kind::File, "Wizard\ts\tFalse\njunk\nSalary\ti\tlots\n\x01\x02\nEnglish\ts\tfalse\n",
         "unreadable stored lines dropped", "False", "false"},
        {"nul-in-a-value", Kind::File, "Wizard\ts\tFa\0lse\nEnglish\ts\tfalse\n"s, "unreadable stored lines dropped",
         "", "false"},
        {"nul-at-the-end", Kind::File, "Wizard\ts\tFalse\nEnglish\ts\tfalse\n\0"s, "unreadable stored lines dropped",
         "False", "false"},
        {"cr-in-a-value", Kind::File, "Wizard\ts\tFa\rlse\nEnglish\ts\tfalse\n", "unreadable stored lines dropped", "",
         "false"},
        {"control-in-a-key", Kind::File, "Wiz\x7f" "ard\ts\tFalse\nEnglish\ts\tfalse\n",
         "unreadable stored lines dropped", "", "false"},
        {"10-mb", Kind::File, "Wizard\ts\tFalse\nEnglish\ts\t" + std::string(10 << 20, 'x') + "\n",
         "larger than", "", ""},
        {"folder", Kind::Folder, "", "is not a regular file", "", ""},
        {"fifo", Kind::Fifo, "", "is not a regular file", "", ""},
        {"device", Kind::Device, "", "is not a regular file", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StoreOnDisk disk(c.name);
        // A device such as /dev/zero never ends, so reading to the end of the file would not
        // return. The store has to look at the type of the path first.
        disk.store.path = c.kind == Kind::Device ? "/dev/zero" : disk.dir + "/store.txt";
        if (c.kind == Kind::Folder) {
            std::filesystem::create_directory(disk.store.path);
        } else if (c.kind == Kind::Fifo) {
            // Opening a FIFO for reading normally blocks until a writer appears, so a store that
            // opened this one without checking could hang the test.
            ASSERT_EQ(mkfifo(disk.store.path.c_str(), 0600), 0);
        } else if (c.kind == Kind::File) {
            // Binary mode keeps the line ends and control bytes exactly as the case spells them.
            std::FILE* f = std::fopen(disk.store.path.c_str(), "wb");
            std::fwrite(c.content.data(), 1, c.content.size(), f);
            std::fclose(f);
        }
        disk.store.Load();
        auto warnings = disk.Warnings();
        if (c.warning) {
            ASSERT_EQ(warnings.size(), 1u);
            // With a start position of 0, rfind can match only at the beginning, so this tests the
            // prefix.
            EXPECT_EQ(warnings[0].rfind("Something wrong with KeyValueStore: ", 0), 0u);
            EXPECT_NE(warnings[0].find(c.warning), std::string::npos) << warnings[0];
        } else {
            EXPECT_TRUE(warnings.empty());
        }
        EXPECT_EQ(disk.store.GetString("Wizard"), c.wizard);
        EXPECT_EQ(disk.store.GetString("English"), c.english);
        // What is in the place of a file is left alone, and quietly.
        if (c.kind == Kind::Folder || c.kind == Kind::Fifo) {
            // Setting a value would normally write the file. Here the path must keep its type,
            // with no second warning. The device is left out so that the test does not write to
            // /dev.
            disk.store.SetString("Wizard", "True");
            EXPECT_EQ(disk.Warnings().size(), 1u);
            // symlink_status does not follow links, so a link put in place of the folder or FIFO
            // would be noticed too.
            const auto type = std::filesystem::symlink_status(disk.store.path).type();
            EXPECT_EQ(type, c.kind == Kind::Folder ? std::filesystem::file_type::directory
                                                   : std::filesystem::file_type::fifo);
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(disk.dir), {}), 1) << "no temp file left";
        }
    }
}

TEST(KeyValueStore, AStoreThatCannotBeWrittenWarnsOnceAndKeepsItsValues) {
    // Two ways for a write to fail: the parent folder does not exist, or the path is itself a
    // folder. Two values are set, so a warning for each failed write would be counted as two.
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
    // Fails and warns, as the folder is not there yet, but the value stays in memory. The next set
    // finds the folder and writes both values, which is why a fresh store can read English as
    // well.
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
    // The warning is compared whole, so the refused address must not appear in it.
    EXPECT_EQ(RecorderOf(engine).Texts("WARN"), (std::vector<std::string>{"Something wrong with OpenUrl"}));
}

TEST(HttpService, AnswersArriveOnALaterFrame) {
    Engine engine{HeadlessServices()};
    HeadlessLoop loop(engine);
    // The cast holds because the engine was built from HeadlessServices, whose HTTP service is
    // this class.
    auto& http = static_cast<HeadlessHttp&>(engine.Http());
    http.responses["v"] = "1.2.4\n";
    // The starting value tells an answer that has not come yet from one that came back empty.
    std::string body = "unset";
    engine.Http().Get("v", [&](const std::string& b) { body = b; });
    EXPECT_EQ(body, "unset");
    loop.Advance(0.1);
    EXPECT_EQ(body, "1.2.4\n");
    // One byte over the limit: the callback still runs, but with an empty body and not with a
    // shortened one.
    http.responses["big"] = std::string(HttpService::kMaxBody + 1, 'x');
    engine.Http().Get("big", [&](const std::string& b) { body = b; });
    loop.Advance(0.1);
    EXPECT_EQ(body, "");
}

TEST(HeadlessScan, ReadsEachCodeOnceInARowUntilStoppedAndFailsWithNoCamera) {
    Engine engine{HeadlessServices()};
    HeadlessLoop loop(engine);
    HeadlessScan& camera = HeadlessScanOf(engine);
    std::vector<std::string> read;
    int failed = 0;
    engine.Scan().Start(Rect{10, 20, 300, 300}, [&](const std::string& t) { read.push_back(t); }, [&] { failed++; });
    camera.Show("CODE1");
    EXPECT_TRUE(read.empty()) << "read on the main thread, later";
    loop.Advance(0.1);
    // The same code again right after itself is not reported, whereas CODE2 is. After Stop, CODE3
    // is not reported either, so two readings remain.
    camera.Show("CODE1");
    camera.Show("CODE2");
    loop.Advance(0.1);
    engine.Scan().Stop();
    camera.Show("CODE3");
    loop.Advance(0.1);
    EXPECT_EQ(read, (std::vector<std::string>{"CODE1", "CODE2"}));
    // Checked before the second start, so the log holds just the one pair from the session that
    // worked.
    EXPECT_EQ(RecorderOf(engine).Texts("SCAN"), (std::vector<std::string>{"on", "off"}));

    camera.cameraAvailable = false;
    engine.Scan().Start(Rect{}, [&](const std::string& t) { read.push_back(t); }, [&] { failed++; });
    loop.Advance(0.1);
    // One failure in total also proves that the first session never called its failure callback.
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(camera.Scanning());
}
