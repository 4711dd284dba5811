/*
 * Runs the work shared by all UI components: it registers them, sends pointer events, steps them
 * each frame and builds the panels' draw calls. New components join the member and step lists at
 * once but are sorted into lists by kind at the next use. Those that leave are replaced by null,
 * so that indices held by running loops and by other components stay valid; Compact closes the
 * gaps at the start of ProcessInput and LateTick. Draw calls are rebuilt only when the change
 * count has moved since the last build.
 */
#include "engine/ui/UISystem.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/content/Content.h"
#include "engine/render/Screen.h"
#include "engine/Time.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIEventHandler.h"
#include "engine/ui/UIFont.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRectListener.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <tuple>
#include <type_traits>
#include <unordered_map>

namespace engine {
namespace {

// Calls deliver for each active handler on the target. An earlier handler may destroy the object
// or disable a later handler, so the state is tested again before each call, the object's handle
// first.
template <typename F>
void Send(GameObject* target, const char* what, F&& deliver) {
    if (!target) return;
    const Handle<GameObject> keep(target);
    for (UIEventHandler* h : target->GetComponents<UIEventHandler>()) {
        if (!keep || h->IsDestroyed() || !h->isActiveAndEnabled()) continue;
        Application::Guard(what, [&] { deliver(h); });
    }
}

// The depth an object is hit at: its own widget's, else the highest of the widgets below it.
int HitDepth(const GameObject* go) {
    if (const UIWidget* w = go->GetComponent<UIWidget>(); w && w->isActiveAndEnabled()) return w->depth();
    // An object with no enabled widget keeps INT_MIN and so loses to any other hit in the same
    // panel depth.
    int best = INT_MIN;
    for (const UIWidget* w : go->GetComponentsInChildren<UIWidget>()) {
        if (w->enabled()) best = std::max(best, w->depth());
    }
    return best;
}

// Depth ranges are left out of the comparison: a depth change that leaves the order, materials and
// queues alike does not count as a rebuild.
bool SameCalls(const std::vector<UIDrawCall>& a, const std::vector<UIDrawCall>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].renderQueue != b[i].renderQueue || a[i].material != b[i].material || a[i].widgets != b[i].widgets) return false;
    }
    return true;
}

const UIFont& BuiltInFont() {
    // Built on first use and kept until exit, so the returned reference stays valid.
    static const UIFont font = [] {
        UIFont f;
        f.name = "builtin";
        return f;
    }();
    return font;
}

}  // namespace

UISystem::UISystem() = default;
// Defined here, where UIFont and UIAtlas are complete types, as the unique_ptrs holding them need
// for deletion.
UISystem::~UISystem() = default;

void UISystem::Register(UIBehaviour* b) {
    // Grows with each registration; Raycast uses it as the last tie-break, so the later component
    // wins.
    b->sequence = nextSequence++;
    // Remembering its index lets a component be taken out later without a search.
    b->slot = members.size();
    members.push_back(b);
    b->stepSlot = stepped.size();
    stepped.push_back(b);
    unclassified.push_back(b);
    MarkChanged();
}

void UISystem::Unregister(UIBehaviour* b) {
    if (b->slot < members.size() && members[b->slot] == b) {
        members[b->slot] = nullptr;
        membersHaveHoles = true;
    }
    // LateTick drops idle components from this list without resetting their stepSlot, so the place
    // may now belong to another one; hence the comparison.
    if (b->stepSlot < stepped.size() && stepped[b->stepSlot] == b) stepped[b->stepSlot] = nullptr;
    if (!b->classified) {
        // A pointer left here would be dereferenced by the next Classify after the component is
        // gone.
        unclassified.erase(std::remove(unclassified.begin(), unclassified.end(), b), unclassified.end());
    }
    for (int k = 0; k < UIBehaviour::kKinds; ++k) {
        auto& list = byKind[static_cast<size_t>(k)];
        const size_t at = b->kindSlot[static_cast<size_t>(k)];
        if ((b->kinds & (1u << k)) && at < list.size() && list[at] == b) list[at] = nullptr;
    }
    MarkChanged();
}

