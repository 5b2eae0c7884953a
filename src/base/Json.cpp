/*
 * Reads JSON text into a JsonValue tree and writes such a tree back as text. Parsing is recursive
 * descent with one shared cursor: a value method starts on the value's first character and on
 * success leaves the cursor just past its last. A failure returns false through every caller, and
 * the first message is the one kept. Writing recurses in the same way over the tree, into a string
 * of its own that is handed over only when the whole tree could be written.
 */
#include "Json.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "FloatFormat.h"

namespace kt {

namespace {

// Serves one pass over one text, which it holds by reference, so the text must outlive it.
class Reader {
public:
    Reader(const std::string& t) : s(t) {}
    bool ParseDocument(JsonValue& out) {
        Skip();
        if (!Value(out, 0)) return false;
        Skip();
        // Only whitespace may follow the value: "1 2" fails at column 3.
        if (i != s.size()) return Fail("unexpected text after the value");
        return true;
    }
    std::string error;

private:
    bool Fail(const std::string& what) {
        // The innermost failure reports first and is not overwritten. The column counts bytes from
        // 1.
        if (error.empty()) error = what + " at column " + std::to_string(i + 1);
        return false;
    }
    void Skip() {
        while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r' || s[i] == '\n')) ++i;
    }
    bool Literal(const char* word) {
        size_t n = 0;
        while (word[n]) ++n;
        // A mismatch, or too little text left, leaves the cursor in place, so Value can report an
        // unexpected character there. What follows the word is left to the caller: in "nullx" the
        // x is refused next.
        if (s.compare(i, n, word) != 0) return false;
        i += n;
        return true;
    }
    // Expects a fresh value in out, since arrays and objects append to it without clearing.
    bool Value(JsonValue& out, int depth) {
        // Bounds the recursion and with it the stack. The outermost value has depth 0, so 65
        // arrays inside each other still pass.
        if (depth > 64) return Fail("nesting too deep");
        if (i >= s.size()) return Fail("missing value");
        char c = s[i];
        if (c == '{') return Object(out, depth);
        if (c == '[') return Array(out, depth);
        if (c == '"') {
            out.type = JsonValue::Type::String;
            return String(out.string);
        }
        if (c == 't' && Literal("true")) { out.type = JsonValue::Type::Bool; out.boolean = true; return true; }
        if (c == 'f' && Literal("false")) { out.type = JsonValue::Type::Bool; out.boolean = false; return true; }
        if (c == 'n' && Literal("null")) { out.type = JsonValue::Type::Null; return true; }
        if (c == '-' || (c >= '0' && c <= '9')) return Number(out);
        return Fail("unexpected character");
    }
    bool Number(JsonValue& out) {
        size_t start = i;
        // Tells how the number was spelled, not whether it is whole: 1.0 and 1e2 both count as
        // fractions.
        bool integral = true;
        if (s[i] == '-') ++i;
        if (i >= s.size() || !(s[i] >= '0' && s[i] <= '9')) return Fail("bad number");
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        if (i < s.size() && s[i] == '.') {
            integral = false;
            ++i;
            if (i >= s.size() || !(s[i] >= '0' && s[i] <= '9')) return Fail("bad number");
            while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        }
        if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
            integral = false;
            ++i;
            if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
            if (i >= s.size() || !(s[i] >= '0' && s[i] <= '9')) return Fail("bad number");
            while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i;
        }
        out.type = JsonValue::Type::Number;
        out.integral = integral;
        out.number = std::strtod(s.substr(start, i - start).c_str(), nullptr);
        if (!std::isfinite(out.number)) {
            // 1e999 reads as infinity; the cursor goes back so that the error names the column
            // where the number starts.
            i = start;
            return Fail("number out of range");
        }
        return true;
    }
    // The first byte's high bits tell the length and each further byte carries six bits: 0xE9
    // becomes C3 A9.
    static void Utf8(std::string& out, unsigned cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }
    bool Hex4(unsigned& cp) {
        // Checked once for all four digits, so the loop can read without looking at the end.
        if (i + 4 > s.size()) return Fail("bad escape");
        cp = 0;
        for (int k = 0; k < 4; ++k) {
            char c = s[i++];
            cp <<= 4;
            if (c >= '0' && c <= '9') cp |= c - '0';
            else if (c >= 'a' && c <= 'f') cp |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') cp |= c - 'A' + 10;
            else return Fail("bad escape");
        }
        return true;
    }
    bool String(std::string& out) {
        ++i;  // opening quote
        out.clear();
        while (i < s.size()) {
            char c = s[i++];
            if (c == '"') return true;
            // The cast matters where char is signed: bytes of UTF-8 text would be negative there
            // and be taken for control characters.
            if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in string");
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the very last character leaves the loop and is reported as an
            // unterminated string.
            if (i >= s.size()) break;
            char e = s[i++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    unsigned cp = 0;
                    if (!Hex4(cp)) return false;
                    // Characters beyond 0xFFFF come as two escapes of ten bits each: D83D and DE00
                    // give 0x10000 + 0xF400 + 0x200 = 0x1F600.
                    if (cp >= 0xD800 && cp < 0xDC00 && i + 6 <= s.size() && s[i] == '\\' && s[i + 1] == 'u') {
                        i += 2;
                        unsigned low = 0;
                        if (!Hex4(low)) return false;
                        if (low >= 0xDC00 && low < 0xE000) cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                        else return Fail("bad surrogate pair");
                    }
                    Utf8(out, cp);
                    break;
                }
                default: return Fail("bad escape");
            }
        }
        return Fail("unterminated string");
    }
    bool Array(JsonValue& out, int depth) {
        out.type = JsonValue::Type::Array;
        ++i;
        Skip();
        // The empty array is settled here, so after a comma the loop insists on a value and "[1,]"
        // is refused.
        if (i < s.size() && s[i] == ']') { ++i; return true; }
        while (true) {
            JsonValue item;
            Skip();
            if (!Value(item, depth + 1)) return false;
            out.array.push_back(std::move(item));
            Skip();
            if (i < s.size() && s[i] == ',') { ++i; continue; }
            if (i < s.size() && s[i] == ']') { ++i; return true; }
            return Fail("expected , or ]");
        }
    }
    bool Object(JsonValue& out, int depth) {
        out.type = JsonValue::Type::Object;
        ++i;
        Skip();
        if (i < s.size() && s[i] == '}') { ++i; return true; }
        while (true) {
            Skip();
            if (i >= s.size() || s[i] != '"') return Fail("expected a key");
            std::string key;
            if (!String(key)) return false;
            Skip();
            if (i >= s.size() || s[i] != ':') return Fail("expected :");
            ++i;
            Skip();
            JsonValue item;
            if (!Value(item, depth + 1)) return false;
            // A repeated key is kept as a further member, in the order of the text.
            out.members.push_back({std::move(key), std::move(item)});
            Skip();
            if (i < s.size() && s[i] == ',') { ++i; continue; }
            if (i < s.size() && s[i] == '}') { ++i; return true; }
            return Fail("expected , or }");
        }
    }
    const std::string& s;
    size_t i = 0;
};

}  // namespace

