#pragma once
namespace kt {
class Element;
}
// The exit question and the update offer: child 0 holds "BlackBar" (the
// question's label), "Yes" and "No"; the root's animator fades it out on
// "FadeOut".
void BuildExitPanel(kt::Element* root);
void BuildUpdatePanel(kt::Element* root);
// The motion of such a question panel whose card is the root's child "Body":
// it opens, and fades out on "FadeOut".
void AddQuestionMotion(kt::Element* root);
