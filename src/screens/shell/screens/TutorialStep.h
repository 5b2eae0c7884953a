#pragma once
// The look of one tutorial step: the screen dimmed around the part it
// explains (a spotlight ringed in gold), a white callout and a gold arrow from
// the callout to the part. The look is a single picture drawn from this
// geometry (TutorialShade) and carried by the step's root; the step's texts
// and buttons are its children, drawn above it. Coordinates are the units of
// the screen as designed, kStageWidth x kStageHeight: a step's root starts at
// its parent's top-left corner, so its children are placed in those units too.
#include <string>

#include "../../../engine/Engine.h"
#include "../../../base/Geometry.h"
#include "../../../engine/RenderSink.h"

namespace kt {
class Element;
class Text;
}  // namespace kt

struct TutorialLook {
    enum class Spot { None, Circle, Box };
    Spot spot = Spot::None;
    kt::Rect spotRect;         // the part explained; a circle fills the rectangle's width
    kt::Rect callout;          // empty: no callout
    bool arrow = false;
    kt::Vec2 arrowFrom, arrowTo;
    float bend = 0;            // sideways pull of the arrow's curve, stage units
    // The step takes every tap but those on its buttons; with passTaps the
    // spotlight lets taps through to what it shows.
    bool passTaps = false;
    // With passAll the step takes no taps at all: the screen below stays usable.
    bool passAll = false;
    // The root's height: a root of the screen's height fills the screen; one
    // of another height is placed centred on half of it (a root centred lower
    // reaches below the stage) and keeps its size.
    float height = kt::Engine::kStageHeight;
    // The callout's text, the step's child 0 ("Text"), when the area is not empty.
    kt::Rect textArea;
    float textSize = 46;
    kt::TextAlign textAlign = kt::TextAlign::Center;
};

// A hidden step under `parent`: its look, and its text as child 0.
kt::Element* AddTutorialStep(kt::Element* parent, const std::string& name, const TutorialLook& look);
// A navy label inside `area` of the callout.
kt::Text* AddStepLabel(kt::Element* parent, const std::string& name, const kt::Rect& area, float size,
                       kt::TextAlign align = kt::TextAlign::Center, bool bold = false);
