/*
 * Splits the packed text into lines, parses each line into a card and sorts the cards by their
 * flag once the whole text has been read. The constructor finds the text, Awake starts FullList,
 * and that runs LoadFromJson and then, if it succeeded, SortList. Cards are gathered apart from
 * the public lists, so a broken line never leaves a half-read deck behind.
 */
#include "DCJsonLoad.h"

#include <cstdint>

#include "../../engine/Engine.h"
#include "../../base/Json.h"
#include "../../base/Resources.h"

bool LoadDC::FromJson(const std::string& line, std::string& error) {
    kt::JsonValue value;
    if (!kt::JsonValue::Parse(line, value, error)) return false;
    if (!value.IsObject()) {
        error = "not a JSON object";
        return false;
    }
    using Type = kt::JsonValue::Type;
    // The keys go into a copy, which replaces this card only after the last key has passed. A
    // wrong value in a later key therefore leaves the card as it was, even if earlier keys were
    // fine.
    LoadDC read = *this;
    for (const auto& [key, v] : value.members) {
        if (key == "cardIndex") {
            // Fractions such as 1.5 fail on the integral flag. The range is checked before the
            // cast below, so the cast cannot change the value.
            if (v.type != Type::Number || !v.integral || v.number < INT32_MIN || v.number > INT32_MAX) {
                error = "\"cardIndex\" is not a 32-bit integer";
                return false;
            }
            read.cardIndex = static_cast<int>(v.number);
        } else if (key == "engLang" || key == "bmLang") {
            if (v.type != Type::String) {
                error = "\"" + key + "\" is not a string";
                return false;
            }
            (key == "engLang" ? read.engLang : read.bmLang) = v.string;
        } else if (key == "goodCard") {
            if (v.type != Type::Bool) {
                error = "\"goodCard\" is not true or false";
                return false;
            }
            read.goodCard = v.boolean;
        }
    }
    *this = read;
    return true;
}

DCJsonLoad::DCJsonLoad() {
    if (const std::string* text = kt::FindResource(kResource)) decisionCard.push_back(*text);
}

void DCJsonLoad::FullList() {
    // Clearing all three lists first lets FullList run again without doubling the cards. SortList
    // is skipped after a failure because the blank slots have goodCard false and would all land in
    // BadCards.
    LoadList.assign(kCardCount, LoadDC());
    GoodCards.clear();
    BadCards.clear();
    if (LoadFromJson()) SortList();
}

bool DCJsonLoad::LoadFromJson() {
    engine().Log("LoadFromJson is running");
    content.clear();
    if (decisionCard.empty()) {
        Fail(": no text");
        return false;
    }
    const std::string& text = decisionCard.front();
    for (size_t from = 0;;) {
        // A text with n line feeds gives n + 1 lines, so 26 feeds make the 27 cards. An empty text
        // still gives one empty line.
        size_t end = text.find('\n', from);
        content.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
        if (end == std::string::npos) break;
        from = end + 1;
    }
    // Placeholders for missing lines would read as real cards, and extra
    // lines have no slot: either way the text is not the deck.
    if (content.size() != static_cast<size_t>(kCardCount)) {
        // A feed after the last card gives 28 lines with an empty one at the end; the warning
        // names that case, since the count alone would not explain it.
        const bool trailingFeed = content.size() == kCardCount + 1 && content.back().empty();
        Fail(": " + std::to_string(content.size()) + (content.size() == 1 ? " line" : " lines") + " where " +
             std::to_string(kCardCount) + " are expected" +
             (trailingFeed ? " (a line feed after the last line)" : ""));
        return false;
    }
    std::vector<LoadDC> read(kCardCount);
    for (size_t i = 0; i < content.size(); ++i) {
        std::string error;
        if (!read[i].FromJson(content[i], error)) {
            Fail(" at line " + std::to_string(i + 1) + ": " + error);
            return false;
        }
    }
    LoadList = std::move(read);
    return true;
}

void DCJsonLoad::SortList() {
    for (const LoadDC& card : LoadList) (card.goodCard ? GoodCards : BadCards).push_back(card);
}

void DCJsonLoad::Fail(const std::string& what) {
    engine().Warn(std::string("Something wrong in ") + kResource + what);
}
