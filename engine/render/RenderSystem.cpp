/*
 * Works out once a frame which renderers the cameras see and tells the components of those whose
 * visibility changed. Render sorts the live cameras, copies the renderer list, and marks what is
 * seen in flags that share the copy's indices. Without hooks one pass tests all views together;
 * with hooks the cameras go one at a time, since a hook can change the scene between them. Notices
 * follow, and renderers that are off and out of view then leave the list until Wake puts them
 * back.
 */
#include "engine/render/RenderSystem.h"

#include "engine/Application.h"
#include "engine/Object.h"
#include "engine/content/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace engine {
namespace {

constexpr float kPointsPerUnit = 100;

// A picture 250 wide and 100 high comes out as 2.5 by 1 units. A missing atlas, sprite or
// dimension, or one of the wrong JSON type, gives the empty size instead of an error.
Vector2 AtlasSize(const Content& content, std::string_view atlas, std::string_view sprite) {
    const nlohmann::json* entry = content.Find(Content::kAtlases, atlas);
    if (!entry || !entry->contains("sprites") || !entry->at("sprites").is_object()) return {};
    const auto& sprites = entry->at("sprites");
    const auto it = sprites.find(sprite);
    if (it == sprites.end() || !it->is_object()) return {};
    const auto w = it->find("width");
    const auto h = it->find("height");
    if (w == it->end() || h == it->end() || !w->is_number() || !h->is_number()) return {};
    return {w->get<float>() / kPointsPerUnit, h->get<float>() / kPointsPerUnit};
}

// Touching edges count as overlap, so a renderer whose bounds are a single point is still seen
// when it lies exactly on the view's border.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x <= b.x + b.width && b.x <= a.x + a.width && a.y <= b.y + b.height && b.y <= a.y + a.height;
}

bool Sees(const Camera& camera, const Renderer& r) {
    const int layer = r.gameObject()->layer;
    // The range test comes first because shifting by a negative count or by 32 and more is
    // undefined. With mask 8, layer 3 is seen: 8 >> 3 leaves bit 0 set.
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(camera.cullingMask) >> layer & 1u) != 0;
}

// Called only from the render, which never runs inside itself: the receivers' list is kept for
// the next notice, so a crowd of numbers and effects coming into view costs no allocations.
void Notify(Renderer* r, bool visible) {
    // The components are listed before any is called, since a receiver may add or destroy
    // components of the same object. Handles let the loop skip those that are gone by their turn.
    static std::vector<Handle<Component>> receivers;
    receivers.clear();
    for (const auto& c : r->gameObject()->Components()) receivers.emplace_back(c.get());
    for (const Handle<Component>& h : receivers) {
        Component* c = h.Get();
        // Asked again for every receiver: once one of them switches the object off, the rest get
        // no notice.
        if (!c || !r->gameObject()->activeInHierarchy()) continue;
        Application::Guard(visible ? "OnBecameVisible" : "OnBecameInvisible", [&] {
            if (visible) {
                c->OnBecameVisible();
            } else {
                c->OnBecameInvisible();
            }
        });
    }
}

}  // namespace

RenderSystem::RenderSystem() = default;
RenderSystem::~RenderSystem() = default;

int RenderSystem::AddPreRender(CameraHook hook) {
    preRender.push_back({nextHookId, std::move(hook)});
    return nextHookId++;
}

int RenderSystem::AddPostRender(CameraHook hook) {
    postRender.push_back({nextHookId, std::move(hook)});
    return nextHookId++;
}

// Both lists draw their ids from one counter, so an id matches at most one hook; an unknown id
// changes nothing.
void RenderSystem::RemoveHook(int id) {
    auto drop = [id](std::vector<Hook>& hooks) {
        hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](const Hook& h) { return h.id == id; }), hooks.end());
    };
    drop(preRender);
    drop(postRender);
}

void RenderSystem::Add(Renderer* r) {
    renderers.push_back(r);
    r->walked = true;
}

void RenderSystem::Remove(Renderer* r) {
    // Already out of the list, so the linear search is spared.
    if (!r->walked) return;
    r->walked = false;
    const auto at = std::find(renderers.begin(), renderers.end(), r);
    if (at != renderers.end()) renderers.erase(at);
}

void RenderSystem::Wake(Renderer* r) {
    if (r->walked) return;
    // The binary search needs the list sorted by creation order. With orders 3, 7 and 9 in it,
    // waking 5 inserts before 7.
    const auto at = std::upper_bound(renderers.begin(), renderers.end(), r->creationOrderNumber(),
                                     [](uint64_t order, const Renderer* other) { return order < other->creationOrderNumber(); });
    renderers.insert(at, r);
    r->walked = true;
}

const SpriteSize& RenderSystem::NativeSize(std::string_view atlas, std::string_view sprite) {
    std::string key;
    key.reserve(atlas.size() + 1 + sprite.size());
    // The NUL keeps pairs apart that would otherwise join alike, such as "ab" with "c" and "a"
    // with "bc".
    key.append(atlas).push_back('\0');
    key.append(sprite);
    auto [it, made] = spriteSizes.try_emplace(std::move(key));
    SpriteSize& entry = it->second;
    if (made) {
        entry.atlas = atlas;
        entry.sprite = sprite;
    }
    const Content& content = Application::Current()->content();
    if (made || entry.contentDocuments != content.documents()) {
        // Refreshed in place, so a sprite renderer that kept the entry's address reads the new
        // size through it.
        entry.size = AtlasSize(content, atlas, sprite);
        entry.contentDocuments = content.documents();
    }
    return entry;
}

void RenderSystem::SetScreenSize(int w, int h) {
    width = std::max(1, w);
    height = std::max(1, h);
}

