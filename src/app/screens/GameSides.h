#pragma once
// The Game screen's two sides on a wide window: the wheel side on the left,
// the title deeds with their news on the right, and the pop-ups over the
// middle; on a portrait one both sides fill the screen, the deed over the
// wheel.
#include <vector>

#include "../../engine/Component.h"
#include "../../engine/Object.h"

class WheelSide;

class GameSides : public kt::Component {
public:
    WheelSide* wheelSide = nullptr;
    kt::Ref<kt::Element> deedSide;          // the title deeds, their news and faces, their tutorial
    std::vector<kt::Ref<kt::Element>> middle;  // layers of pop-ups and panels

    void Start() override;
    void OnStageResized() override;

private:
    void Arrange();
};
