#pragma once
// The one reader of the table of texts: every text the app shows, in both
// languages, word for word as the app has always shown it.
//
//   label->Set(TextOf(TextId::Options, language));
//   paragraph = TextOf(TextId::RulesParagraph, language, 3);
#include <cstddef>
#include <string>

#include "Language.h"
#include "TextId.h"

// Entry `index` of the text `id` (a short text has only entry 0). An index
// past the end reads as the empty text.
const std::string& TextOf(TextId id, Language language, size_t index = 0);
// How many entries the text `id` has.
size_t TextCount(TextId id);
// `text` with its "{}" replaced by `value` (a text with no "{}" as it is).
std::string Filled(const std::string& text, const std::string& value);
