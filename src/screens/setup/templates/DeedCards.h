#pragma once
// Title-deed cards and summary headers drawn from the edition's data, so that
// a card can never disagree with the deed it stands for.
#include <string>

#include "../../../base/Geometry.h"

namespace kt {
class Element;
}
struct TitleDeedLands;

// An empty card: a white card with a colour band holding the town, the state
// under it and the printed land price at the foot.
kt::Element* AddDeedCard(kt::Element* parent, const std::string& name, const kt::RectLayout& at);
void PaintDeedCard(kt::Element* card, const TitleDeedLands& deed);

// An empty summary header: a colour band with the town's name.
kt::Element* AddDeedHeader(kt::Element* parent, const std::string& name, const kt::RectLayout& at);
void PaintDeedHeader(kt::Element* header, const TitleDeedLands& deed);
