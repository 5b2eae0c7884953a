/*
 * Checks how ParseRichText splits marked-up text into runs that each carry a size, colour, bold
 * and italic. Describe flattens the runs into one string, so a case is a pair of markup and
 * expected text, and a failure shows the whole difference at once.
 */
#include <gtest/gtest.h>

#include "engine/RichText.h"

using namespace kt;

namespace {

std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (auto& r : runs) {
        // A size of zero means the run sets none, so no s mark is printed.
        out += "[";
        // Appended piece by piece: g++ 12 warns falsely about "s" + std::to_string(...).
        if (r.size) out.append("s").append(std::to_string(static_cast<int>(r.size))).append(" ");
        if (r.hasColor) {
            out.append("c").append(std::to_string(r.color.r)).append(",").append(std::to_string(r.color.g));
            out.append(",").append(std::to_string(r.color.b)).append(" ");
        }
        if (r.bold) out += "b ";
        if (r.italic) out += "i ";
        out += r.text + "]";
    }
    return out;
}

struct Case {
    const char* markup;
    const char* runs;
};

}  // namespace

TEST(RichText, ParsesTheTagsTheTextsUse) {
    // Colours may be names or hex, quoted or not, and are compared as decimal bytes: EE2732
    // becomes 238,39,50.
    const Case cases[] = {
        {"plain", "[plain]"},
        {"Total = <size=25>RM</size> 0", "[Total = ][s25 RM][ 0]"},
        {"Calculator is <color=\"lime\">active</color>", "[Calculator is ][c0,255,0 active]"},
        {"<color=lime>ok</color>", "[c0,255,0 ok]"},
        {"<color=\"#EE2732\">red</color>", "[c238,39,50 red]"},
        {"<color=#20C335>green</color>", "[c32,195,53 green]"},
        {"<b>bold <i>both</i></b>", "[b bold ][b i both]"},
        {"YOU GET\n<size=90>MORE !</size>", "[YOU GET\n][s90 MORE !]"},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(ParseRichText(c.markup)), c.runs) << c.markup;
}

TEST(RichText, KeepsUnknownUnbalancedAndMalformedTagsAsText) {
    // A tag that cannot be read or paired does not split the text either: it stays inside the
    // surrounding run. A stray closing b does not stop the i pair around it from working.
    const Case cases[] = {
        {"a <blink>b</blink>", "[a <blink>b</blink>]"},
        {"open <b>never closed", "[open <b>never closed]"},
        {"close </i> alone", "[close </i> alone]"},
        {"<size=abc>x</size>", "[<size=abc>x</size>]"},
        {"<color=#12>x</color>", "[<color=#12>x</color>]"},
        {"<color=nocolour>x</color>", "[<color=nocolour>x</color>]"},
        {"a < b > c", "[a < b > c]"},
        {"tail <", "[tail <]"},
        {"<i>x</b></i>", "[i x</b>]"},
        {"\t tabs  and\nlines ", "[\t tabs  and\nlines ]"},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(ParseRichText(c.markup)), c.runs) << c.markup;
}
