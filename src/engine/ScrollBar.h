#pragma once
// A scroll bar with a value from 0 to 1 and a change handler.
#include <functional>

#include "Component.h"
#include "Object.h"

namespace kt {

class Element;

class ScrollBar : public Component {
public:
    float Value() const { return value; }
    // Clamps to 0..1; calls onValueChanged when the value changes.
    void SetValue(float v);
    // Sets the value without calling the handler.
    void SetValueQuietly(float v);
    std::function<void(float)> onValueChanged;
    float handleSize = 0.2f;  // fraction of the track the handle covers
    Ref<Element> handle;      // placed along the track: value 1 at the top

private:
    void PlaceHandle();
    float value = 0;
};

}  // namespace kt
