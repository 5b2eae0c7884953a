/*
 * Builds the dialog under the given parent and returns it inactive, with NO wired to the scene's
 * CancelRemoval and YES only handed over through scene->yesButton.
 */
#include "RemovalDialog.h"

#include "../../../engine/Animator.h"
#include "../../../engine/Button.h"
#include "../../../engine/Element.h"
#include "../../../engine/Image.h"
#include "../../kit/TemplateKit.h"
#include "../../shell/SceneLoader.h"

using kt::Element;
using kt::RectLayout;

Element* BuildRemovalDialog(Element* parent, SceneLoader* scene) {
    Element* dialog = Bleeding(AddBox(parent, "yesNoParent", RectLayout::Fill(), palette::shade))->element;
    Element* bar = AddBox(dialog, "QuestionBar", RectLayout::At(621, 1104, 900, 820), palette::navy, 48)->element;
    AddLabel(bar, "Question", RectLayout::At(450, 130, 820, 150), "Remove?", 84, palette::white, true);
    // A tray behind the copy of the check (which the holder shows at 1.3 times).
    AddDecor(bar, "Tray", RectLayout::At(450, 396, 400, 260), "", palette::cream, 40);
    // The bar, this holder and the buttons are found by child index, so a new element added above
    // this line would shift them.
    AddGroup(dialog, "Parent", RectLayout::At(621, 1090, 300, 190));
    scene->yesButton = AddTextButton(dialog, "yesButton", RectLayout::At(406, 1380, 360, 160), "YES", palette::red,
                                     palette::white, nullptr);
    // The action keeps the bare scene pointer, so the scene has to outlive the dialog.
    AddTextButton(dialog, "CancelRemoval", RectLayout::At(836, 1380, 360, 160), "NO", palette::teal, palette::white,
                  [scene] { scene->CancelRemoval(); });
    auto* anim = dialog->Add<kt::Animator>();
    // The fade is complete at 0.2 s; the last 0.1 s of the clip holds full opacity.
    anim->AddClip("Open", 0.3f).AddTrack("", kt::Prop::Opacity, {{0, 0}, {0.2f, 1}});
    anim->defaultClip = "Open";
    dialog->SetActive(false);
    return dialog;
}
