#pragma once
// The Game screen's answers to its wheel side: what the panels ask, read from
// the screen's controller, and what they tell, carried out by it.
#include <vector>

#include "../../base/Signal.h"
#include "../../engine/Component.h"
#include "../../screens/economy/GameScreenHost.h"

class SceneLoader;
class WheelSide;

class WheelSideHost : public kt::Component, public GameScreenHost {
public:
    // Answers `wheel`'s panels and hears them from now on, for `scene`.
    void Serve(SceneLoader* scene, WheelSide* wheel);

    bool Calculating() const override;
    bool PanelsCoverWheel() const override;
    kt::Element* RemovalDialog() const override;

private:
    void GuideNewCalculator(kt::Element* calculator);
    SceneLoader* scene_ = nullptr;
    std::vector<kt::Connection> heard_;
};
