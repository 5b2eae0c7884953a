/*
 * Checks that restyling a label which has already been drawn sends its new style to the renderer.
 * StyleSink stands in for the renderer and keeps the styles it is handed. For each case a label is
 * shown, changed once and drawn again, and the last style sent is examined.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Text.h"
#include "platform/headless/HeadlessLoop.h"
#include "platform/headless/HeadlessServices.h"

using namespace kt;

namespace {

struct StyleSink : RenderSink {
    std::vector<TextStyle> sent;
    void SetText(uint32_t, const std::vector<TextRun>&, const TextStyle& style) override { sent.push_back(style); }
};

}  // namespace

// A label already on screen is restyled: the renderer hears of every change.
TEST(Text, EveryStyleChangeReachesTheRenderer) {
    // Pairs a setter with a test for its effect. The values differ from how the label starts,
    // since setting an equal value need not send anything.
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
             // Changes a copy and sets it back, so two fields change but only one more style may
             // be sent.
             TextStyle s = t->Style();
             s.bold = true;
             s.fontSize = 70;
             t->SetStyle(s);
         },
         [](const TextStyle& s) { return s.bold && s.fontSize == 70; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StyleSink sink;
        // A fresh engine and sink for each case keep earlier changes from adding to the count.
        Engine engine{HeadlessServices()};
        HeadlessLoop loop(engine);
        engine.SetRenderSink(&sink);
        Text* label = engine.ScreenRoot()->AddChild("Label")->Add<Text>("SALARY", 60);
        loop.Frame();
        // The first frame sends the label once, which is the base for the count after the change.
        ASSERT_EQ(sink.sent.size(), 1u);
        c.change(label);
        loop.Advance(1.0 / 60);
        loop.Frame();
        // Exactly one more: fewer means the change was lost, more that it was sent again without
        // need.
        ASSERT_EQ(sink.sent.size(), 2u);
        EXPECT_TRUE(c.applied(sink.sent.back()));
        engine.SetRenderSink(nullptr);
    }
}
