/*
 * Keeps typed values by key and turns them into text and back. Setters go through Put, which
 * replaces the entry and calls Changed, and that flushes at once. The text has one line per entry,
 * made of key, type letter and value with tabs between; Escape keeps tabs and line breaks out of
 * the parts, so Deserialize can split on them. Restore loads such text without calling Changed, so
 * loading causes no flush.
 */
#include "KeyValueStore.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "../base/FloatFormat.h"
#include "LogService.h"

namespace kt {

// A key stored under another type reads like a missing one: after SetInt, GetString gives an empty
// string.
std::string KeyValueStore::GetString(const std::string& key) const {
    auto it = values.find(key);
    return it != values.end() && it->second.type == 's' ? it->second.s : std::string();
}

int KeyValueStore::GetInt(const std::string& key) const {
    auto it = values.find(key);
    return it != values.end() && it->second.type == 'i' ? it->second.i : 0;
}

float KeyValueStore::GetFloat(const std::string& key) const {
    auto it = values.find(key);
    return it != values.end() && it->second.type == 'f' ? it->second.f : 0.0f;
}

// An entry has one type at a time, so a write of another type replaces the old value. Writing an
// equal value still calls Changed.
void KeyValueStore::Put(const std::string& key, StoreValue v) {
    values[key] = std::move(v);
    Changed(key);
}

void KeyValueStore::SetString(const std::string& key, const std::string& v) {
    StoreValue sv;
    sv.type = 's';
    sv.s = v;
    Put(key, sv);
}

void KeyValueStore::SetInt(const std::string& key, int v) {
    StoreValue sv;
    sv.type = 'i';
    sv.i = v;
    Put(key, sv);
}

void KeyValueStore::SetFloat(const std::string& key, float v) {
    StoreValue sv;
    sv.type = 'f';
    sv.f = v;
    Put(key, sv);
}

void KeyValueStore::Changed(const std::string&) { Flush(); }

void KeyValueStore::Delete(const std::string& key) {
    // A missing key erases nothing and so causes no flush.
    if (values.erase(key)) Changed(key);
}

namespace {

// Where char is signed, bytes from 0x80 up (UTF-8 text) are negative; without the cast they would
// count as below 0x20.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The stored form holds no control character: storage and the page's bridge
// take the text as text, and a NUL there would end it.
std::string Escape(const std::string& s) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (char c : s) {
        // The backslash is doubled so that Unescape can tell a literal one from the start of an
        // escape.
        if (c == '\\') out += "\\\\";
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\r') out += "\\r";
        else if (IsControl(c)) {
            // Two digits, high half first: byte 0x1f becomes \x1f.
            const auto byte = static_cast<unsigned char>(c);
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is kept as it is.
        if (s[i] == '\\' && i + 1 < s.size()) {
            char n = s[++i];
            // Without two hex digits after it, the x is taken as a plain escaped character: \x4g
            // reads as x4g.
            if (n == 'x' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
                out += static_cast<char>(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
                i += 2;
            } else {
                out += n == 'n' ? '\n' : n == 't' ? '\t' : n == 'r' ? '\r' : n;
            }
        } else {
            out += s[i];
        }
    }
    return out;
}

// Key, type and value, each without a raw control character.
bool ReadableLine(const std::string& line, size_t t1, size_t t2) {
    // The tabs at t1 and t2 are the separators; a third tab makes the line unreadable.
    for (size_t i = 0; i < line.size(); ++i)
        if (IsControl(line[i]) && i != t1 && i != t2) return false;
    return true;
}

}  // namespace

std::string KeyValueStore::Serialize() const {
    std::string out;
    for (auto& [key, v] : values) {
        out += Escape(key);
        out += '\t';
        out += v.type;
        out += '\t';
        if (v.type == 's') out += Escape(v.s);
        else if (v.type == 'i') out += std::to_string(v.i);
        else out += ShortestFloat(v.f);
        out += '\n';
    }
    return out;
}

// Bad lines are dropped one by one and the good ones still load; false means that at least one was
// dropped. The old values are replaced in either case.
bool KeyValueStore::Deserialize(const std::string& text) {
    std::map<std::string, StoreValue> read;
    bool clean = true;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        // A file edited elsewhere may end its lines with CR LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        size_t t1 = line.find('\t');
        size_t t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
        // The type must be exactly one character: in a, tab, i, tab, 5 the tabs are at 1 and 3.
        if (t2 == std::string::npos || t2 != t1 + 2 || !ReadableLine(line, t1, t2)) {
            clean = false;
            continue;
        }
        StoreValue v;
        v.type = line[t1 + 1];
        std::string value = line.substr(t2 + 1);
        char* stop = nullptr;
        if (v.type == 's') {
            v.s = Unescape(value);
        } else if (v.type == 'i') {
            long long n = std::strtoll(value.c_str(), &stop, 10);
            // The wider type lets a number beyond int be seen and refused instead of cut short. An
            // empty value needs its own test, as it leaves stop at the terminator just as a full
            // parse does; 12x stops at the x.
            if (value.empty() || *stop || n < INT_MIN || n > INT_MAX) { clean = false; continue; }
            v.i = static_cast<int>(n);
        } else if (v.type == 'f') {
            float f = std::strtof(value.c_str(), &stop);
            // The finite test refuses inf and nan as well as numbers too large for a float, which
            // strtof turns into infinity.
            if (value.empty() || *stop || !std::isfinite(f)) { clean = false; continue; }
            v.f = f;
        } else {
            clean = false;
            continue;
        }
        // When a key occurs twice, the later line wins.
        read[Unescape(line.substr(0, t1))] = v;
    }
    values = std::move(read);
    return clean;
}

void KeyValueStore::Restore(const std::string& text, LogService& log) {
    if (!Deserialize(text)) log.Warn("Something wrong with KeyValueStore: unreadable stored lines dropped");
}

}  // namespace kt
