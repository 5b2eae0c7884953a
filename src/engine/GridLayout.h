#pragma once
// Places the active children in rows of cells, left to right, top to bottom.
#include "Component.h"
#include "../base/Geometry.h"

namespace kt {

class GridLayout : public Component {
public:
    Vec2 cellSize{250, 60};
    Vec2 spacing{0, 0};
    Vec2 padding{0, 0};      // left and top
    int columns = 0;         // 0: as many as fit the width
    bool centerRows = false;
};

// Stacks the active children from the top, each at its own height.
class VerticalLayout : public Component {
public:
    float spacing = 0;
    Vec2 padding{0, 0};      // left/right and top
    bool expandWidth = true; // children take the full width less padding
};

}  // namespace kt
