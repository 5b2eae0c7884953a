#pragma once
// What the Game screen's wheel side asks of the rest of the screen, answered
// from its controller.
#include "../../engine/Component.h"
#include "../../screens/economy/GameScreenHost.h"

class SceneLoader;

class WheelSideHost : public kt::Component, public GameScreenHost {
public:
    SceneLoader* scene = nullptr;

    bool Calculating() const override;
    void SwitchCalculationOn() override;
    bool CalculatorsCoverWheel() const override;
    void GuideNewCalculator(kt::Element* calculator) override;
    kt::Element* RemovalDialog() const override;
    void OpenInfo() override;
    void ExitTitleDeed() override;
};
