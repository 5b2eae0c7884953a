#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Text.h"
#include "engine/TextMetrics.h"
#include "engine/headless/HeadlessLoop.h"
#include "engine/headless/HeadlessServices.h"

using namespace kt;

namespace {

struct StyleSink : RenderSink {
    std::vector<TextStyle> sent;
    std::vector<TextRun> runs;
    void SetText(uint32_t, const std::vector<TextRun>& r, const TextStyle& style) override {
        sent.push_back(style);
        runs = r;
    }
};

// An engine whose renderer is the sink, for as long as it lives.
struct Staged {
    StyleSink sink;
    Engine engine{HeadlessServices()};
    HeadlessLoop loop{engine};
    Staged() { engine.SetRenderSink(&sink); }
    ~Staged() { engine.SetRenderSink(nullptr); }
};

}  // namespace

// A label already on screen is restyled: the renderer hears of every change.
TEST(Text, EveryStyleChangeReachesTheRenderer) {
    struct Case {
        const char* what;
        std::function<void(Text*)> change;
        std::function<bool(const TextStyle&)> applied;
    };
    const std::vector<Case> cases = {
        {"colour", [](Text* t) { t->SetColor(Color32(200, 10, 10)); },
         [](const TextStyle& s) { return s.color == Color32(200, 10, 10); }},
        {"size", [](Text* t) { t->SetSize(90); }, [](const TextStyle& s) { return s.fontSize == 90; }},
        {"shadow", [](Text* t) { t->SetShadow(0, 4); }, [](const TextStyle& s) { return s.shadow && s.shadowY == 4; }},
        {"alignment", [](Text* t) { t->SetAlign(TextAlign::Right); },
         [](const TextStyle& s) { return s.align == TextAlign::Right; }},
        {"bold", [](Text* t) { t->SetBold(true); }, [](const TextStyle& s) { return s.bold; }},
        {"italic", [](Text* t) { t->SetItalic(true); }, [](const TextStyle& s) { return s.italic; }},
        {"wrap", [](Text* t) { t->SetWrap(false); }, [](const TextStyle& s) { return !s.wrap; }},
        {"font", [](Text* t) { t->SetFont(1); }, [](const TextStyle& s) { return s.font == 1; }},
        {"line spacing", [](Text* t) { t->SetLineSpacing(1.25f); }, [](const TextStyle& s) { return s.lineSpacing == 1.25f; }},
        {"whole style",
         [](Text* t) {
             TextStyle s = t->Style();
             s.bold = true;
             s.fontSize = 70;
             t->SetStyle(s);
         },
         [](const TextStyle& s) { return s.bold && s.fontSize == 70; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Staged staged;
        Element* e = staged.engine.ScreenRoot()->AddChild("Label");
        e->SetLayout(RectLayout::At(621, 300, 1000, 200));  // room for the word at every size
        Text* label = e->Add<Text>("SALARY", 60);
        staged.loop.Frame();
        ASSERT_EQ(staged.sink.sent.size(), 1u);
        c.change(label);
        staged.loop.Advance(1.0 / 60);
        staged.loop.Frame();
        ASSERT_EQ(staged.sink.sent.size(), 2u);
        EXPECT_TRUE(c.applied(staged.sink.sent.back()));
    }
}

// No label is drawn below the smallest readable size; one that its own layout
// scales up is drawn larger, so it is held only to what makes it readable.
TEST(Text, SizesAreRaisedToTheSmallestReadableAsDrawn) {
    struct Case {
        const char* what;
        float size, runSize, scale;
        float sentSize, sentRunSize;
    };
    const std::vector<Case> cases = {
        {"large enough", 60, 70, 1, 60, 70},
        {"too small", 19, 23, 1, 50, 50},
        {"scaled up to readable", 19, 23, 2.6f, 50 / 2.6f, 23},
        {"scaled up, still too small", 10, 12, 2, 25, 25},
        {"scaled down keeps the floor", 19, 23, 0.5f, 50, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Staged staged;
        Element* e = staged.engine.ScreenRoot()->AddChild("Label");
        RectLayout at = RectLayout::At(621, 300, 400, 300);
        at.scale = Vec2(c.scale, c.scale);
        e->SetLayout(at);
        Text* label = e->Add<Text>("<size=" + std::to_string(static_cast<int>(c.runSize)) + ">Title</size>\nbody", c.size);
        staged.loop.Frame();
        ASSERT_EQ(staged.sink.sent.size(), 1u);
        EXPECT_FLOAT_EQ(staged.sink.sent.back().fontSize, c.sentSize);
        ASSERT_FALSE(staged.sink.runs.empty());
        EXPECT_FLOAT_EQ(staged.sink.runs.front().size, c.sentRunSize);
        // Measured as drawn: the title's line, then the body's.
        const float lines = std::max(c.sentSize, c.sentRunSize) + c.sentSize;
        EXPECT_NEAR(TextHeight(*label, 1000), lines * kLineHeight, 0.01f);
    }
}

// Lines break at blanks only: a label whose longest word is wider than its
// box is drawn smaller until the word fits, down to the readable floor, and
// drawn again for a box of another width.
TEST(Text, ALongWordShrinksItsLabelInsteadOfBreaking) {
    // "PERSEKUTUAN" in bold is 6.98 ems: 698 units at size 100.
    const float persekutuan = 698.0f;
    struct Case {
        const char* what;
        std::string text;
        float size, width;
        bool wrap;
        float sentSize, lines;
    };
    const std::vector<Case> cases = {
        {"words that fit keep their size", "WILAYAH PERSEKUTUAN", 60, 600, true, 60, 2},
        {"a word wider than the box shrinks the label", "WILAYAH PERSEKUTUAN", 100, 600, true, 0, 2},
        {"never below the floor: the word runs over, unbroken", "PERSEKUTUAN", 100, 200, true, 50, 1},
        {"a label that does not wrap keeps its size", "WILAYAH PERSEKUTUAN", 100, 600, false, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Staged staged;
        Element* e = staged.engine.ScreenRoot()->AddChild("State");
        e->SetLayout(RectLayout::At(621, 300, c.width, 300));
        Text* label = e->Add<Text>(c.text, c.size);
        label->SetBold(true);
        label->SetWrap(c.wrap);
        staged.loop.Frame();
        ASSERT_FALSE(staged.sink.sent.empty());
        const float sent = staged.sink.sent.back().fontSize;
        if (c.sentSize > 0) {
            EXPECT_FLOAT_EQ(sent, c.sentSize);
        } else {
            EXPECT_LT(sent, c.size);
            EXPECT_LE(persekutuan * sent / 100, c.width);
            EXPECT_GT(persekutuan * sent / 100, 0.9f * c.width) << "no smaller than the word needs";
        }
        EXPECT_NEAR(TextHeight(*label, c.width), c.lines * sent * kLineHeight, 0.01f);
    }

    // A narrower box draws the same label smaller.
    Staged staged;
    Element* e = staged.engine.ScreenRoot()->AddChild("State");
    e->SetLayout(RectLayout::At(621, 300, 800, 300));
    e->Add<Text>("PERSEKUTUAN", 100)->SetBold(true);
    staged.loop.Frame();
    ASSERT_FLOAT_EQ(staged.sink.sent.back().fontSize, 100);
    e->SetLayout(RectLayout::At(621, 300, 400, 300));
    staged.loop.Advance(1.0 / 60);
    staged.loop.Frame();
    EXPECT_LT(staged.sink.sent.back().fontSize, 100 * 400 / persekutuan);
}
