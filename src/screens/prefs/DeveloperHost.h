#pragma once
// What the developer panels ask of the app around them: the screen on show
// and the layer their panels open in, and the Game screen's clocks, which the
// save panel writes and the options panel shows. The app provides it, so the
// panels know no screen.
namespace kt {
class Element;
}

class DeveloperHost {
public:
    // The Game screen's clocks as they stand; `economy` and `cards` say
    // whether that screen's economy and X cards are there at all.
    struct Clocks {
        bool economy = false;
        int condition = 0;
        int conditionCount = 0;
        int startValue = 0;
        float startGap = 0;
        float conditionGap = 0;
        double nextStart = -1;      // seconds to the next START change; negative: none due
        double nextCondition = -1;  // the same for the condition
        bool cards = false;
        bool cardOnShow = false;
        double firstCardWait = -1;  // the first wait, while it runs
        double nextCard = -1;
        float cardGap = 0;
    };

    virtual ~DeveloperHost() = default;
    // A screen with a controller is on show, and whether it is Selection.
    virtual bool ScreenShown() const = 0;
    virtual bool SelectionShown() const = 0;
    virtual kt::Element* Overlay() const = 0;
    virtual Clocks ClocksNow() const = 0;
};
