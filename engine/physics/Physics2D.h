#pragma once
#include "engine/Math.h"
#include "engine/physics/RaycastHit2D.h"

#include <limits>
#include <vector>

namespace engine {

class Collider2D;
class GameObject;

// Queries and settings of the current application's physics world. Positions and lengths are in
// world units (100 design points make one). Layer masks select objects by GameObject::layer (bit n
// for layer n). Queries see colliders where their transforms are now, and include triggers; a
// collider whose object is on a layer outside the mask is ignored.
class Physics2D {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int AllLayers = ~0;
    static constexpr int DefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);

    // Whether contacts between the two layers are ignored (queries are not affected).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // Triggers on that layer stay out of the broad phase; what they touch is looked up each step.
    static void SetQueriedLayer(int layer, bool queried = true);
    // Whether a trigger pair is kept only when a taker on either side acts on the other's layer
    // (on unless set off); off, any taker keeps it. Read as takers come: set before a scene is made.
    static void SetTriggerLayersDeclared(bool declared);

    // The nearest hit, or an empty one. A collider containing the origin is hit at distance 0.
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                int layerMask = DefaultRaycastLayers);
    // Every collider the ray meets, nearest first, each once.
    static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                                int layerMask = DefaultRaycastLayers);

    // The first collider found (in creation order), or nullptr; the All forms answer every one.
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    // angle in degrees
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 point, Vector2 size, float angle,
                                                  int layerMask = DefaultRaycastLayers);

    // Whether a circle meets the collider where the transforms put it now, by the test the step
    // gives a trigger pair. Unlike the queries above it places nothing: a shape kept out of the
    // world may ask it at any time without changing the coming step. False while the collider is
    // out of the world or its body is not simulated.
    static bool CircleMeets(const Collider2D& collider, Vector2 center, float radius);

    // Places every body and collider where its transform is now (queries do this themselves).
    static void SyncTransforms();
    // The object most colliders ride on, as a stage scrolling under a character held in place
    // (nullptr: none): its moves shift the whole world at once instead of each body below it.
    static void SetScrollRoot(GameObject* root);
};

}  // namespace engine
