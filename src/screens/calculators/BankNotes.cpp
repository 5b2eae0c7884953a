/*
 * Turns the packed banknotes.json into a list of note values, in the file's own order. Each step
 * that can fail goes through one helper, so a caller gets either the whole list or an empty one.
 */
#include "BankNotes.h"

#include <string>

#include "../../engine/Engine.h"
#include "../../base/Json.h"
#include "../../base/Resources.h"

std::vector<int> BankNoteValues(kt::Engine& engine) {
    std::vector<int> values;
    // Empties `values` before handing it back, so notes read ahead of a bad entry are dropped too.
    auto fail = [&engine, &values](const std::string& what) {
        engine.Warn("Something wrong in banknotes.json: " + what);
        values.clear();
        return values;
    };
    const std::string* text = kt::FindResource("banknotes.json");
    if (!text) return fail("not packed");
    kt::JsonValue file;
    std::string error;
    if (!kt::JsonValue::Parse(*text, file, error)) return fail(error);
    const kt::JsonValue* notes = file.IsObject() ? file.Member("notes") : nullptr;
    if (!notes || notes->type != kt::JsonValue::Type::Array) return fail("no \"notes\" list");
    for (const kt::JsonValue& note : notes->array) {
        if (note.type != kt::JsonValue::Type::Number || !note.integral || note.number < 1 || note.number > 1000000)
            return fail("a note value is not a whole number from 1 to 1000000");
        values.push_back(static_cast<int>(note.number));
    }
    return values;
}
