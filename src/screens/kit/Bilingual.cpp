/*
 * Keeps labels and spoken names in the language in force. The Show and Set calls store what an
 * element says in a Bilingual that Follower finds or makes, and Write turns it into text. Because
 * the source is stored and not just the result, WriteAll can redo the texts under the stage root
 * after a switch. SetLanguageInForce changes only the engine's language, so WriteAll has to come
 * after it.
 */
#include "Bilingual.h"

#include <vector>

#include "../../base/Reflow.h"
#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../engine/Text.h"

namespace {

// The page's language tags, which the renderer and the screen reader also read.
const char* const kEnglishTag = "en";
const char* const kMalayTag = "ms";

}  // namespace

// Any tag other than the Malay one counts as English, an unset one included.
Language LanguageInForce(kt::Engine& engine) { return engine.Language() == kMalayTag ? Language::BM : Language::Eng; }

void SetLanguageInForce(kt::Engine& engine, Language language) {
    engine.SetLanguage(language == Language::Eng ? kEnglishTag : kMalayTag);
}

const std::string& TextInForce(kt::Engine& engine, TextId id, size_t index) {
    return TextOf(id, LanguageInForce(engine), index);
}

void Bilingual::Write() {
    const Language language = LanguageInForce(engine());
    // TextId::Count means that the eng and bm pair is shown, without filling. For a table text,
    // malayValue is used only when the value is worded and Malay is in force; otherwise both
    // languages share value.
    const std::string text =
        kt::Reflow(id != TextId::Count
                       ? Filled(TextOf(id, language, index), valueWorded && language == Language::BM ? malayValue : value)
                       : language == Language::Eng ? eng : bm);
    if (spoken)
        element->SetAccessibleName(text);
    else if (auto* label = element->Get<kt::Text>())
        label->Set(text);
}

void Bilingual::Show(TextId text, size_t entry, const std::string& filling) {
    id = text;
    index = entry;
    value = filling;
    // Clears what an earlier ShowWorded left, or Malay would go on showing the old malayValue.
    valueWorded = false;
    Write();
}

void Bilingual::ShowWorded(TextId text, const std::string& englishFilling, const std::string& malayFilling) {
    id = text;
    index = 0;
    value = englishFilling;
    malayValue = malayFilling;
    valueWorded = true;
    Write();
}

void Bilingual::Set(const std::string& english, const std::string& malay) {
    id = TextId::Count;
    eng = english;
    bm = malay;
    Write();
}

void Bilingual::WriteAll(kt::Engine& engine) {
    std::vector<Bilingual*> all;
    engine.StageRoot()->GetAllInChildren<Bilingual>(all);
    for (Bilingual* b : all) b->Write();
}

namespace {

// The element's Bilingual of that kind, made on the first call.
Bilingual* Follower(kt::Element* element, bool spoken) {
    // An element can carry two of these, one for its label and one for its spoken name, so the
    // search compares spoken and does not stop at the first Bilingual it meets.
    for (auto& c : element->Components())
        if (auto* b = dynamic_cast<Bilingual*>(c.get()); b && b->spoken == spoken) return b;
    auto* b = element->Add<Bilingual>();
    b->spoken = spoken;
    return b;
}

}  // namespace

void SetSpokenName(kt::Element* element, TextId id, size_t index) {
    if (element) Follower(element, true)->Show(id, index);
}

void SetSpokenName(kt::Element* element, TextId id, const std::string& value) {
    if (element) Follower(element, true)->Show(id, 0, value);
}

void ShowText(kt::Element* element, TextId id, size_t index) {
    if (element) Follower(element, false)->Show(id, index);
}

void ShowFilled(kt::Element* element, TextId id, const std::string& value) {
    if (element) Follower(element, false)->Show(id, 0, value);
}

void ShowFilled(kt::Element* element, TextId id, const std::string& englishValue, const std::string& malayValue) {
    if (element) Follower(element, false)->ShowWorded(id, englishValue, malayValue);
}

void SetSpokenName(kt::Element* element, const std::string& eng, const std::string& bm) {
    if (element) Follower(element, true)->Set(eng, bm);
}

void SetBilingualText(kt::Element* element, const std::string& eng, const std::string& bm) {
    if (element) Follower(element, false)->Set(eng, bm);
}
