#pragma once
// The look of a tutorial step, drawn on its root over the whole window: the
// dim around the part the step explains, the spotlight's gold ring, the white
// callout and the gold arrow between them. The geometry is the step's design
// (TutorialLook, in its root's units as designed) drawn where the step's
// parts lie now: a root that fills a taller screen spreads its parts'
// centres, and the drawing follows; a root of a fixed height moves as one. It
// is drawn again whenever the step is shown or the window changes. With
// passTaps the spotlight lets taps through.
#include "../../../engine/Component.h"
#include "TutorialStep.h"

class TutorialShade : public kt::Component {
public:
    TutorialLook look;

    void OnEnable() override { Redraw(); }
    void OnStageResized() override;
    void Redraw();
};
