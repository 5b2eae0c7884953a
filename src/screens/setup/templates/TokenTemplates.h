#pragma once
namespace kt {
class Element;
}

// A token button ("Token0".."Token5"); its picture is set when it is placed.
void BuildToken(kt::Element* root);

// Arrangement `layout` of the token choice ("TokenPos0".."TokenPos4"): six
// hidden slots as children 0 to 5, the hidden header label as child 6.
constexpr int kTokenArrangements = 5;
void BuildTokenArrangement(kt::Element* root, int layout);
