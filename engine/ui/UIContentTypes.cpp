/*
 * Teaches the template system to build UI components from JSON. RegisterUIComponents gives each
 * type a name and, where it has fields, a function that reads them into a component. Most fields
 * fall back to the component's current value, so an absent field changes nothing. Faults in a
 * field's form are thrown as invalid_argument, while a link to an object that lacks the wanted
 * component is only logged. Links between components are set at once when possible, else stored in
 * a PendingLinks component on the linking object and run when it wakes.
 */
#include "engine/ui/UIContentTypes.h"

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/anim/ContentFields.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/ContentValues.h"
#include "engine/content/Templates.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIAnchor.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIDragScrollView.h"
#include "engine/ui/UIEventTrigger.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIReuseCell.h"
#include "engine/ui/UIReuseGrid.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"

#include <cmath>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

using nlohmann::json;
namespace f = contentfields;

// The enumeration member named by the field, by its position in names.
template <typename E>
E Choice(const json& d, std::string_view key, E fallback, std::initializer_list<const char*> names) {
    // The position in names becomes the enum value, so the list must follow the enum's order
    // without gaps. For the pivot, "Left" is the fourth name and gives static_cast<E>(3). The
    // match is exact, including case.
    const json* v = f::Get(d, key);
    if (!v) return fallback;
    std::string options;
    int i = 0;
    for (const char* n : names) {
        if (v->is_string() && v->get<std::string>() == n) return static_cast<E>(i);
        options += (i ? ", " : "") + std::string(n);
        ++i;
    }
    // Reached for an unknown name and also for a value that is not a string; by now options holds
    // all the names for the message.
    throw std::invalid_argument("\"" + std::string(key) + "\" must be one of " + options);
}

// Runs the links of its object's components once the whole template tree stands (a link may name a
// child whose components are added after the linking component), then goes.
class PendingLinks : public Component {
public:
    // Filled by Link while the template is being built; a single component collects the links of
    // all the components on its object.
    std::vector<std::function<void()>> links;
    void Awake() override {
        // The list is moved to a local first, so the loop walks something that a link cannot
        // change while it runs.
        const auto run = std::move(links);
        for (const auto& link : run) link();
        GameObject::Destroy(this);
    }
};

// Hands set the component T of the object a field's path names (null: none), now when it is there,
// else when the tree wakes.
template <typename T, typename C>
void Link(C& component, const json& d, std::string_view key, const char* what, void (C::*set)(T*)) {
    const json* v = f::Get(d, key);
    // A missing field and an explicit null both leave the component's present link as it is.
    if (!v || v->is_null()) return;
    GameObject* target = ReadObjectPath(*component.gameObject(), *v);
    if (!target) return;
    // The common case: the target was built before this component, so the setter runs right away
    // and later fields can already rely on it.
    if (T* c = target->GetComponent<T>()) {
        (component.*set)(c);
        return;
    }
    GameObject* own = component.gameObject();
    // Components on the same object share one PendingLinks, so their links run in the order in
    // which they were read.
    auto* pending = own->GetComponent<PendingLinks>();
    if (!pending) pending = own->AddComponent<PendingLinks>();
    // Either object may be destroyed before the link runs, so both are held by handles rather than
    // pointers. The field and object names are copied for the message, but what stays a plain
    // pointer and must be a string literal or live as long.
    pending->links.push_back([self = Handle<C>(&component), object = Handle<GameObject>(target), set,
                              field = std::string(key), what, where = own->name] {
        // The search is repeated here because the component may have been added since; a target
        // that is gone counts as one without it.
        T* c = object ? object->GetComponent<T>() : nullptr;
        if (!c) {
            Log::Error("{}: \"{}\" names an object without {}; the link is left out", where, field, what);
            return;
        }
        if (C* s = self.Get()) (s->*set)(c);
    });
}

