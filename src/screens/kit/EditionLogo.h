#pragma once
// The picture of an edition's logo, by the edition's number (0 Classic to
// 5 Isle); none for a number outside them.
#include <array>
#include <string>

inline std::string EditionLogo(int edition) {
    static const std::array<const char*, 6> logos = {"logo_Classic", "logo_Grand", "logo_Pocket",
                                                     "logo_Seaside", "logo_Metro", "logo_Isle"};
    return edition >= 0 && edition < static_cast<int>(logos.size()) ? logos[edition] : "";
}
