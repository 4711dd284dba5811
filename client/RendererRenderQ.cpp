/*
 * Collects the renderers below its object and writes one render queue into their materials. Awake
 * applies the fixed queue and subscribes to the panel's rebuilds, after which the callback
 * replaces it with the widget's queue plus the offset.
 */
#include "client/RendererRenderQ.h"

#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

void RendererRenderQ::Awake() {
    Gather(true);
    SetupStaticRenderQ();
    if (engine::UIPanel* panel = m_RenderQPanel.Get()) {
        panel->onRebuild.Add(engine::Action::Of(this, &RendererRenderQ::RenderQCallback));
    }
}

void RendererRenderQ::Update() {
    if (m_aRenderers.empty()) Gather(false);
    // With both panel and widget present, the queue set by the callback is left standing;
    // otherwise the fixed one is applied again each frame.
    if (!m_RenderQPanel || !m_RenderQWidget) SetupStaticRenderQ();
}

void RendererRenderQ::OnDestroy() {
    if (engine::UIPanel* panel = m_RenderQPanel.Get()) {
        panel->onRebuild.Remove(engine::Action::Of(this, &RendererRenderQ::RenderQCallback));
    }
}

void RendererRenderQ::Gather(bool includeInactive) {
    m_aRenderers.clear();
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(includeInactive)) {
        m_aRenderers.emplace_back(r);
    }
}

void RendererRenderQ::Apply(int renderQueue) {
    for (const auto& handle : m_aRenderers) {
        if (engine::Renderer* r = handle.Get()) r->material.renderQueue = renderQueue;
    }
    m_CurrentRenderQ = renderQueue;
}

void RendererRenderQ::SetupStaticRenderQ() {
    if (m_StaticRenderQ >= 1) Apply(m_StaticRenderQ);
}

void RendererRenderQ::RenderQCallback() {
    engine::UIPanel* panel = m_RenderQPanel.Get();
    engine::UIWidget* widget = m_RenderQWidget.Get();
    if (panel == nullptr || widget == nullptr) return;
    // A widget drawn at queue 3000 with an offset of 1 gives 3001. Without a draw call for the
    // widget, the last queue stays.
    if (const engine::UIDrawCall* call = panel->FindDrawCall(widget)) Apply(call->renderQueue + m_RenderQAdd);
}