// A component's own type is known only once its constructors have all run, so kinds are found at
// the first use after it joined.
void UISystem::Classify() const {
    static_assert(UIBehaviour::kKinds == std::tuple_size_v<decltype(byKind)>, "one list per kind");
    if (unclassified.empty()) return;
    std::vector<UIBehaviour*> batch;
    batch.swap(unclassified);
    for (UIBehaviour* b : batch) {
        // The casts run once per concrete type; later components of that type reuse the stored
        // bits.
        auto [known, added] = kindsByType.try_emplace(std::type_index(typeid(*b)));
        if (added) {
            // The order must match the Kind values: position k becomes bit k and selects list k.
            // The assertion above checks only the number of kinds.
            const bool is[UIBehaviour::kKinds] = {
                dynamic_cast<UIWidget*>(b) != nullptr,      dynamic_cast<UIPanel*>(b) != nullptr,
                dynamic_cast<UIRoot*>(b) != nullptr,        dynamic_cast<UIRectListener*>(b) != nullptr,
                dynamic_cast<UIToggle*>(b) != nullptr,      dynamic_cast<UIBoxCollider*>(b) != nullptr,
                dynamic_cast<UIEventHandler*>(b) != nullptr,
            };
            for (int k = 0; k < UIBehaviour::kKinds; ++k) {
                if (is[k]) known->second.kinds |= static_cast<uint8_t>(1u << k);
            }
        }
        const uint8_t kinds = known->second.kinds;
        // Points at a flag shared by all components of the type, so setting it once lets LateTick
        // drop every one of them. This relies on the map keeping its entries in place.
        b->passIdle = &known->second.passIdle;
        for (int k = 0; k < UIBehaviour::kKinds; ++k) {
            if ((kinds & (1u << k)) == 0) continue;
            auto& list = byKind[static_cast<size_t>(k)];
            b->kinds |= static_cast<uint8_t>(1u << k);
            // A component of several kinds stands in several lists, so it keeps one index for
            // each.
            b->kindSlot[static_cast<size_t>(k)] = list.size();
            list.push_back(b);
        }
        b->classified = true;
    }
}

// Closes the gaps and renumbers the slots: [A, null, B] becomes [A, B], with B's slot going from 2
// to 1. It must not run inside a loop over these lists, as it shifts their entries. The step list
// is compacted separately in LateTick.
void UISystem::Compact() {
    Classify();
    if (!membersHaveHoles) return;
    members.erase(std::remove(members.begin(), members.end(), nullptr), members.end());
    for (size_t i = 0; i < members.size(); ++i) members[i]->slot = i;
    for (size_t k = 0; k < byKind.size(); ++k) {
        auto& list = byKind[k];
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        for (size_t i = 0; i < list.size(); ++i) list[i]->kindSlot[k] = i;
    }
    membersHaveHoles = false;
}

// A type not named here maps to the handler list, so a new kind needs its own branch.
template <typename T>
constexpr UISystem::Kind UISystem::KindOf() {
    if constexpr (std::is_same_v<T, UIWidget>) return kWidget;
    else if constexpr (std::is_same_v<T, UIPanel>) return kPanel;
    else if constexpr (std::is_same_v<T, UIRoot>) return kRoot;
    else if constexpr (std::is_same_v<T, UIRectListener>) return kRectListener;
    else if constexpr (std::is_same_v<T, UIToggle>) return kToggle;
    else if constexpr (std::is_same_v<T, UIBoxCollider>) return kCollider;
    else return kHandler;
}

// Returns a copy without gaps or destroyed entries, so callers may run callbacks that add or
// remove components while they loop. Disabled components are included; callers filter them.
template <typename T>
std::vector<T*> UISystem::Members() const {
    static_assert(std::is_base_of_v<UIBehaviour, T>);
    Classify();
    std::vector<T*> out;
    for (UIBehaviour* b : byKind[KindOf<T>()]) {
        if (b && !b->IsDestroyed()) out.push_back(static_cast<T*>(b));
    }
    return out;
}

// Screen and canvas ----------------------------------------------------------------------------

int UISystem::screenWidth() const { return std::max(Screen::width(), 1); }

// At least 1, like the width, because the canvas and pointer conversions divide by it.
int UISystem::screenHeight() const { return std::max(Screen::height(), 1); }

// For a 1920x1080 design, a 2000x1000 screen (aspect 2) gives 2160x1080, and a 1024x768 screen
// gives 1920x1440. The result has the screen's aspect, so one factor converts both axes.
Vector2 UISystem::FitCanvas(int screenWidth, int screenHeight, int designWidth, int designHeight) {
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    const float design = static_cast<float>(designWidth) / static_cast<float>(designHeight);
    if (aspect >= design) return {static_cast<float>(designHeight) * aspect, static_cast<float>(designHeight)};
    return {static_cast<float>(designWidth), static_cast<float>(designWidth) / aspect};
}

