/*
 * Runs Reflow over texts that were wrapped by hand and compares the whole result. In these cases a
 * line break and the indent after it become one space when the indent leads to more of the same
 * sentence, so "on the", a break, two spaces and "board" give "on the board".
 */
#include <gtest/gtest.h>

#include "base/Reflow.h"

using namespace kt;

// Breaks that stay are those with no indent after them, those at the very start, those after a
// blank line, those with nothing but blanks to follow, and those before a numbered item such as
// "2." or "10)".
TEST(Reflow, HandWrappedLinesFlowAndDeliberateBreaksStay) {
    struct Case {
        // Printed when the case fails, since the texts alone are hard to tell apart.
        const char* what;
        const char* text;
        const char* flowed;
    } cases[] = {
        {"a question wrapped under its number",
         "2. Saya mendapat angka kembar dan berhenti di tanah\n    pemain lain, adakah saya perlu membayar penalti "
         "sebelum\n    melempar dadu kali kedua?",
         "2. Saya mendapat angka kembar dan berhenti di tanah pemain lain, adakah saya perlu membayar penalti "
         "sebelum melempar dadu kali kedua?"},
        {"an answer: its own line and indent at the start stay, the markup's words flow",
         "\n    <size=35><color=black><i>You can buy any number of houses, but each land is limited\n     to 4 houses "
         "or 1 hotel.</i></color></size>",
         "\n    <size=35><color=black><i>You can buy any number of houses, but each land is limited to 4 houses "
         "or 1 hotel.</i></color></size>"},
        {"bullets and blank lines stay, the bullets' hanging lines flow",
         "\u2022 When you stop at a land on the\n  board, refer the color of the land.\n\n\u2022 Tap the same color on "
         "the\n  color wheel.",
         "\u2022 When you stop at a land on the board, refer the color of the land.\n\n\u2022 Tap the same color on "
         "the color wheel."},
        {"a blank before the break is not doubled", "player\xE2\x80\x99s \n    property", "player\xE2\x80\x99s property"},
        {"numbered items stay on their own lines", "1. Buy.\n  2. Sell.\n  10) Pay.", "1. Buy.\n  2. Sell.\n  10) Pay."},
        {"a break without an indent is deliberate", "MORTGAGE\nCALCULATOR", "MORTGAGE\nCALCULATOR"},
        {"a blank line followed by an indent stays", "Title\n\n    Body", "Title\n\n    Body"},
        {"an indent at the end stays", "Done.\n   ", "Done.\n   "},
        {"text with no breaks is unchanged", "Select your transaction", "Select your transaction"},
    };
    for (const Case& c : cases) EXPECT_EQ(Reflow(c.text), c.flowed) << c.what;
}
