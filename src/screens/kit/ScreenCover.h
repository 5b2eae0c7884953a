#pragma once
// The cover of a screen: a layer over it that keeps taps off while something
// opens, plays or closes over it. On the element of the screen's SceneLoader.
#include "../../engine/Component.h"
#include "../../engine/Element.h"
#include "../../engine/Object.h"

class ScreenCover : public kt::Component {
public:
    kt::Ref<kt::Element> layer;

    void Open();
    void Close();
    bool Shown() const;
};