// A widget's size is whole pixels; a size past an int's range is a fault of the document.
int Pixels(float v) {
    // The limit is the largest float below 2^31, and converting a float beyond int's range is
    // undefined. The test is written as a negated "less than" so that NaN, for which every
    // comparison is false, is refused too.
    if (!(std::fabs(v) < 2147483520.0f)) throw std::invalid_argument("\"size\" is out of range");
    // The fraction is cut off towards zero: 99.9 gives 99 and -99.9 gives -99.
    return static_cast<int>(v);
}

// Reads the fields shared by sprites and labels. Size goes through Pixels, so a fault there throws
// before depth, colour and pivot are touched.
void ReadWidget(UIWidget& w, const json& d) {
    if (const json* size = f::Get(d, "size")) {
        const Vector2 s = ReadVector2(*size);
        w.SetDimensions(Pixels(s.x), Pixels(s.y));
    }
    w.SetDepth(f::Integer(d, "depth", w.depth()));
    w.SetColor(ColorField(d, "color", w.color()));
    w.SetPivot(Choice(d, "pivot", w.pivot(),
                      {"TopLeft", "Top", "TopRight", "Left", "Center", "Right", "BottomLeft", "Bottom", "BottomRight"}));
}

}  // namespace

void RegisterUIComponents(ComponentTypes& types) {
    types.Register<UIRoot>("UIRoot", [](UIRoot& r, const json& d) {
        r.manualWidth = f::Integer(d, "manualWidth", r.manualWidth);
        r.manualHeight = f::Integer(d, "manualHeight", r.manualHeight);
    });
    types.Register<UIPanel>("UIPanel", [](UIPanel& p, const json& d) {
        p.SetDepth(f::Integer(d, "depth", p.depth()));
        p.SetAlpha(f::Number(d, "alpha", p.alpha()));
        p.SetClipping(Choice(d, "clipping", p.clipping(), {"None", "SoftClip", "ConstrainButDontClip"}));
        if (const json* r = f::Get(d, "clipRegion")) {
            // The length is checked first because the four elements are then read by index. As an
            // example, [0, 20, 600, 400] is split into (0, 20) for the position and (600, 400) for
            // the size.
            if (!r->is_array() || r->size() != 4) throw std::invalid_argument("\"clipRegion\" must be [x, y, width, height]");
            p.SetBaseClipRegion(ReadVector2(json::array({(*r)[0], (*r)[1]})), ReadVector2(json::array({(*r)[2], (*r)[3]})));
        }
        p.SetClipOffset(Vector2Field(d, "clipOffset", p.clipOffset()));
        p.renderQueue = Choice(d, "renderQueue", p.renderQueue, {"Automatic", "StartAt", "Explicit"});
        p.startingRenderQueue = f::Integer(d, "startingRenderQueue", p.startingRenderQueue);
    });
    types.Register<UISprite>("UISprite", [](UISprite& s, const json& d) {
        // Atlas and sprite name come before the size, since the native size further down can only
        // be taken once atlasSprite() finds the sprite.
        s.SetAtlas(f::Text(d, "atlas", s.atlas()));
        s.SetSpriteName(f::Text(d, "sprite", s.spriteName()));
        ReadWidget(s, d);
        // A "size" in the document wins; without one, a sprite not found in its atlas keeps the
        // dimensions it has.
        if (!f::Get(d, "size") && s.atlasSprite()) s.MakePixelPerfect();  // native size unless given
        s.type = Choice(d, "spriteType", s.type, {"Simple", "Sliced", "Tiled", "Filled", "Advanced"});
        s.fillDirection = Choice(d, "fillDirection", s.fillDirection, {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"});
        s.SetFillAmount(f::Number(d, "fillAmount", s.fillAmount()));
        s.invert = f::Flag(d, "invert", s.invert);
    });
    types.Register<UILabel>("UILabel", [](UILabel& l, const json& d) {
        l.SetFont(f::Text(d, "font", l.font()));
        l.SetFontSize(f::Integer(d, "fontSize", l.fontSize()));
        // Only true has an effect: "bold": false leaves the font style alone rather than setting
        // it back to normal.
        if (f::Flag(d, "bold", false)) l.SetFontStyle(UILabel::FontStyle::Bold);
        l.SetOverflow(Choice(d, "overflow", l.overflow(), {"ShrinkContent", "ClampContent", "ResizeFreely", "ResizeHeight"}));
        l.alignment = Choice(d, "alignment", l.alignment, {"Automatic", "Left", "Center", "Right"});
        l.SetSupportEncoding(f::Flag(d, "encoding", l.supportEncoding()));
        const Vector2 spacing = Vector2Field(d, "spacing", {l.spacingX(), l.spacingY()});
        l.SetSpacing(spacing.x, spacing.y);
        ReadWidget(l, d);
        l.SetText(f::Text(d, "text", l.text()));
    });
    types.Register<UIBoxCollider>("UIBoxCollider", [](UIBoxCollider& b, const json& d) {
        b.center = Vector3Field(d, "center", b.center);
        b.size = Vector3Field(d, "size", b.size);
    });
    types.Register<UIButton>("UIButton", [](UIButton& b, const json& d) {
        // The target comes first because the setters below capture its look and change it. If the
        // link has to wait, SetTarget later clears the capture, and the colour is read from the
        // widget then.
        Link<UIWidget>(b, d, "target", "a widget", &UIButton::SetTarget);
        // Called only when the field is there: the setter marks the sprite as given, and from then
        // on the button writes its target's sprite itself. The same holds for defaultColor.
        if (f::Get(d, "normalSprite")) b.SetNormalSprite(f::Text(d, "normalSprite", ""));
        b.pressedSprite = f::Text(d, "pressedSprite", b.pressedSprite);
        b.disabledSprite = f::Text(d, "disabledSprite", b.disabledSprite);
        if (f::Get(d, "defaultColor")) b.SetDefaultColor(ColorField(d, "defaultColor", Color::White()));
        // Left unset without the field, which makes the state fall back to the normal colour; a
        // fixed fallback here would tint every button.
        if (f::Get(d, "pressedColor")) b.pressedColor = ColorField(d, "pressedColor", Color::White());
        if (f::Get(d, "hoverColor")) b.hoverColor = ColorField(d, "hoverColor", Color::White());
        if (f::Get(d, "disabledColor")) b.disabledColor = ColorField(d, "disabledColor", Color::White());
        // Comes last so that a button which starts disabled is drawn with the disabled sprite and
        // colour read above.
        b.SetInteractable(f::Flag(d, "interactable", b.interactable()));
    });
    // Registered without a reader, so this type takes no fields from a template; UIReuseCell is
    // the same.
    types.Register<UIEventTrigger>("UIEventTrigger");
    types.Register<UIToggle>("UIToggle", [](UIToggle& t, const json& d) {
        t.group = f::Integer(d, "group", t.group);
        t.optionCanBeNone = f::Flag(d, "optionCanBeNone", t.optionCanBeNone);
        Link<UIWidget>(t, d, "activeSprite", "a widget", &UIToggle::SetActiveSprite);
        t.Set(f::Flag(d, "value", t.value()), false);
    });
    types.Register<UIProgressBar>("UIProgressBar", [](UIProgressBar& p, const json& d) {
        Link<UIWidget>(p, d, "foreground", "a widget", &UIProgressBar::SetForeground);
        p.numberOfSteps = f::Integer(d, "steps", p.numberOfSteps);
        p.SetValue(f::Number(d, "value", p.value()));
    });
    types.Register<UIScrollView>("UIScrollView", [](UIScrollView& s, const json& d) {
        s.movement = Choice(d, "movement", s.movement, {"Horizontal", "Vertical", "Unrestricted"});
        s.dragEffect = Choice(d, "dragEffect", s.dragEffect, {"None", "Momentum", "MomentumAndSpring"});
        s.momentumAmount = f::Number(d, "momentumAmount", s.momentumAmount);
        s.restrictWithinPanel = f::Flag(d, "restrictWithinPanel", s.restrictWithinPanel);
    });
    types.Register<UIDragScrollView>("UIDragScrollView", [](UIDragScrollView& s, const json& d) {
        Link<UIScrollView>(s, d, "scrollView", "a UIScrollView", &UIDragScrollView::SetScrollView);
    });
    types.Register<UIReuseGrid>("UIReuseGrid", [](UIReuseGrid& g, const json& d) {
        // This list starts with "Vertical" and the one of UIGrid with "Horizontal", so the two
        // cannot be shared: "Vertical" gives 0 here and 1 there.
        g.arrangement = Choice(d, "arrangement", g.arrangement, {"Vertical", "Horizontal"});
        g.cellWidth = f::Number(d, "cellWidth", g.cellWidth);
        g.cellHeight = f::Number(d, "cellHeight", g.cellHeight);
        g.SetColumnCount(f::Integer(d, "columns", g.columnCount()));
        if (const json* t = f::Get(d, "cellTemplate")) {
            if (!t->is_string()) throw std::invalid_argument("\"cellTemplate\" must be a template name");
            // The name is captured by value because the factory can outlive the JSON. The template
            // is looked up at each call, in the application current at that time, so a wrong name
            // does not show up here.
            g.cellFactory = [name = t->get<std::string>()](GameObject* parent) {
                return Application::Current()->templates().Instantiate(name, parent);
            };
        }
    });
    types.Register<UIReuseCell>("UIReuseCell");
    types.Register<UIGrid>("UIGrid", [](UIGrid& g, const json& d) {
        g.arrangement = Choice(d, "arrangement", g.arrangement, {"Horizontal", "Vertical"});
        g.cellWidth = f::Number(d, "cellWidth", g.cellWidth);
        g.cellHeight = f::Number(d, "cellHeight", g.cellHeight);
        g.maxPerLine = f::Integer(d, "maxPerLine", g.maxPerLine);
        g.hideInactive = f::Flag(d, "hideInactive", g.hideInactive);
        g.repositionNow = f::Flag(d, "repositionNow", g.repositionNow);
    });
    types.Register<UIInput>("UIInput", [](UIInput& i, const json& d) {
        i.defaultText = f::Text(d, "defaultText", i.defaultText);
        i.characterLimit = f::Integer(d, "characterLimit", i.characterLimit);
        Link<UILabel>(i, d, "label", "a UILabel", &UIInput::SetLabel);
        i.SetValue(f::Text(d, "value", i.value()), false);
    });
    types.Register<UIAnchor>("UIAnchor", [](UIAnchor& a, const json& d) {
        // Follows UIAnchor::Side: "Top" is at position 3, the value of Side::Top.
        a.side = Choice(d, "side", a.side, {"BottomLeft", "Left", "TopLeft", "Top", "TopRight", "Right", "BottomRight", "Bottom", "Center"});
        a.relativeOffset = Vector2Field(d, "relativeOffset", a.relativeOffset);
        a.pixelOffset = Vector2Field(d, "pixelOffset", a.pixelOffset);
        a.runOnlyOnce = f::Flag(d, "runOnlyOnce", a.runOnlyOnce);
        // If this link has to wait, SetContainer clears the placed flag when it runs, so even a
        // runOnlyOnce anchor is placed against its container.
        Link<UIWidget>(a, d, "container", "a widget", &UIAnchor::SetContainer);
    });
    types.Register<TextMesh>("TextMesh", [](TextMesh& t, const json& d) {
        t.text = f::Text(d, "text", t.text);
        t.fontSize = f::Integer(d, "fontSize", t.fontSize);
        t.characterSize = f::Number(d, "characterSize", t.characterSize);
        t.color = ColorField(d, "color", t.color);
        t.outlineSize = f::Number(d, "outlineSize", t.outlineSize);
        t.outlineColor = ColorField(d, "outlineColor", t.outlineColor);
        t.sortingOrder = f::Integer(d, "sortingOrder", t.sortingOrder);
    });
}

}  // namespace engine
