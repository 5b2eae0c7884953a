/*
 * Lays the screen out again at the start and on each resize, from the window's current width and
 * whether a deed is open.
 */
#include "GameSides.h"

#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../screens/kit/TemplateKit.h"
#include "../../screens/economy/WheelSide.h"

using kt::RectLayout;

namespace {

// One portrait column in the middle of the screen, its full height.
RectLayout MiddleColumn() {
    // Both horizontal anchors are at 0.5, so the span has no width of its own and size.x sets it.
    RectLayout r = Span(0.5f, 0, 0.5f, 1);
    r.size.x = kt::Engine::kStageWidth;
    return r;
}

}  // namespace

void GameSides::Start() {
    engine().Fill(wheelSide);
    Arrange();
}

void GameSides::OnStageResized() { Arrange(); }

void GameSides::Arrange() {
    // A resize may come before Start has found the wheel; Start then arranges everything itself.
    if (!wheelSide) return;
    const bool wide = engine().WideScreen();
    if (kt::Element* wheel = wheelSide->mainGameParent.get()) wheel->SetLayout(wide ? Span(0, 0, 0.5f, 1) : RectLayout::Fill());
    if (kt::Element* deeds = deedSide.get()) deeds->SetLayout(wide ? Span(0.5f, 0, 1, 1) : RectLayout::Fill());
    for (auto& layer : middle)
        if (layer) layer->SetLayout(wide ? MiddleColumn() : RectLayout::Fill());
    const kt::Element* deedLayer = wheelSide->mainTitledeedParent.get();
    // A missing deed layer counts as closed, so the wheel side shows.
    wheelSide->ShowWheelSide(!(deedLayer && deedLayer->ActiveSelf()));
}
