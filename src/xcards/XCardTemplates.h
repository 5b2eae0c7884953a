#pragma once
namespace kt {
class Element;
}
// The X card's template, registered under the name PrefabManager.actionCard holds.
void BuildActionCard(kt::Element* root);
