#pragma once
// One edition of the board: its 28 title deeds, slot i holding card i + 1,
// and the distinct colours of its groups in order of first appearance, which
// paint the colour wheel. Reading an edition file is all or nothing: a broken
// file is described ("at line <n>: ...") and the edition stays as it was.
#include <array>
#include <string>
#include <vector>

#include "../base/Color.h"
#include "TitleDeedLands.h"

class Edition {
public:
    static constexpr int kDeedCount = 28;
    // The packed edition files, by edition index 0 Classic .. 5 Isle.
    static const std::array<const char*, 6> files;

    // 28 empty slots and no colours until a file is read.
    Edition();

    // Splits an edition file into its lines and reads its 28 deeds; on a
    // fault says where and leaves `deeds` as it was.
    static bool Parse(const std::string& text, std::vector<std::string>& lines, std::vector<TitleDeedLands>& deeds,
                      std::string& problem);
    // Parse into this edition, the colours rebuilt; on a fault nothing changes.
    bool Read(const std::string& text, std::vector<std::string>& lines, std::string& problem);

    const std::vector<TitleDeedLands>& Deeds() const { return deeds; }
    const std::vector<kt::Color32>& Colors() const { return colors; }
    // Replaces one deed, its colour counted afresh.
    void SetDeed(int slot, const TitleDeedLands& deed);

private:
    void RebuildColors();

    std::vector<TitleDeedLands> deeds;
    std::vector<kt::Color32> colors;
};
