#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

#include <vector>

namespace engine {
class Renderer;
class UIPanel;
class UIWidget;
}  // namespace engine

// Lets particle and mesh effects draw between UI layers: the materials of every renderer below it
// take a fixed render queue, or the queue of the batch that draws a chosen widget plus an offset,
// following that batch whenever the panel rebuilds its batches.
class RendererRenderQ : public engine::Component {
public:
    std::vector<engine::Handle<engine::Renderer>> m_aRenderers;
    // Below 1: none.
    int m_StaticRenderQ = 0;
    engine::Handle<engine::UIPanel> m_RenderQPanel;
    engine::Handle<engine::UIWidget> m_RenderQWidget;
    // Positive draws in front of the widget, negative behind it.
    int m_RenderQAdd = 0;
    int m_CurrentRenderQ = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void SetupStaticRenderQ();
    void RenderQCallback();

private:
    void Gather(bool includeInactive);
    void Apply(int renderQueue);
};
