#pragma once
// A text that follows the language in force: the element's label, or what is
// read aloud for it where its text does not say it (an icon button, a wheel
// segment, a picture that carries meaning). It shows an id of the table of
// texts, written when the element wakes and again whenever the language
// switches: the language switch calls WriteAll, the one path by which
// every text on show follows the switch.
//
//   SetSpokenName(closeButton, TextId::CloseSpoken);
//   ShowText(prompt, TextId::Paused);
#include <string>

#include "../../engine/Component.h"
#include "../../game/Texts.h"

class Bilingual : public kt::Component {
public:
    // The id shown; TextId::Count while the element shows the two strings
    // below instead (texts that are not in the table).
    TextId id = TextId::Count;
    size_t index = 0;
    std::string value;  // what takes the place of the text's "{}"
    std::string malayValue;  // in Bahasa Malaysia, where the value has words of its own
    bool valueWorded = false;
    std::string eng, bm;
    bool spoken = false;  // the accessible name, not the label

    void Awake() override { Write(); }
    void Write();
    void Show(TextId text, size_t entry = 0, const std::string& filling = std::string());
    void ShowWorded(TextId text, const std::string& englishFilling, const std::string& malayFilling);
    void Set(const std::string& english, const std::string& malay);
    static void WriteAll(kt::Engine& engine);
};

// The language in force, kept by the engine as the page's language (English
// until the settings choose); the settings set it.
Language LanguageInForce(kt::Engine& engine);
void SetLanguageInForce(kt::Engine& engine, Language language);
// The text `id` (entry `index`) in the language in force.
const std::string& TextInForce(kt::Engine& engine, TextId id, size_t index = 0);

// Gives `element` a spoken name that follows the language (a second call
// replaces it).
void SetSpokenName(kt::Element* element, TextId id, size_t index = 0);
// The same for a spoken name with a "{}", which says `value` there.
void SetSpokenName(kt::Element* element, TextId id, const std::string& value);
// Makes the label of `element` show the text `id` in the language in force.
void ShowText(kt::Element* element, TextId id, size_t index = 0);
// The same for a text with a "{}", which shows `value` there.
void ShowFilled(kt::Element* element, TextId id, const std::string& value);
// The same where the value is worded in each language (names, "and"...).
void ShowFilled(kt::Element* element, TextId id, const std::string& englishValue, const std::string& malayValue);
// The same for two strings that are not in the table.
void SetSpokenName(kt::Element* element, const std::string& eng, const std::string& bm);
void SetBilingualText(kt::Element* element, const std::string& eng, const std::string& bm);
