/*
 * Turns the two entry lists into one table and serves every lookup from it. The first lookup
 * builds the table: each entry goes into the slot numbered by its id, with one list of strings per
 * language, and the table is never changed after that. Lookups then go by id, language and index,
 * so callers can be handed references into the table instead of copies. Filling in a placeholder
 * is a separate step that works on any string and does not touch the table.
 */
#include "Texts.h"

#include <array>
#include <vector>

#include "TextEntries.h"

namespace {

using Entries = std::array<std::vector<std::string>, 2>;  // by Language

const std::vector<Entries>& Table() {
    // A function-local static, so the lambda runs once, on the first lookup from anywhere, even
    // one made while other globals are still being initialised. Since C++11 that initialisation is
    // also thread-safe. Being const afterwards, the table never moves its strings, which is what
    // keeps the references from TextOf valid until the program ends.
    static const std::vector<Entries> table = [] {
        // One slot per id, which works only while Count stays the last enumerator and the ids keep
        // their default numbering from 0. An id that neither list fills keeps two empty lists, so
        // it has a count of 0 and every index of it reads as empty.
        std::vector<Entries> t(static_cast<size_t>(TextId::Count));
        // The order within the lists does not matter, as each entry is placed by its id. If an id
        // occurs twice the later entry replaces the earlier one whole, and LongTexts wins over
        // ShortTexts. English has to come first in the pair because Language is used directly as
        // the position in it.
        for (const std::vector<TextEntry>& part : {ShortTexts(), LongTexts()})
            for (const TextEntry& e : part) t[static_cast<size_t>(e.id)] = {e.eng, e.bm};
        return t;
    }();
    return table;
}

// Neither subscript is range-checked: `id` must be a real text, not Count, and `language` must be
// one of the two positions. Only the index within a text is checked, and that happens in TextOf.
const std::vector<std::string>& EntriesOf(TextId id, Language language) {
    return Table()[static_cast<size_t>(id)][static_cast<size_t>(language)];
}

}  // namespace

const std::string& TextOf(TextId id, Language language, size_t index) {
    // Static because the function returns a reference: a local string would be gone by the time
    // the caller read it.
    static const std::string none;
    const std::vector<std::string>& entries = EntriesOf(id, language);
    // With the ten captions of RulesSection, index 9 gives the last one and index 10 gives `none`.
    // The index is unsigned, so a negative number passed in becomes huge and also ends at `none`.
    return index < entries.size() ? entries[index] : none;
}

// Counts the English list only, so both languages need the same number of entries. With fewer in
// Malay, a loop up to this count would show empty texts at its end; with more, the extra ones
// would never be reached by it.
size_t TextCount(TextId id) { return EntriesOf(id, Language::Eng).size(); }

// Replaces just the first "{}", and does not search the inserted value, so a "{}" inside `value`
// stays as it is. A text with two values has to get them joined into one string first, or be
// passed through here twice.
std::string Filled(const std::string& text, const std::string& value) {
    const size_t at = text.find("{}");
    // Must come before the line below: npos is the largest size_t, so npos + 2 wraps round to 1,
    // and the result would be the whole text, the value, and then the text again from its second
    // character.
    if (at == std::string::npos) return text;
    // The 2 is the length of "{}". For "A{}B" and "7", `at` is 1, so the parts are "A", "7" and
    // the rest from position 3, "B".
    return text.substr(0, at) + value + text.substr(at + 2);
}
