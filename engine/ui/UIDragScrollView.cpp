/*
 * Passes a press on to a scroll view and remembers which view took it. Drags and the release go to
 * that remembered view, not to a fresh lookup, so each press is matched by one release even if the
 * set view changes meanwhile.
 */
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
    if (pressed) {
        UIScrollView* v = scrollView();
        // Nothing is remembered here, so the drags and release that follow do nothing.
        if (!v || !v->isActiveAndEnabled()) return;
        pressing = v;
        v->Press(true);
    } else if (UIScrollView* v = pressing.Get()) {
        // A release ends the press this object started, even on a view disabled since.
        pressing.Reset();
        v->Press(false);
    }
}

void UIDragScrollView::OnDisable() {
    if (UIScrollView* v = pressing.Get()) {
        // Forgetting the view first keeps a later pointer release from ending the press twice.
        pressing.Reset();
        v->Press(false);
    }
}

void UIDragScrollView::OnDrag(Vector2 delta) {
    UIScrollView* v = pressing.Get();
    if (v && v->isActiveAndEnabled()) v->Drag(delta);
}

}  // namespace engine
