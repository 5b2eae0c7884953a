#pragma once
// The questions-and-answers screen: 13 question buttons in a scrolling list.
// A tap on a question unfolds its answer below it and grows the row; a second
// tap folds it back. Rows fold and unfold independently, at the fixed heights
// of the tables (row width 1134). Opened by InfoPanel.OpenFAQ, kept in
// UIManager.FAQ, closed by its close button.
#include <array>
#include <string>

#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"

namespace kt {
class Text;
}

class AudioManager;
class PrefsManager;

class FAQ : public kt::Component {
public:
    static constexpr float kRowWidth = 1134;
    static constexpr float kTextInset = 44;  // the row's margins round its text

    AudioManager* audioManager = nullptr;
    PrefsManager* prefsManager = nullptr;
    // The list whose children are the question buttons "0".."12", each with a
    // text label below it and the tag "Question" (folded) or "Answer".
    kt::Ref<kt::Element> buttonListContent;
    // The screen's title and the line under it, in the language at opening.
    kt::Text* header = nullptr;
    kt::Text* hint = nullptr;

    void Awake() override;
    void Start() override { Initialize(); }
    void Initialize();
    // The handler of every question button: the tapped button is the engine's
    // current selection.
    void SwitchText();
    void CloseFAQ();

private:
    static const std::array<std::array<float, 13>, 2> questionHeights, answerHeights;
    // The row index that the button's name gives, or -1.
    static int IndexOf(const kt::Element* row);
    void SetRowHeight(kt::Element* row, float height);
};

// The "FAQ" template under `root`.
void BuildFAQ(kt::Element* root);
