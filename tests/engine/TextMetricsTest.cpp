/*
 * Checks the height measured for a label's markup at a given width, counted in lines of size 50.
 * Each case gives the number of lines expected, as a fraction where a run is taller than the
 * label.
 */
#include "engine/TextMetrics.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Text.h"
#include "engine/headless/HeadlessServices.h"

namespace {

// The width goes straight to TextHeight, so the label needs no layout and no frame.
float HeightOf(const std::string& markup, float size, float width, float lineSpacing = 1) {
    kt::Engine engine{kt::HeadlessServices()};
    kt::Text* text = engine.StageRoot()->AddChild("Label")->Add<kt::Text>(markup, size);
    text->SetLineSpacing(lineSpacing);
    return kt::TextHeight(*text, width);
}

}  // namespace

TEST(TextMetrics, LinesComeFromBreaksWrapsAndTheTallestSizeOnEach) {
    const float line = 50 * kt::kLineHeight;
    // "mmmm " is 4 x 0.876 + 0.248 = 3.752 ems: 187.6 units at size 50.
    const float word = 187.6f;
    // Five words end without a blank: 5 x 187.6 - 0.248 x 50 = 925.6 units, which fits 5 * word -
    // 5 = 933. Counting a blank after the last word would give 938 and wrap.
    const std::string five = "mmmm mmmm mmmm mmmm mmmm";
    struct Case {
        const char* what;
        std::string markup;
        float width, lines;
    };
    const Case cases[] = {
        {"one short line", "Rules", 1000, 1},
        {"line breaks as written", "a\nb\n\nc", 1000, 4},
        {"a line that just fits", five, 5 * word - 5, 1},
        {"wrapped at blanks", five, 3 * word, 2},
        {"blanks at the end of a line do not wrap", "mmmm mmmm          ", 2 * word, 1},
        {"a word longer than the line at the floor runs over, never breaks", std::string(30, 'm'), 500, 1},
        {"a larger run makes its line taller", "<size=80>Big</size>\nsmall", 1000, 80.0f / 50 + 1},
        {"a smaller run does not make a line shorter", "<size=20>a</size>", 1000, 1},
    };
    for (const Case& c : cases) EXPECT_NEAR(HeightOf(c.markup, 50, c.width), c.lines * line, 0.01f) << c.what;
    // Spacing stretches the last line too: two lines at 1.5 measure 3 lines, not 2.5.
    EXPECT_NEAR(HeightOf("a\nb", 50, 1000, 1.5f), 2 * line * 1.5f, 0.01f);
    EXPECT_NEAR(HeightOf("a", 30, 1000), line, 0.01f) << "a label below the smallest readable size is drawn at it";
}
