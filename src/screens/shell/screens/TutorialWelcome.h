#pragma once
namespace kt {
class Element;
}
// The "TutoWelc" template: the pop-up that opens the first-run tutorial. Its
// first child is the card: child 3 of the card holds the heading, "Button"
// starts the tutorial. Its animation closes it on the trigger "StartTutorial".
void BuildTutorialWelcome(kt::Element* root);
