#include "GameSides.h"

#include "../../engine/Element.h"
#include "../../engine/Engine.h"
#include "../../screens/shell/SceneLoader.h"
#include "../../screens/shell/TemplateKit.h"

using kt::RectLayout;

namespace {

// One portrait column in the middle of the screen, its full height.
RectLayout MiddleColumn() {
    RectLayout r = Span(0.5f, 0, 0.5f, 1);
    r.size.x = kt::Engine::kStageWidth;
    return r;
}

}  // namespace

void GameSides::Start() {
    engine().Fill(sceneLoader);
    Arrange();
}

void GameSides::OnStageResized() { Arrange(); }

void GameSides::Arrange() {
    if (!sceneLoader) return;
    const bool wide = engine().WideScreen();
    if (kt::Element* wheel = sceneLoader->mainGameParent.get()) wheel->SetLayout(wide ? Span(0, 0, 0.5f, 1) : RectLayout::Fill());
    if (kt::Element* deeds = deedSide.get()) deeds->SetLayout(wide ? Span(0.5f, 0, 1, 1) : RectLayout::Fill());
    for (auto& layer : middle)
        if (layer) layer->SetLayout(wide ? MiddleColumn() : RectLayout::Fill());
    const kt::Element* deedLayer = sceneLoader->mainTitledeedParent.get();
    sceneLoader->ShowWheelSide(!(deedLayer && deedLayer->ActiveSelf()));
}
