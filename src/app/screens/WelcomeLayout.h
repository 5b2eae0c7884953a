#pragma once
namespace kt {
class Element;
}
// The Welcome screen: the language choice, then the welcome pages of that
// language under welcomeSets.
void BuildWelcomeScreen(kt::Element* root);
