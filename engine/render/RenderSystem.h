#pragma once
#include "engine/anim/TickList.h"

#include <functional>
#include <vector>

namespace engine {

class Camera;
class Renderer;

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

private:
    struct Hook {
        int id;
        CameraHook fn;
    };
    void RunHooks(const std::vector<Hook>& hooks, Camera& camera);

    TickList<Camera> cameras;
    // The renderers walked each render, in creation order: a switched-off one leaves once its
    // visibility has settled, so what is off costs a render nothing.
    std::vector<Renderer*> renderers;
    std::vector<Hook> preRender, postRender;
    // Kept between frames so that a render allocates nothing once they have grown.
    std::vector<Camera*> order;
    std::vector<Renderer*> drawn;
    std::vector<char> seen;
    int nextHookId = 1;
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    int64_t frames = 0;
};

}  // namespace engine
