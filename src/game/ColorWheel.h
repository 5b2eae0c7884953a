#pragma once
// The colour wheel's ten groups. Every edition keeps its groups at the same
// deed slots: eight groups of ordinary lands, the utilities, the four special
// lands. Each group opens one kind of title-deed panel; the special lands'
// kind is the edition's own.
#include <array>
#include <string>
#include <vector>

#include "Language.h"
#include "TitleDeedLands.h"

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

    // What a segment says besides its colour, in `language`, for the deeds of
    // `edition`: an ordinary group its first land's name, the utilities and
    // the special lands their kind; as Abbreviated keeps it.
    static std::string Sign(int group, int edition, const std::vector<TitleDeedLands>& deeds, Language language);
    // What is read aloud for the segment: an ordinary group's lands, the
    // utilities and the special lands their kind and the names of their lands.
    static std::string SpokenName(int group, int edition, const std::vector<TitleDeedLands>& deeds, Language language);
    // `name` as a segment has room for it: one line of nine letters or two
    // of eight, broken at blanks (a full stop or a blank counts half a
    // letter). Leading words give way to their initial and a full stop, from
    // the first, until the rest fits; a last word still too long is cut and
    // ends in a full stop.
    static std::string Abbreviated(const std::string& name);
};
