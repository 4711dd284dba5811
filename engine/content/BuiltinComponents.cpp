/*
 * Fills a component registry with readers that set up components from JSON. Each physics
 * registration gives a class name, a lambda that copies fields from the data into a component, and
 * the list of field names that the lambda reads. Small helpers do the shared work: Optional
 * applies a field only when its key is present, and EnumValue and Points turn texts and lists into
 * engine values. Unknown names and wrong shapes leave the lambdas as exceptions, since nothing
 * here catches them.
 */
#include "engine/content/BuiltinComponents.h"

#include "engine/anim/AnimationContentTypes.h"
#include "engine/audio/AudioContentTypes.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/ContentValues.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/PlatformEffector2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderContentTypes.h"
#include "engine/ui/UIContentTypes.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

#include <stdexcept>
#include <utility>
#include <vector>

// The one place where engine modules' components meet the content data, each type under its class
// name. Physics is registered here with the fields docs/content.md lists; animation, audio and
// render register theirs (docs/content-clips.md).

namespace engine {
namespace {

using json = nlohmann::json;

// Matches the text exactly, upper and lower case included: "vertical" for a capsule's direction
// throws with the message "vertical" is none of "Vertical", "Horizontal". A value that is not a
// text throws from get before any comparison.
template <typename E>
E EnumValue(const json& value, std::initializer_list<std::pair<const char*, E>> names) {
    const std::string text = value.get<std::string>();
    for (const auto& [name, e] : names) {
        if (text == name) return e;
    }
    std::string known;
    for (const auto& [name, e] : names) known += fmt::format("{}\"{}\"", known.empty() ? "" : ", ", name);
    throw std::invalid_argument(fmt::format("\"{}\" is none of {}", text, known));
}

// Keeps the order of the list. An empty list passes and gives no points; anything but a list
// throws, with the value quoted in the message.
std::vector<Vector2> Points(const json& value) {
    if (!value.is_array()) throw std::invalid_argument(fmt::format("expected a list of [x, y]: {}", value.dump()));
    std::vector<Vector2> points;
    for (const json& p : value) points.push_back(ReadVector2(p));
    return points;
}

// T has to be named by the caller, since it appears only inside the body. A key present with null
// is not treated as absent: get throws on it, as it does on a text given for a bool.
template <typename T, typename Set>
void Optional(const json& data, const char* key, Set set) {
    if (const auto it = data.find(key); it != data.end()) set(it->template get<T>());
}

void ColliderFields(Collider2D& c, const json& data) {
    // Set with or without the key, the current offset being passed in as the fallback; the two
    // flags below are touched only when given.
    c.SetOffset(Vector2Field(data, "offset", c.offset()));
    Optional<bool>(data, "isTrigger", [&](bool v) { c.SetTrigger(v); });
    Optional<bool>(data, "usedByEffector", [&](bool v) { c.SetUsedByEffector(v); });
}

// Takes its first list by value, so the shared kColliderFields is extended in a copy: its three
// names plus "size" make four.
std::vector<std::string> With(std::vector<std::string> fields, std::initializer_list<const char*> more) {
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

// Has to name what ColliderFields reads. It is built during static initialisation, so
// RegisterPhysics must not run before that is done.
const std::vector<std::string> kColliderFields = {"offset", "isTrigger", "usedByEffector"};

void RegisterPhysics(ComponentTypes& types) {
    // Each collider reader takes the shared fields first and then its own, and its list is put
    // together the same way; a new field has to go into both.
    types.Register<BoxCollider2D>(
        "BoxCollider2D",
        [](BoxCollider2D& c, const json& data) {
            ColliderFields(c, data);
            c.SetSize(Vector2Field(data, "size", c.size()));
        },
        With(kColliderFields, {"size"}));
    types.Register<CircleCollider2D>(
        "CircleCollider2D",
        [](CircleCollider2D& c, const json& data) {
            ColliderFields(c, data);
            Optional<float>(data, "radius", [&](float v) { c.SetRadius(v); });
        },
        With(kColliderFields, {"radius"}));
    types.Register<CapsuleCollider2D>(
        "CapsuleCollider2D",
        [](CapsuleCollider2D& c, const json& data) {
            ColliderFields(c, data);
            c.SetSize(Vector2Field(data, "size", c.size()));
            if (const auto it = data.find("direction"); it != data.end()) {
                c.SetDirection(EnumValue<CapsuleCollider2D::Direction>(
                    *it, {{"Vertical", CapsuleCollider2D::Direction::Vertical},
                          {"Horizontal", CapsuleCollider2D::Direction::Horizontal}}));
            }
        },
        With(kColliderFields, {"size", "direction"}));
    types.Register<EdgeCollider2D>(
        "EdgeCollider2D",
        [](EdgeCollider2D& c, const json& data) {
            ColliderFields(c, data);
            // A missing key leaves the edge's points alone, while an empty list still calls
            // SetPoints, with no points.
            if (const auto it = data.find("points"); it != data.end()) c.SetPoints(Points(*it));
        },
        With(kColliderFields, {"points"}));
    types.Register<PolygonCollider2D>(
        "PolygonCollider2D",
        [](PolygonCollider2D& c, const json& data) {
            ColliderFields(c, data);
            if (const auto it = data.find("points"); it != data.end()) c.SetPoints(Points(*it));
        },
        With(kColliderFields, {"points"}));
    types.Register<Rigidbody2D>(
        "Rigidbody2D",
        [](Rigidbody2D& b, const json& data) {
            if (const auto it = data.find("bodyType"); it != data.end()) {
                b.SetBodyType(EnumValue<Rigidbody2D::BodyType>(*it, {{"Dynamic", Rigidbody2D::BodyType::Dynamic},
                                                                     {"Kinematic", Rigidbody2D::BodyType::Kinematic},
                                                                     {"Static", Rigidbody2D::BodyType::Static}}));
            }
            Optional<float>(data, "gravityScale", [&](float v) { b.SetGravityScale(v); });
            Optional<float>(data, "mass", [&](float v) { b.SetMass(v); });
            if (const auto it = data.find("constraints"); it != data.end()) {
                auto constraints = Rigidbody2D::Constraints::None;
                // Flags add up from None: ["FreezePositionX", "FreezeRotation"] joins the two, and
                // an empty list passes None on. A lone text such as "FreezeAll" works as well,
                // because iterating a JSON value that is neither list nor object visits the value
                // itself once.
                for (const json& name : *it) {
                    constraints = constraints | EnumValue<Rigidbody2D::Constraints>(
                                                    name, {{"FreezePositionX", Rigidbody2D::Constraints::FreezePositionX},
                                                           {"FreezePositionY", Rigidbody2D::Constraints::FreezePositionY},
                                                           {"FreezePosition", Rigidbody2D::Constraints::FreezePosition},
                                                           {"FreezeRotation", Rigidbody2D::Constraints::FreezeRotation},
                                                           {"FreezeAll", Rigidbody2D::Constraints::FreezeAll}});
                }
                b.SetConstraints(constraints);
            }
            // Comes after the constraints, so with both keys given this call is made last and
            // SetConstraints cannot overwrite it.
            Optional<bool>(data, "freezeRotation", [&](bool v) { b.SetFreezeRotation(v); });
            Optional<bool>(data, "simulated", [&](bool v) { b.SetSimulated(v); });
        },
        {"bodyType", "gravityScale", "mass", "constraints", "freezeRotation", "simulated"});
    types.Register<PlatformEffector2D>(
        "PlatformEffector2D",
        [](PlatformEffector2D& e, const json& data) {
            Optional<bool>(data, "useOneWay", [&](bool v) { e.useOneWay = v; });
            Optional<float>(data, "surfaceArc", [&](float v) { e.surfaceArc = v; });
            Optional<float>(data, "rotationalOffset", [&](float v) { e.rotationalOffset = v; });
        },
        {"useOneWay", "surfaceArc", "rotationalOffset"});
}

}  // namespace

void RegisterBuiltinComponents(ComponentTypes& types) {
    // BoxCollider2D, CircleCollider2D, CapsuleCollider2D, EdgeCollider2D, PolygonCollider2D,
    // Rigidbody2D, PlatformEffector2D.
    RegisterPhysics(types);
    // Animator, FrameAnimation, ParticleSystem, TweenPosition, TweenScale, TweenRotation, TweenAlpha,
    // TweenColor, AudioSource, SpriteRenderer, ParticleSystemRenderer, Camera.
    RegisterAnimationComponents(types);
    // The reader it registers looks up sound names only when it fills an AudioSource, so no sounds
    // have to be loaded at this point.
    RegisterAudioComponents(types);
    RegisterRenderComponents(types);
    // UIRoot, UIPanel, UISprite, UILabel, UIBoxCollider, UIButton, UIEventTrigger, UIToggle,
    // UIProgressBar, UIScrollView, UIDragScrollView, UIReuseGrid, UIReuseCell, UIGrid, UIInput, UIAnchor, TextMesh:
    // fields in docs/content-ui.md.
    RegisterUIComponents(types);
}

}  // namespace engine