// With several active roots, the one registered first is used.
UIRoot* UISystem::root() const {
    Classify();
    for (UIBehaviour* r : byKind[kRoot]) {
        if (r && !r->IsDestroyed() && r->isActiveAndEnabled()) return static_cast<UIRoot*>(r);
    }
    return nullptr;
}

Vector2 UISystem::canvasSize() const {
    const UIRoot* r = root();
    return FitCanvas(screenWidth(), screenHeight(), r ? r->manualWidth : 1920, r ? r->manualHeight : 1080);
}

// Canvas coordinates have their origin at the screen's centre. On a 2000x1000 screen with a canvas
// 1080 high, f is 1.08 and pixel (2000, 1000) becomes (1080, 540), before the root's transform is
// applied.
Vector3 UISystem::ScreenToWorld(Vector2 pixel) const {
    const float f = canvasSize().y / static_cast<float>(screenHeight());
    const Vector3 canvas{(pixel.x - static_cast<float>(screenWidth()) * 0.5f) * f, (pixel.y - static_cast<float>(screenHeight()) * 0.5f) * f, 0};
    const UIRoot* r = root();
    return r ? r->transform().TransformPoint(canvas) : canvas;
}

// The inverse of ScreenToWorld, with the steps in reverse order; the two must change together.
Vector2 UISystem::WorldToScreen(Vector3 world) const {
    const UIRoot* r = root();
    const Vector3 canvas = r ? r->transform().InverseTransformPoint(world) : world;
    const float f = static_cast<float>(screenHeight()) / canvasSize().y;
    return {canvas.x * f + static_cast<float>(screenWidth()) * 0.5f, canvas.y * f + static_cast<float>(screenHeight()) * 0.5f};
}

// Content data ---------------------------------------------------------------------------------

void UISystem::LoadContent() {
    // Set before the early return, so loading is tried once even when there is no current
    // application.
    contentLoaded = true;
    Application* app = Application::Current();
    if (!app) return;
    const Content& content = app->content();
    for (const std::string& name : content.Names(Content::kFonts)) {
        const nlohmann::json* entry = content.Find(Content::kFonts, name);
        std::string error;
        if (auto f = UIFont::FromJson(name, *entry, &error)) {
            fonts[name] = std::make_unique<UIFont>(std::move(*f));
            // If several fonts are marked as default, the last one read wins.
            if (entry->value("default", false)) defaultFont = name;
        } else {
            Log::Error("fonts \"{}\": {}; the font is left out", name, error);
        }
    }
    for (const std::string& name : content.Names(Content::kAtlases)) {
        std::string error;
        if (auto a = UIAtlas::FromJson(name, *content.Find(Content::kAtlases, name), &error)) {
            atlases[name] = std::make_unique<UIAtlas>(std::move(*a));
        } else {
            Log::Error("atlases \"{}\": {}; the atlas is left out", name, error);
        }
    }
    MarkChanged();
}

void UISystem::AddFont(const UIFont& font) {
    // Loading first lets the added font replace a content font of the same name; a later load
    // would overwrite it instead.
    if (!contentLoaded) LoadContent();
    // Replacing a font deletes the old one, so pointers that FindFont returned for this name must
    // not be kept across this call.
    fonts[font.name] = std::make_unique<UIFont>(font);
    MarkChanged();
}

void UISystem::AddAtlas(const UIAtlas& atlas) {
    // As with fonts, content goes in first so that the added atlas has the last word.
    if (!contentLoaded) LoadContent();
    atlases[atlas.name] = std::make_unique<UIAtlas>(atlas);
    MarkChanged();
}

const UIFont* UISystem::FindFont(std::string_view name) {
    if (!contentLoaded) LoadContent();
    const auto it = fonts.find(name);
    return it == fonts.end() ? nullptr : it->second.get();
}

// Tries the named font, then the default, then the first one loaded, then the built-in font, so it
// returns a usable reference even with no content.
const UIFont& UISystem::FontOrDefault(std::string_view name) {
    if (const UIFont* f = FindFont(name)) return *f;
    // Each unknown name is reported once, and an empty name takes the default without a warning.
    if (!name.empty() && std::find(warnedFonts.begin(), warnedFonts.end(), name) == warnedFonts.end()) {
        warnedFonts.emplace_back(name);
        Log::Warning("font '{}' is not in the content data; the default font measures its labels", name);
    }
    if (const UIFont* f = FindFont(defaultFont)) return *f;
    if (!fonts.empty()) return *fonts.begin()->second;
    return BuiltInFont();
}

