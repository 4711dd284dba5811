/*
 * Makes six templates from one piece of content, differing only in their picture index.
 * Registration stores a builder under each name. When a template is instantiated, the builder
 * loads the content and Prepare turns its layers into scrolling loops listed on the root.
 */
#include "run/BackgroundTemplates.h"

#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "run/BackgroungLoop.h"

#include <string>

namespace {

constexpr const char* kData = "Background/Stage";
constexpr int kIndexes = 6;

// The far layer drifts, the near one keeps pace with the ground: world units a second.
struct Layer {
    const char* name;
    int depth;
    float speed;
};
constexpr Layer kLayers[] = {{"Layer1", 1, 0.5f}, {"Layer2", 2, 1.5f}, {"Layer3", 3, 3}};
// Three pieces of 24 units each make the strip.
constexpr float kStripLength = 72;

void Prepare(engine::GameObject* root, int index) {
    auto* background = root->AddComponent<BackgroundRoot>();
    for (const Layer& layer : kLayers) {
        engine::Transform* found = root->transform().Find(layer.name);
        // A layer the content lacks is left out, and the others still scroll.
        if (found == nullptr) continue;
        auto* loop = found->gameObject()->AddComponent<BackgroungLoop>();
        loop->bgDepth = layer.depth;
        loop->moveSpeed = layer.speed;
        loop->addNextX = kStripLength;
        for (engine::Transform* piece : found->Children()) {
            loop->loopObjList.push_back(piece->gameObject());
            loop->loopObjSprite.push_back(piece->gameObject()->GetComponent<engine::SpriteRenderer>());
        }
        // This comes after the depth and the sprite list are set, because ChangeAllBg walks that
        // list and picks pictures by depth.
        loop->ChangeAllBg(index);
        background->backgroungLoops.push_back(loop);
    }
}

}  // namespace

void RegisterBackgroundTemplates(engine::Templates& templates) {
    for (int index = 0; index < kIndexes; ++index) {
        const std::string name = "Background/" + std::to_string(index);
        if (templates.Contains(name)) continue;
        // The index is captured by value, as the loop variable is gone when the builder runs.
        templates.Register(name, [&templates, index](engine::GameObject* parent) {
            return templates.InstantiateData(kData, parent, [index](engine::GameObject* root) { Prepare(root, index); });
        });
    }
}
