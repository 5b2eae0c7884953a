#pragma once
// A viewport that clips its `content` child and scrolls it vertically by
// dragging. The linked scroll bar follows: 1 at the top, 0 at the bottom.
#include "Component.h"
#include "Object.h"

namespace kt {

class Element;
class ScrollBar;

class ScrollView : public Component {
public:
    Ref<Element> content;
    Ref<ScrollBar> scrollBar;
    // The bar's handle shows how much of the content is in view, and the bar
    // hides while all of it is; kept up to date by ScrollTo and ScrollBy.
    bool fitBar = false;
    // Scrolled distance in layout units, 0 at the top.
    float Offset() const { return offset; }
    void ScrollTo(float distance);
    void ScrollBy(float delta) { ScrollTo(offset + delta); }
    float MaxOffset() const;

    void Awake() override;

private:
    float offset = 0;
};

}  // namespace kt
