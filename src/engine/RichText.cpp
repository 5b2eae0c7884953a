/*
 * Turns markup with size, color, b and i tags into runs of uniformly styled text. ParseRichText
 * first cuts the string into literal and tag tokens with ReadTag, then pairs end tags with open
 * ones, and last walks the tokens, letting paired tags change the style and emitting the rest as
 * text. Pairing must come first, since whether a start tag counts depends on what follows it. No
 * input is an error: what cannot be read as a tag stays visible.
 */
#include "RichText.h"

#include <cstdlib>
#include <cstring>

namespace kt {

namespace {

struct NamedColor {
    const char* name;
    Color32 color;
};

const NamedColor kNamedColors[] = {
    {"aqua", {0, 255, 255}},     {"black", {0, 0, 0}},         {"blue", {0, 0, 255}},
    {"brown", {165, 42, 42}},    {"cyan", {0, 255, 255}},      {"darkblue", {0, 0, 160}},
    {"fuchsia", {255, 0, 255}},  {"green", {0, 128, 0}},       {"grey", {128, 128, 128}},
    {"lightblue", {173, 216, 230}}, {"lime", {0, 255, 0}},     {"magenta", {255, 0, 255}},
    {"maroon", {128, 0, 0}},     {"navy", {0, 0, 128}},        {"olive", {128, 128, 0}},
    {"orange", {255, 165, 0}},   {"purple", {128, 0, 128}},    {"red", {255, 0, 0}},
    {"silver", {192, 192, 192}}, {"teal", {0, 128, 128}},      {"white", {255, 255, 255}},
    {"yellow", {255, 255, 0}},
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseHex(const std::string& s, Color32& out) {
    // Either "#RRGGBB", where alpha stays 255, or "#RRGGBBAA".
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    uint8_t v[4] = {0, 0, 0, 255};
    // i steps over digit pairs behind the "#": "#FF8000" gives 255, 128, 0 and the default 255.
    for (size_t i = 0; i + 1 < s.size(); i += 2) {
        int hi = HexDigit(s[i + 1]), lo = HexDigit(s[i + 2]);
        if (hi < 0 || lo < 0) return false;
        v[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    out = Color32(v[0], v[1], v[2], v[3]);
    return true;
}

enum class TagKind { Size, Color, Bold, Italic };

struct Token {
    bool isTag = false;
    bool closing = false;
    TagKind kind = TagKind::Bold;
    float size = 0;
    Color32 color;
    std::string text;  // literal text, or the tag's own characters
    // Set by the pairing pass; a tag still false afterwards is shown as text.
    bool matched = false;
};

// Reads a tag starting at s[i] == '<'. Returns its length, or 0 if it is not
// a tag this markup knows.
size_t ReadTag(const std::string& s, size_t i, Token& tok) {
    size_t end = s.find('>', i);
    if (end == std::string::npos) return 0;
    std::string body = s.substr(i + 1, end - i - 1);
    // The token is filled before the tag is known to be good, so its content counts only when the
    // returned length is not 0.
    tok.isTag = true;
    tok.text = s.substr(i, end - i + 1);
    if (!body.empty() && body[0] == '/') {
        tok.closing = true;
        std::string name = body.substr(1);
        if (name == "size") tok.kind = TagKind::Size;
        else if (name == "color") tok.kind = TagKind::Color;
        else if (name == "b") tok.kind = TagKind::Bold;
        else if (name == "i") tok.kind = TagKind::Italic;
        else return 0;
        return end - i + 1;
    }
    if (body == "b") {
        tok.kind = TagKind::Bold;
        return end - i + 1;
    }
    if (body == "i") {
        tok.kind = TagKind::Italic;
        return end - i + 1;
    }
    if (body.rfind("size=", 0) == 0) {
        std::string v = body.substr(5);
        // Quotes are optional, but are taken off only as a pair.
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        if (v.empty()) return 0;
        char* stop = nullptr;
        double n = std::strtod(v.c_str(), &stop);
        // Refuses trailing characters ("40px"), and by the form !(n > 0) also NaN, which a plain n
        // <= 0 would let through.
        if (*stop != '\0' || !(n > 0) || n > 1000) return 0;
        tok.kind = TagKind::Size;
        tok.size = static_cast<float>(n);
        return end - i + 1;
    }
    if (body.rfind("color=", 0) == 0) {
        std::string v = body.substr(6);
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
        if (!ParseColorName(v, tok.color)) return 0;
        tok.kind = TagKind::Color;
        return end - i + 1;
    }
    return 0;
}

}  // namespace

bool ParseColorName(const std::string& name, Color32& out) {
    if (!name.empty() && name[0] == '#') return ParseHex(name, out);
    // The match is exact, case included: "Red" is no colour, and a tag that uses it stays text.
    for (const auto& nc : kNamedColors) {
        if (name == nc.name) {
            out = nc.color;
            return true;
        }
    }
    return false;
}

std::vector<TextRun> ParseRichText(const std::string& markup) {
    std::vector<Token> tokens;
    for (size_t i = 0; i < markup.size();) {
        Token tag;
        // A "<" that starts no known tag is taken as one literal character and the scan goes on
        // right behind it, so in "a < b <i>c</i>" the italic tags are still found.
        size_t len = markup[i] == '<' ? ReadTag(markup, i, tag) : 0;
        if (len > 0) {
            tokens.push_back(tag);
            i += len;
            continue;
        }
        // Literal characters gather in one token until a tag comes between.
        if (tokens.empty() || tokens.back().isTag) tokens.push_back(Token{});
        tokens.back().text += markup[i];
        ++i;
    }
    // Pair every end tag with the latest open tag of its kind; tags left
    // without a partner are shown as they were written.
    std::vector<size_t> open[4];
    for (size_t t = 0; t < tokens.size(); ++t) {
        Token& tok = tokens[t];
        if (!tok.isTag) continue;
        // One stack per kind, so tags of different kinds may cross: in "<b>x<i>y</b>z</i>" all
        // four find partners, and z is italic only.
        auto& stack = open[static_cast<int>(tok.kind)];
        if (!tok.closing) {
            stack.push_back(t);
        } else if (!stack.empty()) {
            tokens[stack.back()].matched = true;
            tok.matched = true;
            stack.pop_back();
        }
    }
    struct State {
        float size = 0;
        bool hasColor = false;
        Color32 color;
        int bold = 0, italic = 0;
    };
    std::vector<float> sizes;
    std::vector<Color32> colors;
    State st;
    std::vector<TextRun> runs;
    // Adds text in the current style. Size 0 and hasColor false mean that no such tag is open.
    auto emit = [&](const std::string& text) {
        if (text.empty()) return;
        TextRun run;
        run.text = text;
        run.size = sizes.empty() ? 0 : sizes.back();
        run.hasColor = !colors.empty();
        if (run.hasColor) run.color = colors.back();
        run.bold = st.bold > 0;
        run.italic = st.italic > 0;
        if (!runs.empty()) {
            TextRun& last = runs.back();
            // The probe borrows the last run's text, so the comparison turns on style alone. Equal
            // styles are joined: "a<b></b>c" makes one run "ac".
            TextRun probe = run;
            probe.text = last.text;
            if (probe == last) {
                last.text += text;
                return;
            }
        }
        runs.push_back(run);
    };
    for (const Token& tok : tokens) {
        // An unpaired tag takes the style around it, like any other text.
        if (!tok.isTag || !tok.matched) {
            emit(tok.text);
            continue;
        }
        switch (tok.kind) {
            case TagKind::Size:
                // A paired end tag has its start earlier in the list, so the stack holds at least
                // that entry. Popping brings back the enclosing size.
                if (tok.closing) sizes.pop_back();
                else sizes.push_back(tok.size);
                break;
            case TagKind::Color:
                if (tok.closing) colors.pop_back();
                else colors.push_back(tok.color);
                break;
            // Depth is counted, not flagged: in "<b>a<b>b</b>c</b>" the c is still bold.
            case TagKind::Bold: st.bold += tok.closing ? -1 : 1; break;
            case TagKind::Italic: st.italic += tok.closing ? -1 : 1; break;
        }
    }
    return runs;
}

// Paired tags are gone from the result, while unpaired ones are in the runs and so remain.
std::string PlainText(const std::vector<TextRun>& runs) {
    std::string s;
    for (const auto& r : runs) s += r.text;
    return s;
}

}  // namespace kt
