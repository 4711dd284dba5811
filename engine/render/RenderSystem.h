#pragma once
#include "engine/Math.h"
#include "engine/anim/TickList.h"
#include "engine/render/Renderer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;

// A sprite's size in world units as the atlas content gives it (zero for one no atlas lists), looked
// up once for every atlas and sprite name pair that renderers draw: the renderers of a picture
// share it.
struct SpriteSize {
    std::string atlas, sprite;
    Vector2 size;
    int contentDocuments = 0;  // the documents the content held when it was looked up
};

// Renders without drawing, once a frame after the UI has settled: each enabled camera in depth
// order runs the before-render hooks, takes note of the renderers it sees, then runs the
// after-render hooks. Visibility changes are delivered when every camera has rendered.
class RenderSystem {
public:
    static constexpr int kDefaultWidth = 1920;
    static constexpr int kDefaultHeight = 1080;
    using CameraHook = std::function<void(Camera&)>;

    RenderSystem();
    ~RenderSystem();
    void Render();

    // Hooks run in the order they were added; the answer removes the hook.
    int AddPreRender(CameraHook hook);
    int AddPostRender(CameraHook hook);
    void RemoveHook(int id);

    Camera* MainCamera() const;
    int screenWidth() const { return width; }
    int screenHeight() const { return height; }
    // Sizes below 1 are taken as 1.
    void SetScreenSize(int w, int h);
    int64_t renderedFrames() const { return frames; }

    void Add(Camera* c) { cameras.Add(c); }
    void Remove(Camera* c) { cameras.Remove(c); }
    void Add(Renderer* r);
    void Remove(Renderer* r);
    // A renderer switched on joins the walk again at its place in creation order.
    void Wake(Renderer* r);

    // The entry for a picture, looked up again once the content has taken more documents.
    const SpriteSize& NativeSize(std::string_view atlas, std::string_view sprite);

private:
    struct Hook {
        int id;
        CameraHook fn;
    };
    struct View {
        Rect rect;
        unsigned mask;
    };
    void RunHooks(const std::vector<Hook>& hooks, Camera& camera);
    // Answers the first renderer whose visibility changes (drawn.size() for none): no notice runs
    // before it, so what lies before it is settled here, with whether any of it leaves the walk.
    size_t SeeAtOnce(bool& leaving);
    void SeeCameraByCamera();

    TickList<Camera> cameras;
    // The renderers walked each render, in creation order: a switched-off one leaves once its
    // visibility has settled, so what is off costs a render nothing.
    std::vector<Renderer*> renderers;
    std::vector<Hook> preRender, postRender;
    // Kept between frames so that a render allocates nothing once they have grown.
    std::vector<Camera*> order;
    std::vector<Renderer*> drawn;
    std::vector<char> seen;
    std::vector<RenderPlace> places;
    std::vector<View> views;
    // By atlas and sprite name joined with a NUL; the entries stay in place as others are added.
    std::unordered_map<std::string, SpriteSize> spriteSizes;
    int nextHookId = 1;
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    int64_t frames = 0;
};

}  // namespace engine
