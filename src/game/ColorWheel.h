#pragma once
// The colour wheel's ten groups. Every edition keeps its groups at the same
// deed slots: eight groups of ordinary lands, the utilities, the four special
// lands. Each group opens one kind of title-deed panel; the special lands'
// kind is the edition's own.
#include <array>
#include <vector>

class ColorWheel {
public:
    static constexpr int kGroupCount = 10;

    // The panel templates, in the order of their names below.
    enum class Panel { TwoLand, ThreeLand, Utility, Plantations, Industries, Parks, TransportHub, EntryPoint };
    static const std::array<const char*, 8> panelNames;

    // The deed slots of group `group`, in the order the panel lists them; empty past the wheel.
    static const std::vector<int>& Slots(int group);
    // The panel group `group` opens in edition `edition` (0 Classic .. 5 Isle).
    static Panel PanelOf(int group, int edition);
};
