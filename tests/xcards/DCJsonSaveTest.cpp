/*
 * Checks that the writer component puts the deck of decision cards into its file, whatever the
 * file held before, and that what it writes can be read back. Most tests work in a real folder of
 * their own, made and removed by OnDisk, and compare the file with the deck lines shared with the
 * reader's tests. A failed write has to leave a warning and nothing that looks like success.
 */
#include "screens/xcards/DCJsonSave.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "base/Resources.h"
#include "engine/headless/HeadlessServices.h"
#include "screens/xcards/DCJsonLoad.h"
#include "xcards/DeckLines.h"

namespace {

// An engine whose data folder is a fresh directory on disk.
struct OnDisk {
    // Clears what an earlier, broken-off run may have left. Each test needs its own name, since
    // two with the same one would share a folder.
    explicit OnDisk(const std::string& test) {
        dir = std::filesystem::path(::testing::TempDir()) / ("dc-" + test);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        kt::FileFolderOf(engine).directory = dir.string();
    }
    ~OnDisk() { std::filesystem::remove_all(dir); }
    DCJsonSave* Writer() {
        // Every call builds a new component, so a second writer starts with no lines of its own
        // and shares only the file.
        kt::Element* e =
            engine.Build(engine.PersistentRoot(), "DCJsonSave", [](kt::Element* root) { root->Add<DCJsonSave>(); });
        return e->Get<DCJsonSave>();
    }
    std::string File() {
        std::string text;
        EXPECT_TRUE(engine.Files().Read("DecisionCards.json", text));
        return text;
    }
    std::vector<std::string> Logs(const char* kind) { return kt::RecorderOf(engine).Texts(kind); }
    kt::Engine engine{kt::HeadlessServices()};
    std::filesystem::path dir;
};

}  // namespace

TEST(DCJsonSaveTest, EveryRunLeavesTheDeckAloneInTheFile) {
    struct Case {
        const char* what;
        bool exists;
        std::string before;
    };
    const Case cases[] = {
        {"absent", false, ""},
        {"empty", true, ""},
        {"written before", true, DeckText()},
        {"holding other lines", true, "{\"cardIndex\":99}\nold\n"},
    };
    for (const Case& c : cases) {
        // The position in the array, 0 to 3, names the folder, so no case sees the file of
        // another.
        OnDisk disk(std::string("run-") + std::to_string(&c - cases));
        if (c.exists) {
            ASSERT_TRUE(disk.engine.Files().Write("DecisionCards.json", c.before)) << c.what;
        }
        DCJsonSave* writer = disk.Writer();
        writer->AddToList();
        EXPECT_EQ(disk.File(), DeckText()) << c.what;
        EXPECT_EQ(writer->contentAry, kDeckLines) << c.what;
        std::vector<std::string> saved;
        for (const std::string& line : kDeckLines) saved.push_back(line + " saved");
        EXPECT_EQ(disk.Logs("LOG"), saved) << c.what;
        EXPECT_TRUE(disk.Logs("WARN").empty()) << c.what;
        // The temporary file beside the deck must be gone once the write is done.
        EXPECT_FALSE(std::filesystem::exists(disk.dir / "DecisionCards.json.tmp")) << c.what;
    }
}

TEST(DCJsonSaveTest, ASecondRunLeavesTheSame27Lines) {
    OnDisk disk("twice");
    disk.Writer()->AddToList();
    disk.Writer()->AddToList();
    // If the writer added to the file instead of replacing it, there would be 54 lines here.
    EXPECT_EQ(disk.File(), DeckText());
}

TEST(DCJsonSaveTest, AFolderThatCannotBeWrittenIsReportedNotSaved) {
    OnDisk disk("unwritable");
    // This folder is never created, so the write must fail.
    kt::FileFolderOf(disk.engine).directory = (disk.dir / "missing").string();
    DCJsonSave* writer = disk.Writer();
    writer->AddToList();
    EXPECT_EQ(disk.Logs("WARN"),
              std::vector<std::string>{"Something wrong in SaveToJson: DecisionCards.json could not be written"});
    EXPECT_TRUE(disk.Logs("LOG").empty());
    // The lines are not kept either, so a filled contentAry means that the file was written.
    EXPECT_TRUE(writer->contentAry.empty());
}

TEST(DCJsonSaveTest, QuotesAndBackslashesAreEscapedAndReadBack) {
    const SaveDC card{7, "Say \"go\" \\ or C:\\jail", "Tab\there\nand \x01", false};
    const std::string line = card.ToJson();
    EXPECT_EQ(line, R"({"cardIndex":7,"engLang":"Say \"go\" \\ or C:\\jail",)"
                    R"("bmLang":"Tab\there\nand \u0001","goodCard":false})");
    LoadDC read;
    std::string error;
    ASSERT_TRUE(read.FromJson(line, error)) << error;
    EXPECT_EQ(read.cardIndex, 7);
    // Compared with the original card and not with the escaped line, so the escapes must be undone
    // exactly.
    EXPECT_EQ(read.engLang, card.engLang);
    EXPECT_EQ(read.bmLang, card.bmLang);
    EXPECT_FALSE(read.goodCard);
}

TEST(DCJsonSaveTest, ThePackedFileHoldsTheDeckAsTheWriterWritesIt) {
    const std::string* packed = kt::FindResource("DecisionCards.json");
    ASSERT_TRUE(packed);
    // An exact match, so a change to the deck or to the way the writer formats it needs the packed
    // file to be written again.
    EXPECT_EQ(*packed, DeckText());
}
