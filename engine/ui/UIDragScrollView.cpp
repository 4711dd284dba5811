#include "engine/ui/UIDragScrollView.h"

#include "engine/GameObject.h"
#include "engine/ui/UIScrollView.h"

namespace engine {

void UIDragScrollView::SetScrollView(UIScrollView* v) { view = v; }

UIScrollView* UIDragScrollView::scrollView() const {
    if (UIScrollView* v = view.Get()) return v;
    return gameObject()->GetComponentInParent<UIScrollView>();
}

void UIDragScrollView::OnPress(bool pressed) {
    UIScrollView* v = scrollView();
    // A disabled view takes no drag, but a release still ends one it took.
    if (v && (v->isActiveAndEnabled() || !pressed)) v->Press(pressed);
}

void UIDragScrollView::OnDrag(Vector2 delta) {
    UIScrollView* v = scrollView();
    if (v && v->isActiveAndEnabled()) v->Drag(delta);
}

}  // namespace engine
