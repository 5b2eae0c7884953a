/*
 * Keeps an English and a Malay wording on an element and writes the one in force to its label or
 * its spoken name. The two setters share Follow, which reuses the component already doing that
 * job; WriteAll rewrites those under the stage root after a switch. Without a PrefsManager,
 * English is used.
 */
#include "Bilingual.h"

#include <vector>

#include "../engine/Element.h"
#include "../engine/Engine.h"
#include "../engine/Text.h"
#include "../prefs/PrefsManager.h"

void Bilingual::Write() {
    const PrefsManager* prefs = engine().Find<PrefsManager>();
    const std::string& text = !prefs || prefs->english ? eng : bm;
    if (spoken)
        element->SetAccessibleName(text);
    else if (auto* label = element->Get<kt::Text>())
        label->Set(text);
}

void Bilingual::Set(const std::string& english, const std::string& malay) {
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

void Follow(kt::Element* element, bool spoken, const std::string& eng, const std::string& bm) {
    if (!element) return;
    // One element may carry two of these, one for the label and one for the spoken name, so the
    // match is on the flag as well as the type.
    for (auto& c : element->Components())
        if (auto* b = dynamic_cast<Bilingual*>(c.get()); b && b->spoken == spoken) {
            b->Set(eng, bm);
            return;
        }
    auto* b = element->Add<Bilingual>();
    // The flag goes first because Set writes at once and picks its target by it.
    b->spoken = spoken;
    b->Set(eng, bm);
}

}  // namespace

void SetSpokenName(kt::Element* element, const std::string& eng, const std::string& bm) {
    Follow(element, true, eng, bm);
}

void SetBilingualText(kt::Element* element, const std::string& eng, const std::string& bm) {
    Follow(element, false, eng, bm);
}
