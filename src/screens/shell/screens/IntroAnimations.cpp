/*
 * Builds the intro animation of the edition asked for. BuildIntroAnimation picks a builder, which
 * calls Stage for the sky, ground, sound cue and an empty "Intro" clip, then adds its pictures and
 * gives the clip keyframe tracks that find those pictures by name. Later children are drawn in
 * front, so a picture that must rise from behind the ground is moved to index 1, between sky and
 * ground. Times are seconds from the clip's start, and positions are centres on a layout 1242
 * wide.
 */
#include "IntroAnimations.h"

#include <string>

#include "../../../engine/Animator.h"
#include "../../../engine/Element.h"
#include "../../../engine/Image.h"
#include "AnimationCue.h"
#include "../../kit/TemplateKit.h"

using kt::Clip;
using kt::Color32;
using kt::Ease;
using kt::Element;
using kt::Prop;
using kt::RectLayout;

namespace {

void AddProp(Element* parent, const std::string& name, float cx, float cy, float w, float h, const std::string& picture) {
    // Decoration must not catch touches, so it is taken out of hit testing.
    AddPicture(parent, name, RectLayout::At(cx, cy, w, h), picture)->raycastTarget = false;
}

// Sky, ground and the clip; `cue` is when the edition's sound plays. Every
// animation ends on the edition's logo (AddLogo).
Clip& Stage(Element* root, int edition, Color32 sky, Color32 ground, float cue) {
    root->SetLayout(RectLayout::Fill());
    Bleeding(AddBox(root, "Sky", RectLayout::Fill(), sky))->raycastTarget = false;
    // With a height of 620 around 1900, the ground's top edge is at 1590. It bleeds to the other
    // three sides but not upwards, which keeps the horizon in place.
    Bleeding(AddBox(root, "Ground", RectLayout::At(621, 1900, 1242, 620), ground),
             kt::Image::Left | kt::Image::Right | kt::Image::Bottom)
        ->raycastTarget = false;
    auto* anim = root->Add<kt::Animator>();
    anim->defaultClip = "Intro";
    root->Add<AnimationCue>()->delay = cue;
    // The edition indexes the table of lengths unchecked; BuildIntroAnimation has already limited
    // it to 0 to 5.
    return anim->AddClip("Intro", kIntroLengths[edition]);
}

void AddLogo(Element* root, const char* logo) {
    AddProp(root, "Logo", 621, 620, 840, 420, std::string("logo_") + logo);
}

void Pop(Clip& clip, const std::string& path, float at, float length = 0.5f) {
    // The key at 0 keeps the picture invisible until `at`; without it the picture would not start
    // hidden. An ease shapes the stretch after its own key, so the overshoot belongs to the
    // growth: at 1.9 with the default length, it grows from 1.9 to 2.4 s.
    clip.AddTrack(path, Prop::Scale, {{0, 0}, {at, 0, Ease::OutBack}, {at + length, 1}});
}

void BuildClassic(Element* root) {
    Clip& clip = Stage(root, 0, Color32(143, 216, 245), Color32(155, 214, 69), 3.4f);
    Bleeding(AddBox(root, "Road", RectLayout::At(621, 1880, 1242, 170), Color32(90, 96, 110)), kt::Image::Left | kt::Image::Right)
        ->raycastTarget = false;
    // Stripes 130 wide stand 245 apart, from 130 to 1110, leaving gaps of 115 along the middle of
    // the road.
    for (int i = 0; i < 5; ++i)
        AddBox(root, "Stripe" + std::to_string(i), RectLayout::At(130 + i * 245, 1880, 130, 18), palette::cream)
            ->raycastTarget = false;
    AddProp(root, "Sun", 1040, 240, 260, 260, "prop_sun");
    AddProp(root, "Cloud", 300, 330, 360, 180, "prop_cloud");
    for (int i = 0; i < 3; ++i) AddProp(root, "House" + std::to_string(i), 220 + i * 270, 1480, 260, 260, "prop_house");
    AddProp(root, "Hotel", 1040, 1420, 300, 380, "prop_hotel");
    root->FindChild("Hotel")->SetSiblingIndex(1);  // behind the ground, so it rises out of it
    // At -250 and 300 wide, the car's right edge is at -100, so it waits out of sight until its
    // track moves it.
    AddProp(root, "Car", -250, 1860, 300, 150, "prop_car");
    for (int i = 0; i < 3; ++i) AddProp(root, "Tree" + std::to_string(i), 160 + i * 460, 2100, 200, 200, "prop_tree");
    for (int i = 0; i < 4; ++i) AddProp(root, "Coin" + std::to_string(i), 200 + i * 280, -150, 150, 150, "prop_coin");
    AddLogo(root, "Classic");
    AddProp(root, "Sparkle", 960, 470, 160, 160, "prop_sparkle");
    for (int i = 0; i < 3; ++i) Pop(clip, "House" + std::to_string(i), 0.3f + i * 0.3f);
    for (int i = 0; i < 3; ++i) Pop(clip, "Tree" + std::to_string(i), 0.5f + i * 0.25f);
    // At 2000 the hotel's top is at 1810, hidden below the horizon at 1590. It stops at 1420 with
    // its foot at 1610, so the ground still covers the lowest 20.
    clip.AddTrack("Hotel", Prop::PosY, {{0, 2000}, {1.3f, 2000, Ease::OutBack}, {2.0f, 1420}})
        .AddTrack("Car", Prop::PosX, {{0, -250}, {0.8f, -250, Ease::InOutQuad}, {3.8f, 1500}});
    for (int i = 0; i < 4; ++i) {
        // The coins start falling at 1.8, 1.95, 2.1 and 2.25 s, and the last one lands at 3.05 s.
        float at = 1.8f + i * 0.15f;
        clip.AddTrack("Coin" + std::to_string(i), Prop::PosY, {{0, -150}, {at, -150, Ease::OutBounce}, {at + 0.8f, 1700}});
    }
    // The last key repeats the height AddLogo gave the logo; change both together. The sparkle
    // starts at 3.6 s, when the logo has come to rest.
    clip.AddTrack("Logo", Prop::PosY, {{0, -400}, {2.8f, -400, Ease::OutBounce}, {3.6f, 620}});
    clip.AddTrack("Sparkle", Prop::Scale, {{0, 0}, {3.6f, 0, Ease::OutBack}, {3.9f, 1.2f}, {4.2f, 0.8f}, {4.5f, 1}})
        .AddTrack("Sparkle", Prop::Rotation, {{0, 0}, {3.6f, 0}, {4.5f, 90}});
}

void BuildGrand(Element* root) {
    Clip& clip = Stage(root, 1, Color32(51, 131, 224), Color32(35, 48, 74), 3.6f);
    AddProp(root, "Plane", -300, 380, 500, 250, "prop_plane");
    const float sizes[3] = {420, 540, 380};
    for (int i = 0; i < 3; ++i) {
        const std::string tower = "Tower" + std::to_string(i);
        // Half the size is taken off so that towers of different heights share a foot at 1600,
        // just under the horizon: the one of 540 is centred at 1330.
        AddProp(root, tower, 260 + i * 360, 1600 - sizes[i] / 2, sizes[i], sizes[i], "prop_tower");
        // Each tower goes in at index 1 and pushes the earlier ones forward, so the first tower
        // ends up in front of the others.
        root->FindChild(tower)->SetSiblingIndex(1);  // rises out of the ground
    }
    AddProp(root, "Bridge", 621, 1760, 1100, 410, "prop_bridge");
    AddProp(root, "Factory0", 200, 2095, 230, 230, "prop_factory");
    AddProp(root, "Factory1", 1042, 2095, 230, 230, "prop_factory");
    AddLogo(root, "Grand");
    for (int i = 0; i < 3; ++i) {
        // The same formula as the tower's built position, so the rise ends exactly there. The
        // starts are 0.2, 0.6 and 1.0 s, and each rise takes one second.
        float top = 1600 - sizes[i] / 2, at = 0.2f + i * 0.4f;
        clip.AddTrack("Tower" + std::to_string(i), Prop::PosY, {{0, 2500}, {at, 2500, Ease::OutQuad}, {at + 1.0f, top}});
    }
    Pop(clip, "Factory0", 1.9f);
    Pop(clip, "Factory1", 2.2f);
    clip.AddTrack("Bridge", Prop::Opacity, {{0, 0}, {1.5f, 0}, {2.3f, 1}})
        .AddTrack("Plane", Prop::PosX, {{0, -300}, {1.0f, -300}, {4.0f, 1550}})
        .AddTrack("Plane", Prop::PosY, {{0, 380}, {1.0f, 380}, {4.0f, 200}});
    Pop(clip, "Logo", 3.2f, 0.8f);
}

void BuildPocket(Element* root) {
    Clip& clip = Stage(root, 2, Color32(255, 210, 63), Color32(255, 154, 46), 2.5f);
    AddProp(root, "Dice0", -200, 1500, 220, 220, "prop_dice");
    AddProp(root, "Dice1", -200, 1560, 200, 200, "prop_dice");
    AddProp(root, "Token", 621, 1500, 220, 220, "prop_token");
    for (int i = 0; i < 3; ++i) AddProp(root, "Note" + std::to_string(i), 300 + i * 320, 2400, 300, 150, "prop_banknote");
    AddLogo(root, "Pocket");
    // Each die turns with the same times and ease as it slides, so the roll stops with the
    // movement. 720 degrees is two full turns and leaves the first die upright; -540 is one and a
    // half.
    clip.AddTrack("Dice0", Prop::PosX, {{0, -200, Ease::OutQuad}, {1.2f, 380}})
        .AddTrack("Dice0", Prop::Rotation, {{0, 0, Ease::OutQuad}, {1.2f, 720}})
        .AddTrack("Dice1", Prop::PosX, {{0, -200}, {0.2f, -200, Ease::OutQuad}, {1.4f, 880}})
        .AddTrack("Dice1", Prop::Rotation, {{0, 0}, {0.2f, 0, Ease::OutQuad}, {1.4f, -540}})
        .AddTrack("Token", Prop::PosY,
                  {{0, 1500}, {1.0f, 1500, Ease::OutQuad}, {1.3f, 1300, Ease::InQuad}, {1.6f, 1500, Ease::OutQuad},
                   {1.9f, 1340, Ease::InQuad}, {2.2f, 1500}});
    // The token is full size at 0.9 s, before its first hop at 1.0 s. The hops are 200 and then
    // 160 high, slowing on the way up and speeding up on the way down.
    Pop(clip, "Token", 0.4f);
    for (int i = 0; i < 3; ++i) {
        float at = 1.4f + i * 0.2f;
        // The notes begin tilted -20, 0 and 20 degrees and end at 10, 0 and -10, so the outer two
        // swing past level as they rise.
        clip.AddTrack("Note" + std::to_string(i), Prop::PosY, {{0, 2400}, {at, 2400, Ease::OutQuad}, {at + 0.8f, 1180}})
            .AddTrack("Note" + std::to_string(i), Prop::Rotation, {{0, -20.0f + i * 20}, {at + 0.8f, 10.0f - i * 10}});
    }
    Pop(clip, "Logo", 2.2f, 0.6f);
}

void BuildSeaside(Element* root) {
    Clip& clip = Stage(root, 3, Color32(255, 179, 107), Color32(31, 184, 176), 5.5f);
    AddProp(root, "Sun", 1020, 1500, 340, 340, "prop_sun");
    // Behind the ground, the sun starts with its lowest 80 hidden: its lower edge is at 1670 and
    // the horizon at 1590.
    root->FindChild("Sun")->SetSiblingIndex(1);
    AddProp(root, "Ferry", -300, 1560, 400, 250, "prop_ferry");
    for (int w = 0; w < 3; ++w) AddProp(root, "Wave" + std::to_string(w), 621, 1690 + w * 190, 1500, 375, "prop_wave");
    AddProp(root, "Palm0", 160, 1450, 380, 520, "prop_palm");
    AddProp(root, "Palm1", 1040, 1500, 320, 440, "prop_palm");
    AddLogo(root, "Seaside");
    clip.AddTrack("Sun", Prop::PosY, {{0, 1500, Ease::OutQuad}, {3.0f, 280}})
        .AddTrack("Ferry", Prop::PosX, {{0, -300}, {2.0f, -300, Ease::InOutQuad}, {7.0f, 1550}});
    for (int w = 0; w < 3; ++w) {
        std::string wave = "Wave" + std::to_string(w);
        float base = 621, dir = w % 2 ? -1 : 1;
        std::vector<kt::Keyframe> keys;
        // One key a second moves the wave 40 to either side of the centre, the middle wave
        // opposite to the others. At 1500 wide, a wave reaches at least from -89 to 1331, so its
        // ends stay outside the 1242 layout.
        for (int k = 0; k <= 8; ++k) keys.push_back({static_cast<float>(k), base + dir * ((k % 2) ? 40.0f : -40.0f), Ease::InOutQuad});
        clip.AddTrack(wave, Prop::PosX, keys);
    }
    for (int p = 0; p < 2; ++p) {
        std::vector<kt::Keyframe> keys;
        // Adding `p` shifts the second palm by one key, so the two sway in opposite directions.
        for (int k = 0; k <= 8; ++k) keys.push_back({static_cast<float>(k), (k + p) % 2 ? 5.0f : -5.0f, Ease::InOutQuad});
        clip.AddTrack("Palm" + std::to_string(p), Prop::Rotation, keys);
    }
    clip.AddTrack("Logo", Prop::Opacity, {{0, 0}, {5.0f, 0}, {6.0f, 1}});
    Pop(clip, "Logo", 5.0f, 1.0f);
}

void BuildMetro(Element* root) {
    Clip& clip = Stage(root, 4, Color32(35, 48, 74), Color32(60, 66, 90), 3.2f);
    AddProp(root, "Cloud0", 250, 300, 400, 200, "prop_cloud");
    AddProp(root, "Cloud1", 1000, 210, 340, 170, "prop_cloud");
    const float sizes[4] = {400, 520, 360, 460};
    // Feet meet at 1600 as in BuildGrand, but these towers stay in front of the ground because
    // they grow in place instead of rising.
    for (int i = 0; i < 4; ++i)
        AddProp(root, "Tower" + std::to_string(i), 170 + i * 300, 1600 - sizes[i] / 2, sizes[i], sizes[i], "prop_tower");
    AddProp(root, "Car0", -250, 1760, 400, 200, "prop_car");
    AddProp(root, "Car1", 1500, 1930, 360, 180, "prop_car");
    AddLogo(root, "Metro");
    for (int i = 0; i < 4; ++i) Pop(clip, "Tower" + std::to_string(i), 0.2f + i * 0.25f, 0.6f);
    // Car1 drives from right to left, so its one-key ScaleX track of -1 mirrors the picture it
    // shares with Car0, which drives to the right.
    clip.AddTrack("Cloud0", Prop::PosX, {{0, 250}, {4.5f, 420}})
        .AddTrack("Cloud1", Prop::PosX, {{0, 1000}, {4.5f, 870}})
        .AddTrack("Car0", Prop::PosX, {{0, -250}, {1.2f, -250, Ease::InOutQuad}, {3.4f, 1500}})
        .AddTrack("Car1", Prop::PosX, {{0, 1500}, {1.6f, 1500, Ease::InOutQuad}, {3.8f, -250}})
        .AddTrack("Car1", Prop::ScaleX, {{0, -1}});
    Pop(clip, "Logo", 2.8f, 0.8f);
}

void BuildIsle(Element* root) {
    Clip& clip = Stage(root, 5, Color32(143, 216, 245), Color32(31, 184, 176), 4.4f);
    AddProp(root, "Mountain", 621, 1500, 1000, 500, "prop_mountain");
    AddProp(root, "Palm0", 300, 1560, 300, 420, "prop_palm");
    AddProp(root, "Palm1", 960, 1580, 260, 360, "prop_palm");
    AddProp(root, "Plane", 1550, 300, 500, 250, "prop_plane");
    AddProp(root, "Ferry", -300, 1900, 400, 250, "prop_ferry");
    AddProp(root, "Wave", 621, 2080, 1500, 375, "prop_wave");
    AddLogo(root, "Isle");
    AddProp(root, "Sparkle", 300, 440, 160, 160, "prop_sparkle");
    // The mountain comes to rest at 1.6 s; the first palm starts to grow at 1.4 s, just before
    // that, and the second at 1.7 s.
    clip.AddTrack("Mountain", Prop::PosY, {{0, 2300, Ease::OutQuad}, {1.6f, 1500}});
    Pop(clip, "Palm0", 1.4f, 0.6f);
    Pop(clip, "Palm1", 1.7f, 0.6f);
    // The plane crosses leftwards here and is mirrored, while BuildGrand sends the same picture to
    // the right as it is.
    clip.AddTrack("Plane", Prop::PosX, {{0, 1550}, {1.0f, 1550}, {4.0f, -300}})
        .AddTrack("Plane", Prop::ScaleX, {{0, -1}})
        .AddTrack("Ferry", Prop::PosX, {{0, -300}, {2.0f, -300, Ease::InOutQuad}, {5.8f, 1550}});
    Pop(clip, "Logo", 4.0f, 0.8f);
    // Begins at 4.8 s, when the logo's growth from 4.0 s has ended.
    clip.AddTrack("Sparkle", Prop::Scale, {{0, 0}, {4.8f, 0, Ease::OutBack}, {5.1f, 1.2f}, {5.5f, 0.8f}, {6.0f, 1}})
        .AddTrack("Sparkle", Prop::Rotation, {{0, 0}, {4.8f, 0}, {6.0f, 120}});
}

}  // namespace

void BuildIntroAnimation(Element* root, int edition) {
    // The position in this table is the edition number, and must match the number each builder
    // passes to Stage, which selects the clip length. An edition outside 0 to 5 builds nothing,
    // and a new builder needs the limit below raised too.
    static void (*const builders[])(Element*) = {BuildClassic, BuildGrand, BuildPocket, BuildSeaside, BuildMetro, BuildIsle};
    if (edition >= 0 && edition < 6) builders[edition](root);
}
