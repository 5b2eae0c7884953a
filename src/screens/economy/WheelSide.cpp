/*
 * Switches the Game screen between the colour wheel and an open title deed. PaintWheel colours and
 * names the buttons for an edition, ShowWheelSide makes room for a deed, and CloseTitleDeed
 * removes it and brings the wheel back. Elements are reached through Refs and tested before use.
 */
#include "WheelSide.h"

#include "../../engine/Engine.h"
#include "../../game/ColorWheel.h"
#include "../kit/Bilingual.h"
#include "../kit/EditionCatalog.h"

using kt::Element;

void WheelSide::PaintWheel(const EditionCatalog& catalog, int edition) {
    if (collectText) ShowText(collectText->element, TextId::Collect);
    if (colorButtonsParent) {
        const auto& colors = catalog.colorList;
        // The last child stays unpainted, so it is left out of both loops.
        int painted = colorButtonsParent->ChildCount() - 1;
        for (int i = 0; i < painted && i < static_cast<int>(colors.size()); ++i)
            if (auto* image = colorButtonsParent->Child(i)->Get<kt::Image>()) image->SetColor(colors[i]);
        for (int i = 0; i < painted; ++i) {
            Element* button = colorButtonsParent->Child(i);
            std::string lands;
            for (int slot : ColorWheel::Slots(i)) lands += (lands.empty() ? "" : ", ") + catalog.LoadList[slot].townName;
            button->SetAccessibleName(lands);
        }
    }
    if (colorButton10 && edition < static_cast<int>(colorButton10Tags.size()))
        colorButton10->SetTag(colorButton10Tags[edition]);
}

void WheelSide::ShowWheelSide(bool on) {
    Element* wheel = mainGameParent.get();
    if (!wheel) return;
    // With the wheel off, a wide screen keeps it visible at half opacity under the shade;
    // otherwise it is hidden. Turning it on clears both effects.
    const bool beside = wheelShade && engine().WideScreen();
    wheel->SetActive(on || beside);
    if (Element* shade = wheelShade.get()) shade->SetActive(!on && beside);
    if (Element* circle = interfaceParent.get()) circle->SetOpacity(!on && beside ? 0.5f : 1);
}

void WheelSide::CloseTitleDeed(bool hideLayer) {
    Element* layer = mainTitledeedParent.get();
    if (hideLayer && layer) layer->SetActive(false);
    if (Element* faces = emojiParent.get())
        for (int i = 0; i < faces->ChildCount(); ++i)
            if (faces->Child(i)->ActiveSelf()) faces->Child(i)->SetActive(false);
    // The panel is destroyed even when the layer stays up.
    if (Element* holder = layer ? layer->FindChild("TitleDeed") : nullptr)
        if (Element* panel = holder->Child(0)) engine().Destroy(panel);
    ShowWheelSide(true);
}

void WheelSide::LiftCircle(Element* layer, int index) {
    if (Element* circle = bigWhiteCircle.get())
        if (layer) circle->SetParent(layer, index);
}

// Undoes LiftCircle by returning the circle to interfaceParent.
void WheelSide::ResetCircle() {
    if (Element* circle = bigWhiteCircle.get())
        if (Element* home = interfaceParent.get()) circle->SetParent(home);
}