// Searches in order, so the first of several equal keys wins. The pointer leads into members and
// holds only until that vector changes.
const JsonValue* JsonValue::Member(const std::string& key) const {
    for (auto& m : members)
        if (m.first == key) return &m.second;
    return nullptr;
}

bool JsonValue::Parse(const std::string& text, JsonValue& out, std::string& error) {
    Reader r(text);
    // Clears what an earlier parse left. After a failure, out may hold the part read so far.
    out = JsonValue();
    bool ok = r.ParseDocument(out);
    error = r.error;
    return ok;
}

std::string JsonQuote(const std::string& s) {
    std::string out = "\"";
    // Taken as unsigned, so bytes from 0x80 up reach the default case as large values and are
    // copied unchanged.
    for (unsigned char c : s) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out + "\"";
}

// Compares just the field that belongs to the type, so leftovers in the others do not count. An
// integer 1 and a fraction 1.0 differ.
bool JsonValue::operator==(const JsonValue& o) const {
    if (type != o.type) return false;
    switch (type) {
        case Type::Null: return true;
        case Type::Bool: return boolean == o.boolean;
        case Type::Number: return integral == o.integral && number == o.number;
        case Type::String: return string == o.string;
        case Type::Array: return array == o.array;
        case Type::Object:
            if (members.size() != o.members.size()) return false;
            for (size_t k = 0; k < members.size(); ++k)
                if (members[k].first != o.members[k].first || !(members[k].second == o.members[k].second)) return false;
            return true;
    }
    return false;
}

namespace {

constexpr double kTwoTo63 = 9223372036854775808.0;

bool WriteNumber(const JsonValue& v, std::string& out, std::string& error) {
    if (!std::isfinite(v.number)) {
        error = "a number that is not finite";
        return false;
    }
    if (v.integral) {
        // Must come before the cast below, which is undefined for a value out of range. The limits
        // are uneven because -2^63 fits in 64 bits and 2^63 does not.
        if (v.number < -kTwoTo63 || v.number >= kTwoTo63 || v.number != std::trunc(v.number)) {
            error = "an integer that is not whole or beyond 64 bits: " + ShortestDouble(v.number);
            return false;
        }
        out += std::to_string(static_cast<long long>(v.number));
        return true;
    }
    // A fraction keeps a decimal point, so that it does not read back as an integer.
    std::string text = std::signbit(v.number) && v.number == 0 ? "-0" : ShortestDouble(v.number);
    // 2 becomes "2.0". ShortestDouble drops the sign of zero, so negative zero is spelled out
    // above and becomes "-0.0".
    if (text.find('.') == std::string::npos) text += ".0";
    out += text;
    return true;
}

// Appends as it goes, so after a failure out holds the text written up to the refused value.
bool WriteValue(const JsonValue& v, std::string& out, std::string& error) {
    switch (v.type) {
        case JsonValue::Type::Null: out += "null"; return true;
        case JsonValue::Type::Bool: out += v.boolean ? "true" : "false"; return true;
        case JsonValue::Type::Number: return WriteNumber(v, out, error);
        case JsonValue::Type::String: out += JsonQuote(v.string); return true;
        case JsonValue::Type::Array:
            out += '[';
            for (size_t k = 0; k < v.array.size(); ++k) {
                if (k) out += ',';
                if (!WriteValue(v.array[k], out, error)) return false;
            }
            out += ']';
            return true;
        case JsonValue::Type::Object:
            out += '{';
            for (size_t k = 0; k < v.members.size(); ++k) {
                if (k) out += ',';
                out += JsonQuote(v.members[k].first);
                out += ':';
                if (!WriteValue(v.members[k].second, out, error)) return false;
            }
            out += '}';
            return true;
    }
    error = "a value of no known type";
    return false;
}

}  // namespace

bool JsonValue::Write(std::string& out, std::string& error) const {
    // Keeps such partial text away from the caller: out changes only on success.
    std::string text;
    if (!WriteValue(*this, text, error)) return false;
    out = std::move(text);
    error.clear();
    return true;
}

}  // namespace kt
