#pragma once
// The "HistoryPanel" template and its component: the game's events, newest
// first, each with the game time at which it happened, in a list that
// scrolls. Texts follow the language in force when the list is written; an
// event that happens while the panel is open joins the list at once.
#include <string>

#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"
#include "../../game/Language.h"

namespace kt {
class ScrollView;
class Text;
}  // namespace kt

struct HistoryEvent;
class GameKeeper;
class PrefsManager;
class UIManager;

class HistoryPanel : public kt::Component {
public:
    static constexpr bool kFindable = true;
    GameKeeper* gameKeeper = nullptr;
    PrefsManager* prefsManager = nullptr;
    UIManager* uiManager = nullptr;
    kt::Text* subtitle = nullptr;
    kt::Ref<kt::Element> content;
    kt::Ref<kt::Element> emptyNote;
    kt::ScrollView* view = nullptr;

    void Awake() override;
    // Writes the list again from the keeper's history.
    void Refresh();
    void Close();

    // "12:35" under an hour, "1:05:12" from then on.
    static std::string ClockText(double seconds);
    // What a row says of the event, in one language.
    std::string EventText(const HistoryEvent& e, Language language) const;

private:
    bool closing = false;
};

void BuildHistoryPanel(kt::Element* root);
