#pragma once
// The Welcome screen's part of its controller: the choice of language, and
// the pages of the language chosen that open in its place. On the element of
// the screen's SceneLoader.
#include <string>

#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"

class SceneLoader;

class WelcomeController : public kt::Component {
public:
    kt::Ref<kt::Element> welcomeSets;
    kt::Ref<kt::Element> welcLangParent;

    // "Eng" or "BM": the pages of that language, which is now in force.
    void WelcomeLanguage(SceneLoader& scene, const std::string& _lang);
};
