#pragma once
// What the back key does to the pop-up or layer it hangs on. The back key
// closes the topmost one on show first (UIManager), as that pop-up's own
// close button would; only with none on show does the screen's own answer to
// the key follow (the exit panel).
//
//   CloseOnBack(panel, [ui] { ui->CloseInfoPanel(); });
#include <functional>

#include "../../engine/Component.h"

class BackCloses : public kt::Component {
public:
    std::function<void()> close;

    // The one drawn on top of everything shown under `root`, or null.
    static BackCloses* Topmost(kt::Element* root);
};

// Lets the back key close `element` by `close` (a second call replaces it).
void CloseOnBack(kt::Element* element, std::function<void()> close);
// The element is closing (its closing animation plays): the key passes it by.
void Closing(kt::Element* element);