const UIAtlas* UISystem::FindAtlas(std::string_view name) {
    if (!contentLoaded) LoadContent();
    const auto it = atlases.find(name);
    return it == atlases.end() ? nullptr : it->second.get();
}

// Pointer --------------------------------------------------------------------------------------

GameObject* UISystem::Raycast(Vector2 screenPixel) const {
    const Vector3 world = ScreenToWorld(screenPixel);
    GameObject* best = nullptr;
    // Keys compare panel depth first, then widget depth, then registration order: a widget at
    // depth 0 in a panel at depth 2 beats one at depth 50 in a panel at depth 1.
    std::tuple<int, int, uint64_t> bestKey{INT_MIN, INT_MIN, 0};
    Classify();
    std::vector<UIBehaviour*> candidates = byKind[kCollider];
    candidates.insert(candidates.end(), byKind[kHandler].begin(), byKind[kHandler].end());
    for (UIBehaviour* b : candidates) {
        if (!b || b->IsDestroyed() || !b->isActiveAndEnabled()) continue;
        GameObject* go = b->gameObject();
        bool inside = false;
        if (b->kinds & (1u << kCollider)) {
            inside = static_cast<const UIBoxCollider*>(b)->ContainsWorld(world);
        } else {
            if (go->GetComponent<UIBoxCollider>()) continue;  // the hit area decides, enabled or not
            const UIWidget* w = go->GetComponent<UIWidget>();
            inside = w && w->isActiveAndEnabled() && w->ContainsWorld(world);
        }
        if (!inside) continue;
        bool refused = false;
        for (const UIEventHandler* h : go->GetComponents<UIEventHandler>()) {
            // One active handler that is not interactable rules out the whole object, and the
            // pointer goes to whatever lies beneath it.
            if (h->isActiveAndEnabled() && !h->interactable()) refused = true;
        }
        if (refused) continue;
        bool clipped = false;
        const UIPanel* panel = go->GetComponentInParent<UIPanel>();
        // The point must be visible in every active panel up the chain, as an outer panel can clip
        // what an inner one shows.
        for (const UIPanel* p = panel; p; p = p->parentPanel()) {
            if (p->isActiveAndEnabled() && !p->IsVisible(world)) clipped = true;
        }
        if (clipped) continue;
        // An object outside any panel competes as if its panel had depth 0.
        const std::tuple<int, int, uint64_t> key{panel ? panel->depth() : 0, HitDepth(go), b->sequence};
        if (!best || key > bestKey) {
            best = go;
            bestKey = key;
        }
    }
    return best;
}

GameObject* UISystem::pressedObject() const { return pressed.Get(); }

GameObject* UISystem::selectedObject() const { return selected.Get(); }

void UISystem::SetSelection(GameObject* object) {
    GameObject* old = selected.Get();
    if (old == object) return;
    // Stored before the events go out, so handlers asking for the selection already get the new
    // object. The old object is told first.
    selected = object;
    Send(old, "OnSelect", [](UIEventHandler* h) { h->OnSelect(false); });
    Send(object, "OnSelect", [](UIEventHandler* h) { h->OnSelect(true); });
}

