#include "ColorWheel.h"

const std::array<const char*, 8> ColorWheel::panelNames = {"TwoLand",    "ThreeLand", "Utility",      "Plantations",
                                                           "Industries", "Parks",     "TransportHub", "EntryPoint"};

namespace {

const std::vector<int> kGroups[ColorWheel::kGroupCount] = {
    {0, 1},   {2, 3, 4},    {5, 6, 7}, {8, 9, 10}, {11, 12, 13}, {14, 15, 16}, {17, 18, 19},
    {20, 21}, {22, 23}, {24, 25, 26, 27},
};

// The special lands of each edition: plantations, industries, plantations, parks, transport hubs, gateways.
constexpr ColorWheel::Panel kSpecial[6] = {ColorWheel::Panel::Plantations, ColorWheel::Panel::Industries,
                                           ColorWheel::Panel::Plantations, ColorWheel::Panel::Parks,
                                           ColorWheel::Panel::TransportHub, ColorWheel::Panel::EntryPoint};

}  // namespace

const std::vector<int>& ColorWheel::Slots(int group) {
    static const std::vector<int> none;
    return group >= 0 && group < kGroupCount ? kGroups[group] : none;
}

ColorWheel::Panel ColorWheel::PanelOf(int group, int edition) {
    if (group == kGroupCount - 1) return kSpecial[edition >= 0 && edition < 6 ? edition : 0];
    if (group == kGroupCount - 2) return Panel::Utility;
    return Slots(group).size() == 3 ? Panel::ThreeLand : Panel::TwoLand;
}
