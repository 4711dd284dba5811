// Every physics message of a busy run on the sample "Game" scene folded into one number, so that a
// change in how the engine keeps the physics world in step with the transforms shows at once.
#include "SampleStageFixture.h"

#include "app/AutoPlay.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/GameSceneManager.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

class Digest {
public:
    void Add(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            value ^= (v >> (8 * i)) & 0xff;
            value *= 1099511628211ull;
        }
        ++count;
    }
    void Add(float f) { Add(static_cast<uint64_t>(std::bit_cast<uint32_t>(f))); }
    void Add(engine::Vector2 v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(const std::string& s) {
        for (const char c : s) Add(static_cast<uint64_t>(static_cast<unsigned char>(c)));
    }
    void Add(const engine::Collider2D* c) { Add(c != nullptr ? c->gameObject()->name : std::string("-")); }

    uint64_t value = 14695981039346656037ull;
    int64_t count = 0;
};

// The contacts and triggers an object with colliders receives, in the order they come.
class MessageTap : public engine::Component {
public:
    Digest* digest = nullptr;

    void OnCollisionEnter2D(const engine::Collision2D& c) override { Contact(1, c); }
    void OnCollisionStay2D(const engine::Collision2D& c) override { Contact(2, c); }
    void OnCollisionExit2D(const engine::Collision2D& c) override { Contact(3, c); }
    void OnTriggerEnter2D(engine::Collider2D* other) override { Trigger(4, other); }
    void OnTriggerStay2D(engine::Collider2D* other) override { Trigger(5, other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { Trigger(6, other); }

private:
    void Contact(uint64_t kind, const engine::Collision2D& c) {
        digest->Add(kind);
        digest->Add(name());
        digest->Add(c.collider);
        digest->Add(c.otherCollider);
        for (const engine::ContactPoint2D& p : c.contacts()) {
            digest->Add(p.point);
            digest->Add(p.normal);
            digest->Add(p.separation);
        }
    }
    void Trigger(uint64_t kind, const engine::Collider2D* other) {
        digest->Add(kind);
        digest->Add(name());
        digest->Add(other);
    }
};

// Each fixed step, before the world steps: where every body stands, a ray and an overlap around the
// character, and a tap on every object that has come to hold a collider.
class StepTap : public engine::Component {
public:
    Digest* digest = nullptr;
    const CharacterObject* character = nullptr;

    void FixedUpdate() override {
        digest->Add(static_cast<uint64_t>(++steps));
        for (engine::GameObject* root : engine::Application::Current()->roots()) Walk(root);
        if (character == nullptr || !character->gameObject()->activeInHierarchy()) return;
        const engine::Vector3 at = character->transform().position();
        const engine::RaycastHit2D ground = engine::Physics2D::Raycast({at.x, at.y + 0.5f}, {0, -1}, 6);
        digest->Add(ground.collider);
        digest->Add(ground.point);
        digest->Add(ground.distance);
        for (const engine::Collider2D* c : engine::Physics2D::OverlapCircleAll({at.x + 2, at.y + 1}, 2)) digest->Add(c);
    }

    int64_t steps = 0;

private:
    void Walk(engine::GameObject* object) {
        if (!object->activeInHierarchy()) return;
        if (const auto* body = object->GetComponent<engine::Rigidbody2D>()) {
            digest->Add(object->name);
            digest->Add(body->position());
            digest->Add(body->velocity());
        }
        if (object->GetComponent<engine::Collider2D>() != nullptr && object->GetComponent<MessageTap>() == nullptr) {
            object->AddComponent<MessageTap>()->digest = digest;
        }
        for (engine::Transform* child : object->transform().Children()) Walk(child->gameObject());
    }
};

class PhysicsDigest : public runtest::SampleStage {
protected:
    // The taps write into the digests until the engine is gone.
    ~PhysicsDigest() override {
        player.reset();
        app.reset();
    }

    // Chapter stage 2 on seed 7, played by the driver's player for some game seconds.
    void Play(Digest& digest, double seconds) {
        engine::Random::Global().Seed(7);
        SampleStage::Play(2);
        run->grantItems = [](std::vector<ConfirmPurchaseData>, std::function<void()> done) { done(); };
        player = std::make_unique<AutoPlay>();
        player->Start();
        auto* tap = engine::GameObject::Create("PhysicsDigest")->AddComponent<StepTap>();
        tap->digest = &digest;
        tap->character = run->playerObj;
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end && GameManager::instance != nullptr) app->RunFrames(1);
        EXPECT_GT(tap->steps, 0);
    }

    std::unique_ptr<AutoPlay> player;
    Digest digest;
};

TEST_F(PhysicsDigest, ABusyRunSendsThePhysicsMessagesItAlwaysSent) {
    Play(digest, 20);
    // What the engine sends today, the sample enemies dying to the character's swings and its own
    // swing boxes, their drops meeting nothing (a flying drop tests itself against the character's
    // body), the jump items that throw the character up (the dash item's and wind field's boxes
    // resting while no boost runs), the driver's skill taps, the pushed enemies standing on their
    // feet, the bonus boxes crossing, the falling leaves, the maps' triggers meeting only the
    // character's body and the first-appearance sensor in play (its top edge meeting what falls
    // into the screen; the screen's target area rests until it is looked into) passing the
    // character and the enemies' feet, ground sensors and hit boxes, those hit boxes meeting only
    // the character and its decoys, the character's own sensors and hit boxes passing the enemies'
    // feet, the sensors also the enemies' ground sensors and the screen's watchers, and the hit
    // boxes the character's body, with Box2D's frame following the stage's scroll and pooled
    // enemies coming back on the bodies and fixtures they left with: a change to how it keeps the
    // physics world in step with the transforms must send the same.
    // Triggers weigh nothing, so the bodies' centres of mass sit in their solid shapes. A trap's
    // raised ends are ground, against which the run stops. The stands and stings carry no sight,
    // which they never read. The ordinary kinds' body-contact boxes are their bodies' boxes, so
    // their own messages are gone; with fewer proxies Box2D meets some solid pairs the other way
    // round and works their points out from the other shape. Thrown drops meet nothing while they
    // fall, nor while they fly, and a flying drop's body rests out of the world. With the
    // character's sensors and hit boxes out of Box2D's tree, some feet meet blocks the other way
    // round: a point's normal and separation, and once an enemy's height on a block, differ in the
    // last bit. The enemies' ground sensors stay out of Box2D's tree too: with fewer proxies still,
    // Box2D meets some feet and blocks the other way round and works their points out from the
    // other shape, and a standing enemy's height and another's fall differ in the last bit. With
    // the enemies' range sensors and hit boxes out of it as well, more feet meet blocks and ramps
    // the other way round, and that enemy's height is back to its last bit. A dash or a skill that
    // switches all attacks off switches the weapon's own boxes off too. The driver jumps at the
    // flying enemies ahead, and presses the skill whenever its button glows and no jump is in sight.
    // The run's player is the sample's own class with the weapon's scheme. A guard holds its clip
    // while the automatic attack's swings wait, and the driver holds it too, making none while a
    // jump is due.
    EXPECT_EQ(digest.count, 1196806);
    EXPECT_EQ(digest.value, 17411788200850717924ull);
}

}  // namespace
