/*
 * Shared ground for the physics tests: it builds small scenes, advances the world by hand and
 * records what the colliders report. Messages delivered after a step reach the ContactLog on each
 * listening object, which appends a text line to a journal that tests then count or compare. Logs
 * added through the fixture share one journal, so its lines keep the order of arrival across
 * objects.
 */
#pragma once
#include "tests/engine/EngineFixture.h"

#include "engine/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace physicstest {

using engine::BoxCollider2D;
using engine::CapsuleCollider2D;
using engine::CircleCollider2D;
using engine::Collider2D;
using engine::Collision2D;
using engine::EdgeCollider2D;
using engine::GameObject;
using engine::Physics2D;
using engine::PolygonCollider2D;
using engine::Rigidbody2D;
using engine::Vector2;
using engine::Vector3;

// Writes every physics message its object receives to a journal, as "object:Message:other", and
// keeps the last collision as received.
class ContactLog : public engine::Component {
public:
    explicit ContactLog(std::vector<std::string>* journal_) : journal(journal_) {}

    void OnTriggerEnter2D(Collider2D* other) override { Note("TriggerEnter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Note("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("TriggerExit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override { Keep("CollisionEnter", c); }
    void OnCollisionStay2D(const Collision2D& c) override { Keep("CollisionStay", c); }
    void OnCollisionExit2D(const Collision2D& c) override { Keep("CollisionExit", c); }

    // Borrowed, not owned: it must outlive this component, since exits sent at teardown are
    // written here too.
    std::vector<std::string>* journal;
    // Collision messages of all three kinds append a copy here, triggers none, so front() is the
    // first and back() the latest.
    std::vector<Collision2D> collisions;
    std::function<void(const std::string&, Collider2D*)> onMessage;  // runs after the note

private:
    void Note(const char* what, Collider2D* other) {
        journal->push_back(gameObject()->name + ":" + what + ":" + other->gameObject()->name);
        // Calling an empty std::function throws, hence the test.
        if (onMessage) onMessage(what, other);
    }
    void Keep(const char* what, const Collision2D& c) {
        // Stored before the note, so an onMessage handler already finds this collision at back().
        collisions.push_back(c);
        Note(what, c.collider);
    }
};

class PhysicsTest : public enginetest::EngineTest {
protected:
    engine::PhysicsWorld& world() { return app.physics(); }

    // One physics step with its messages, as the frame runs it.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) {
            world().Step(engine::Time::FixedStepTicks());
            // Delivered inside the loop, so one step's messages are journalled before the next
            // step moves anything.
            world().DeliverCallbacks();
        }
    }

    GameObject* Make(const std::string& name, Vector2 position, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        // Relative to the parent: {2, -1} under an unrotated, unscaled parent at {0, 3} lands at
        // {2, 2} in the world.
        o->transform().SetLocalPosition(position);
        return o;
    }

    BoxCollider2D* Box(GameObject* o, Vector2 size, bool trigger = false) {
        auto* b = o->AddComponent<BoxCollider2D>();
        b->SetSize(size);
        b->SetTrigger(trigger);
        return b;
    }

    Rigidbody2D* Body(GameObject* o, Rigidbody2D::BodyType type, float gravityScale = 1) {
        auto* rb = o->AddComponent<Rigidbody2D>();
        rb->SetBodyType(type);
        rb->SetGravityScale(gravityScale);
        return rb;
    }

    ContactLog* Listen(GameObject* o) { return o->AddComponent<ContactLog>(&j); }

    // Matches whole lines, so "crate:CollisionEnter:ground" leaves out stays and exits; objects
    // sharing a name are counted together.
    int Count(const std::string& line) const { return static_cast<int>(std::count(j.begin(), j.end(), line)); }
};

}  // namespace physicstest
