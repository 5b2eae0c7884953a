#pragma once
// The developer panels' host in this app: the screen controller on show, its
// overlay, and the Game screen's economy and X cards.
#include "../engine/Component.h"
#include "../screens/prefs/DeveloperHost.h"

class AppDeveloperHost : public kt::Component, public DeveloperHost {
public:
    bool ScreenShown() const override;
    bool SelectionShown() const override;
    kt::Element* Overlay() const override;
    Clocks ClocksNow() const override;
};
