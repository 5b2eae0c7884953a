#pragma once
#include <string>

namespace kt {
class Element;
}

// Builds one of the eight title-deed panel templates ("TwoLand" ... "EntryPoint")
// into `root`, with its TitleDeedPanel wired to the panel's elements.
void BuildTitleDeedPanel(kt::Element* root, const std::string& templateName);
