/*
 * Assembles the intro screen: a background, then a SceneLoader given the parent, lengths and
 * overlay it works with.
 */
#include "AnimationScreen.h"

#include "../../platform/Element.h"
#include "../../platform/Engine.h"
#include "../SceneLoader.h"
#include "IntroAnimations.h"
#include "ScreenKit.h"

void BuildAnimationScreen(kt::Element* root) {
    AddBox(root, "Background", kt::RectLayout::Fill(), palette::navy);
    auto* scene = root->AddChild("SceneLoader")->Add<SceneLoader>();
    scene->screens = Screens::Animation;
    scene->animParent = AddGroup(root, "animParent", kt::RectLayout::Fill());
    // The loader gets its own copy of the lengths.
    scene->animLengths.assign(kIntroLengths.begin(), kIntroLengths.end());
    scene->multiOverlay = AddMultiOverlay(root);
}
