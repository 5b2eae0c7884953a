#pragma once
// What the wheel side's panels ask of the Game screen they stand in: its
// calculation mode, its calculators' panels and guide, and its info panel.
// The screen that builds the wheel side gives it one.
namespace kt {
class Element;
}

class GameScreenHost {
public:
    virtual bool Calculating() const = 0;
    virtual void SwitchCalculationOn() = 0;
    // The calculator selector or a page of the calculators' guide is over the wheel.
    virtual bool CalculatorsCoverWheel() const = 0;
    // A title deed's calculator just opened: the guide's page on NEXT or EXIT takes its button.
    virtual void GuideNewCalculator(kt::Element* calculator) = 0;
    // The dialog that asks before a check leaves the calculation.
    virtual kt::Element* RemovalDialog() const = 0;
    virtual void OpenInfo() = 0;
    // Closes the open title deed and shows the wheel side again.
    virtual void ExitTitleDeed() = 0;

protected:
    ~GameScreenHost() = default;
};