void UISystem::ProcessInput() {
    Compact();
    const Vector2 pixel = Input::pointerPosition();
    const Vector3 world = ScreenToWorld(pixel);
    const float pointsPerPixel = canvasSize().y / static_cast<float>(screenHeight());
    if (Input::GetPointerDown()) {
        lastTouch = pressWorld = lastDragWorld = world;
        pressTime = Time::unscaledTime();
        dragging = holdSent = false;
        GameObject* hit = Raycast(pixel);
        // Held through a handle: if the object is destroyed while pressed, it reads as null and
        // the remaining events of this press are dropped.
        pressed = hit;
        SetSelection(hit);
        Send(hit, "OnPress", [](UIEventHandler* h) { h->OnPress(true); });
    } else if (Input::GetPointer()) {
        if (GameObject* p = pressed.Get()) {
            lastTouch = world;
            const Vector2 fromPress = WorldToScreen(world) - WorldToScreen(pressWorld);
            // The distance is compared in canvas points, so the threshold feels alike on all
            // resolutions: 6 pixels on a 540 pixel high screen with a canvas 1080 high count as
            // 12.
            if (!dragging && fromPress.Magnitude() * pointsPerPixel > dragThreshold) {
                dragging = true;
                Send(p, "OnDragStart", [](UIEventHandler* h) { h->OnDragStart(); });
            }
            const Vector2 delta = Vector2(world) - Vector2(lastDragWorld);
            // Updated even before the drag starts, so the first OnDrag carries only the latest
            // movement and not the whole way from the press.
            lastDragWorld = world;
            // Tested again because an OnDragStart handler may have destroyed the object.
            if (dragging && delta.SqrMagnitude() > 0 && pressed) {
                Send(pressed.Get(), "OnDrag", [delta](UIEventHandler* h) { h->OnDrag(delta); });
            }
            // A hold is sent at most once per press and not once a drag has begun, though a drag
            // may still follow a hold.
            if (!dragging && !holdSent && pressed && Time::unscaledTime() - pressTime >= holdSeconds) {
                holdSent = true;
                Send(pressed.Get(), "OnHold", [](UIEventHandler* h) { h->OnHold(); });
            }
        }
    }
    // Not an else branch, so a press and release within one frame are both handled.
    if (Input::GetPointerUp()) {
        GameObject* p = pressed.Get();
        // Cleared before the events go out, so pressedObject is already null for their handlers.
        pressed.Reset();
        const bool wasDragging = dragging;
        dragging = false;
        if (p) {
            if (wasDragging) Send(p, "OnDragEnd", [](UIEventHandler* h) { h->OnDragEnd(); });
            const Handle<GameObject> keep(p);
            Send(p, "OnPress", [](UIEventHandler* h) { h->OnPress(false); });
            // A click needs a release without a drag, an object that survived OnPress(false), and
            // a pointer still hitting that same object.
            if (!wasDragging && keep && Raycast(pixel) == p) Send(p, "OnClick", [](UIEventHandler* h) { h->OnClick(); });
        }
    }
}

// The UI pass ----------------------------------------------------------------------------------

void UISystem::LateTick() {
    Compact();
    const auto idle = [](const UIBehaviour* b) { return b == nullptr || (b->passIdle != nullptr && *b->passIdle); };
    // Components of idle types leave the list for good, so they cost nothing in later frames.
    stepped.erase(std::remove_if(stepped.begin(), stepped.end(), idle), stepped.end());
    for (size_t i = 0; i < stepped.size(); ++i) stepped[i]->stepSlot = i;
    const size_t n = stepped.size();  // components made during the pass wait for the next one
    for (size_t i = 0; i < n && i < stepped.size(); ++i) {
        UIBehaviour* b = stepped[i];
        if (idle(b)) continue;  // gone, or its type was found to have nothing to do here
        if (!b->IsDestroyed() && b->isActiveAndEnabled()) Application::Guard("UI update", [b] { b->UIUpdate(); });
    }
    // Size changes are reported after the updates that cause them, and panels are built last, so
    // changes from both steps reach this frame's draw calls.
    NotifyRectChanges();
    RebuildPanels();
}

void UISystem::NotifyRectChanges() {
    for (UIRectListener* l : Members<UIRectListener>()) {
        if (l->IsDestroyed() || !l->isActiveAndEnabled()) continue;
        const UIWidget* w = l->gameObject()->GetComponent<UIWidget>();
        // A listener without a widget follows the canvas, and so hears of screen size changes.
        const Vector2 size = w ? w->localSize() : canvasSize();
        if (size == l->lastSize) continue;
        // Stored before the callback, so a callback that resizes its own widget is notified again
        // in the next pass.
        l->lastSize = size;
        Application::Guard("OnRectChange", [l] { l->OnRectChange(); });
    }
}