Camera* RenderSystem::MainCamera() const {
    for (Camera* c : cameras.Items()) {
        if (c && c->isActiveAndEnabled() && c->gameObject()->tag == "MainCamera") return c;
    }
    return nullptr;
}

void RenderSystem::RunHooks(const std::vector<Hook>& hooks, Camera& camera) {
    if (hooks.empty()) return;
    Application::GuardEach("camera render hook", hooks, [&](const Hook& h) { h.fn(camera); });  // a hook may add or remove hooks
}

// Nothing runs between the cameras, so each renderer's bounds are worked out once and held against
// every view that looks at its layer.
size_t RenderSystem::SeeAtOnce(bool& leaving) {
    views.clear();
    // The union of all masks lets a renderer on a layer no camera looks at skip its bounds
    // altogether.
    unsigned seenLayers = 0;
    for (Camera* camera : order) {
        if (camera->IsDestroyed()) continue;
        views.push_back({camera->ViewRect(), static_cast<unsigned>(camera->cullingMask)});
        seenLayers |= views.back().mask;
    }
    const size_t n = drawn.size();
    // With no camera left nothing is seen; starting from 0 makes Render's loop hide every renderer
    // still marked visible.
    if (views.empty()) return 0;
    const View* const first = views.data();
    const View* const end = first + views.size();
    Renderer* const* const walked = drawn.data();
    char* const seenAt = seen.data();
    size_t changed = n;
    for (size_t i = 0; i < n; ++i) {
        const Renderer* r = walked[i];
        if (!r) continue;
        if (!r->isActiveAndEnabled()) {
            // Not seen: one still visible changes; one already out of view leaves.
            if (changed == n && !r->IsDestroyed()) {
                if (r->visible) {
                    changed = i;
                } else {
                    leaving = true;
                }
            }
            continue;
        }
        const int layer = r->gameObject()->layer;
        char now = 0;
        if (layer >= 0 && layer < 32 && (seenLayers >> layer & 1u) != 0) {
            const Rect bounds = r->bounds();
            for (const View* view = first; view != end; ++view) {
                if ((view->mask >> layer & 1u) != 0 && Overlaps(view->rect, bounds)) {
                    seenAt[i] = now = 1;
                    break;
                }
            }
        }
        // Only the first change is recorded, but the flags are filled to the end. If renderers 0
        // and 1 keep their state and 2 changes, the answer is 2, and Render goes on from there
        // with the flags of 2 and later.
        if (changed == n && (now != 0) != r->visible) changed = i;
    }
    return changed;
}

// A camera's hooks may move, switch or destroy anything before the next camera looks.
void RenderSystem::SeeCameraByCamera() {
    if (order.empty()) return;
    // Fresh places have a change count of 0, which never holds, so the first camera to ask for a
    // renderer's bounds has them worked out anew.
    places.assign(drawn.size(), {});
    for (Camera* camera : order) {
        if (camera->IsDestroyed()) continue;
        RunHooks(preRender, *camera);
        if (!camera->IsDestroyed()) {
            // Taken after the before-render hooks, so a camera they moved looks from its new
            // position.
            const Rect view = camera->ViewRect();
            for (size_t i = 0; i < drawn.size(); ++i) {
                const Renderer* r = drawn[i];
                // A renderer an earlier camera saw is not measured again; one sighting is enough.
                if (r && !seen[i] && r->isActiveAndEnabled() && Sees(*camera, *r) && Overlaps(view, r->RenderBounds(places[i]))) {
                    seen[i] = 1;
                }
            }
        }
        RunHooks(postRender, *camera);
    }
}

void RenderSystem::Render() {
    ++frames;
    // Memory of destroyed members goes only at the end of the frame, so these pointers stay
    // readable through the render; destroyed ones are skipped.
    order.clear();
    for (Camera* c : cameras.Items()) {
        if (c && c->isActiveAndEnabled()) order.push_back(c);
    }
    // A stable insertion sort: a scene has a few cameras, and std::stable_sort would allocate.
    for (size_t i = 1; i < order.size(); ++i) {
        // The strict comparison leaves cameras of equal depth in the order they are listed.
        for (size_t j = i; j > 0 && order[j]->depth < order[j - 1]->depth; --j) std::swap(order[j], order[j - 1]);
    }

    // Hooks and notices may add, remove or wake renderers, which shifts the live list. The walk
    // uses this copy, so its indices keep matching the flags, and a renderer added meanwhile waits
    // for the next render.
    drawn.assign(renderers.begin(), renderers.end());
    seen.assign(drawn.size(), 0);
    bool leaving = false;
    size_t from = 0;
    if (preRender.empty() && postRender.empty()) {
        from = SeeAtOnce(leaving);
    } else {
        SeeCameraByCamera();
    }

    // A notice may switch, move or destroy any renderer after its own.
    for (size_t i = from; i < drawn.size(); ++i) {
        Renderer* r = drawn[i];
        if (!r || r->IsDestroyed()) continue;
        const bool now = seen[i] != 0;
        if (now != r->visible) {
            // Set before the notice, so a receiver asking isVisible() gets the new answer.
            r->visible = now;
            Notify(r, now);
        }
        // Tested after the notice, which may itself have switched the renderer on or off.
        if (!r->visible && !r->isActiveAndEnabled()) leaving = true;
    }
    if (leaving) {
        // Switched on again by a visibility notice, a renderer stays.
        const auto off = [](Renderer* r) {
            if (r->visible || r->isActiveAndEnabled()) return false;
            r->walked = false;
            return true;
        };
        // Removal keeps the remaining order, which Wake's search relies on.
        renderers.erase(std::remove_if(renderers.begin(), renderers.end(), off), renderers.end());
    }
}

}  // namespace engine
