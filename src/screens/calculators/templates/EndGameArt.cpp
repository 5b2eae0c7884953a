/*
 * Composes the SVG source of an asset sheet's tab header as a string: a rounded tab in the token's
 * colour, a small icon on the left and the title on the right. SheetTabSvg picks the colours and
 * the text, and the helpers turn colours into hex and draw the icons in the same ink and fill.
 */
#include "EndGameArt.h"

#include <algorithm>
#include <cstdio>

#include "../TokenColors.h"

namespace {

std::string Hex(kt::Color32 c, float shade = 1.0f) {
    // Scales one channel and caps it at 255, dropping any fraction: 100 at shade 0.72 gives 72,
    // written as 48 in hex.
    auto part = [shade](uint8_t v) { return static_cast<int>(std::min(255.0f, v * shade)); };
    // Exactly room for "#RRGGBB" and the closing zero.
    char out[8];
    std::snprintf(out, sizeof out, "#%02X%02X%02X", part(c.r), part(c.g), part(c.b));
    return out;
}

std::string NotesIcon(const std::string& ink, const std::string& fill) {
    // The tilted note is drawn first, so the opaque front note covers part of it and the two read
    // as a stack. Swapping the rectangles would reverse that.
    return "<g transform='translate(48 58)'>"
           "<rect x='10' y='0' width='120' height='70' rx='10' fill='" + fill + "' stroke='" + ink + "' stroke-width='6' transform='rotate(-8 70 35)'/>"
           "<rect x='0' y='18' width='120' height='70' rx='10' fill='" + fill + "' stroke='" + ink + "' stroke-width='6'/>"
           "<circle cx='60' cy='53' r='17' fill='none' stroke='" + ink + "' stroke-width='6'/></g>";
}

std::string DeedsIcon(const std::string& ink, const std::string& fill) {
    return "<g transform='translate(66 42)'>"
           "<rect x='16' y='0' width='76' height='104' rx='8' fill='" + fill + "' stroke='" + ink + "' stroke-width='6' transform='rotate(10 54 52)'/>"
           "<rect x='0' y='8' width='76' height='104' rx='8' fill='" + fill + "' stroke='" + ink + "' stroke-width='6'/>"
           "<rect x='0' y='8' width='76' height='28' rx='6' fill='" + ink + "'/>"
           "<rect x='14' y='54' width='48' height='8' rx='4' fill='" + ink + "'/>"
           "<rect x='14' y='74' width='36' height='8' rx='4' fill='" + ink + "'/></g>";
}

}  // namespace

std::string SheetTabSvg(int colorIndex, Language language, SheetTab tab) {
    // An index out of range falls back to the nearest end, so the table lookups below stay in
    // bounds.
    const int index = std::clamp(colorIndex, 0, tokens::kColorCount - 1);
    const kt::Color32 fill = tokens::kFill[index];
    const std::string ink = Hex(tokens::Ink(index));
    const std::string& title = TextOf(tab == SheetTab::Cash ? TextId::SheetCashTab : TextId::SheetTitleDeedsTab, language);
    // Allows 38 units for each byte of the title, up to 360. Four letters give 152; ten would give
    // 380 and are capped.
    const int width = std::min(360, static_cast<int>(title.size()) * 38);
    // The darker shape reaches down to 200 and the front one to 192, which leaves an 8-unit shaded
    // edge at the bottom.
    std::string svg =
        "<svg xmlns='http://www.w3.org/2000/svg' width='600' height='200' viewBox='0 0 600 200'>"
        "<path d='M8 200V44Q8 8 44 8H556Q592 8 592 44V200Z' fill='" + Hex(fill, 0.72f) + "'/>"
        "<path d='M8 192V44Q8 8 44 8H556Q592 8 592 44V192Z' fill='" + Hex(fill) + "'/>"
        "<rect x='40' y='20' width='520' height='14' rx='7' fill='#FFFFFF' opacity='0.25'/>";
    svg += tab == SheetTab::Cash ? NotesIcon(ink, Hex(fill)) : DeedsIcon(ink, Hex(fill));
    // Centring at 200 plus half the width makes every title start at 200, clear of the icon: width
    // 152 is centred at 276, width 360 at 380 and ends at 560. textLength fits the glyphs to that
    // width whatever font is found.
    svg += "<text x='" + std::to_string(200 + width / 2) + "' y='122' font-family='Roboto, Arial, sans-serif' font-size='62' "
           "font-weight='900' fill='" + ink + "' text-anchor='middle' textLength='" + std::to_string(width) +
           "' lengthAdjust='spacingAndGlyphs'>" + title + "</text></svg>";
    return svg;
}
