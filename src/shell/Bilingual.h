#pragma once
// A text that follows the language in force: the element's label, or what is
// read aloud for it where its text does not say it (an icon button, a wheel
// segment, a picture that carries meaning). It is written when the element
// wakes and again whenever the language switches (PrefsManager.SwitchLanguage
// calls WriteAll).
//
//   SetSpokenName(closeButton, "Close", "Tutup");
//   SetBilingualText(prompt, "TAP YOUR COLOUR", "SENTUH WARNA ANDA");
#include <string>

#include "../engine/Component.h"

class Bilingual : public kt::Component {
public:
    std::string eng, bm;
    bool spoken = false;  // the accessible name, not the label

    void Awake() override { Write(); }
    void Write();
    void Set(const std::string& english, const std::string& malay);
    static void WriteAll(kt::Engine& engine);
};

// Gives `element` a spoken name in both languages (a second call replaces it).
void SetSpokenName(kt::Element* element, const std::string& eng, const std::string& bm);
// Makes the label of `element` follow the language.
void SetBilingualText(kt::Element* element, const std::string& eng, const std::string& bm);
