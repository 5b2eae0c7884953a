#pragma once
namespace kt {
class Element;
}

// The quick-play summary of `players` players ("FinalCheck2".."FinalCheck6"):
// a FinalCheck with one icon per player, laid out two to a row.
void BuildFinalCheck(kt::Element* root, int players);