void UISystem::RebuildPanels() {
    if (builtCount == changeCount) return;
    // Recorded before the rebuild, so a change made by an onRebuild handler leads to another build
    // in the next pass.
    builtCount = changeCount;
    std::vector<UIPanel*> panels;
    for (UIPanel* p : Members<UIPanel>()) {
        if (p->isActiveAndEnabled()) {
            panels.push_back(p);
        } else if (!p->calls.empty()) {
            // A panel that is not active loses its calls without onRebuild being run.
            p->calls.clear();
        }
    }
    // The stable sort keeps panels of equal depth in registration order; the widget sort below
    // does the same.
    std::stable_sort(panels.begin(), panels.end(), [](const UIPanel* a, const UIPanel* b) { return a->depth() < b->depth(); });
    // A widget belongs to the nearest panel above it (its own object's included).
    std::unordered_map<const GameObject*, const UIPanel*> panelOf;
    // Inactive panels are included on purpose of the lookup: a widget under one is assigned to it
    // and goes undrawn, rather than passing to a panel further up.
    for (const UIPanel* p : Members<UIPanel>()) panelOf.emplace(p->gameObject(), p);
    std::map<const UIPanel*, std::vector<UIWidget*>> byPanel;
    for (UIWidget* w : Members<UIWidget>()) {
        if (!w->isActiveAndEnabled()) continue;
        for (const Transform* t = &w->transform(); t; t = t->parent()) {
            if (const auto it = panelOf.find(t->gameObject()); it != panelOf.end()) {
                byPanel[it->second].push_back(w);
                break;
            }
        }
    }
    std::vector<UIPanel*> changed;
    int queue = 3000;
    for (UIPanel* p : panels) {
        auto& widgets = byPanel[p];
        std::stable_sort(widgets.begin(), widgets.end(), [](const UIWidget* a, const UIWidget* b) { return a->depth() < b->depth(); });
        std::vector<UIDrawCall> calls;
        for (const UIWidget* w : widgets) {
            std::string material = w->materialKey();
            // Only neighbours in depth order share a call: materials A, A, B, A make three calls,
            // as merging the last A would change the drawing order.
            if (calls.empty() || calls.back().material != material) {
                calls.push_back({0, w->depth(), w->depth(), std::move(material), {}});
            }
            calls.back().depthEnd = w->depth();
            calls.back().widgets.push_back(w);
        }
        // If the first automatic panel has three calls, they take 3000 to 3002 and the next one
        // starts at 3003. An Explicit panel gives all its calls one number and leaves the counter
        // alone; any other mode starts at its own number and moves the counter behind its calls.
        const int start = p->renderQueue == UIPanel::RenderQueue::Automatic ? queue : p->startingRenderQueue;
        for (size_t i = 0; i < calls.size(); ++i) {
            calls[i].renderQueue = p->renderQueue == UIPanel::RenderQueue::Explicit ? start : start + static_cast<int>(i);
        }
        if (p->renderQueue != UIPanel::RenderQueue::Explicit) queue = start + static_cast<int>(calls.size());
        if (!SameCalls(p->calls, calls)) changed.push_back(p);
        p->calls = std::move(calls);
    }
    // Handlers run after all panels have their new calls, so they see a consistent result. One may
    // destroy another panel, hence the check.
    for (UIPanel* p : changed) {
        if (!p->IsDestroyed()) p->onRebuild.Execute();
    }
}

// Queries --------------------------------------------------------------------------------------

UIToggle* UISystem::GetActiveToggle(int group) const {
    // Toggles come in registration order, so if several in the group are on, the first registered
    // is returned.
    for (UIToggle* t : Toggles(group)) {
        if (t->value()) return t;
    }
    return nullptr;
}

std::vector<UIToggle*> UISystem::Toggles(int group) const {
    std::vector<UIToggle*> out;
    for (UIToggle* t : Members<UIToggle>()) {
        if (t->group == group && t->isActiveAndEnabled()) out.push_back(t);
    }
    return out;
}

namespace {

// Writes one line per active object that has something to describe, such as: Menu/Icon [sprite]
// "star". An object with no description gets no line, but its children are still visited with its
// name in their path.
void DumpObject(const GameObject* go, const std::string& path, std::string& out) {
    if (!go->activeInHierarchy()) return;
    std::string line;
    for (const auto& c : go->Components()) {
        if (c->IsDestroyed() || !c->enabled()) continue;
        std::string d;
        if (const auto* b = dynamic_cast<const UIBehaviour*>(c.get())) d = b->Describe();
        else if (const auto* t = dynamic_cast<const TextMesh*>(c.get())) d = t->Describe();
        if (d.empty()) continue;
        line += ' ';
        line += d;
    }
    if (!line.empty()) out += path + line + '\n';
    for (const Transform* child : go->transform().Children()) {
        DumpObject(child->gameObject(), path + '/' + child->gameObject()->name, out);
    }
}

}  // namespace

std::string UISystem::DumpTree(const GameObject* screen) const {
    std::string out;
    // A null screen gives an empty string.
    if (screen) DumpObject(screen, screen->name, out);
    return out;
}

}  // namespace engine
