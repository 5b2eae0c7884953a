/*
 * Finds the layer the back key should close by walking the tree in drawing order and keeping the
 * last element whose close is set.
 */
#include "BackCloses.h"

#include "../../engine/Element.h"

namespace {

// Later children are drawn above earlier ones, and children above their parent.
void Search(kt::Element* e, BackCloses*& top) {
    // Skips the whole subtree, so a layer inside a hidden or dying parent is not found.
    if (!e->ActiveSelf() || e->BeingDestroyed()) return;
    if (auto* b = e->Get<BackCloses>(); b && b->close) top = b;
    for (int i = 0; i < e->ChildCount(); ++i) Search(e->Child(i), top);
}

}  // namespace

BackCloses* BackCloses::Topmost(kt::Element* root) {
    BackCloses* top = nullptr;
    if (root) Search(root, top);
    return top;
}

void Closing(kt::Element* element) {
    if (BackCloses* b = element ? element->Get<BackCloses>() : nullptr) b->close = nullptr;
}

void CloseOnBack(kt::Element* element, std::function<void()> close) {
    if (!element) return;
    BackCloses* b = element->Get<BackCloses>();
    if (!b) b = element->Add<BackCloses>();
    b->close = std::move(close);
}
