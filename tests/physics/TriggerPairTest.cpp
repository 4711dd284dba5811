#include "PhysicsFixture.h"

using namespace physicstest;
using BodyType = Rigidbody2D::BodyType;
using Journal = std::vector<std::string>;

namespace {

// Takes every trigger message and does nothing with them: on an object, it has its trigger pairs
// kept from the start.
class Witness : public engine::Component {
public:
    void OnTriggerEnter2D(Collider2D*) override {}
};

class TriggerPairs : public PhysicsTest {};

// A mover crosses a zone at 0.1 a step: they overlap from step 10 through step 30. Box2D leaves
// out a pair with a trigger while neither object takes trigger messages; a run where the other
// object has a witness from the start keeps the pair all along, and every message the log gets,
// whenever it comes, must be the same in both runs, step for step.
TEST_F(TriggerPairs, MessagesAreTheSameAsWithThePairKeptAllAlong) {
    enum class Mover { Solid, Trigger, ChildTrigger };  // the last on a child "sight" of the body's object
    enum class On { Zone, Mover, Sight };
    struct Case {
        const char* name;
        Mover mover;
        bool zoneTrigger;
        On logOn;
        int addAt;          // the log joins before this step
        int removeAt = -1;  // and leaves before this one
        int readdAt = -1;
        const char* firstLine = nullptr;  // the log's first line, its step in front
        int secondAt = -1;  // a second log joins the same object before this step, and stays
    };
    const Case cases[] = {
        {"log on the zone from the start", Mover::Solid, true, On::Zone, 0, -1, -1, "10 zone:TriggerEnter:mover"},
        {"log on the mover from the start", Mover::Trigger, false, On::Mover, 0, -1, -1, "10 mover:TriggerEnter:zone"},
        {"two triggers", Mover::Trigger, true, On::Zone, 0, -1, -1, "10 zone:TriggerEnter:mover"},
        {"zone log added mid-overlap", Mover::Solid, true, On::Zone, 15, -1, -1, "15 zone:TriggerStay:mover"},
        {"mover log added mid-overlap", Mover::Trigger, false, On::Mover, 15, -1, -1, "15 mover:TriggerStay:zone"},
        {"log added at the overlap's first step", Mover::Trigger, true, On::Zone, 10, -1, -1, "10 zone:TriggerEnter:mover"},
        {"log added just before the overlap ends", Mover::Trigger, true, On::Zone, 31, -1, -1, "31 zone:TriggerExit:mover"},
        {"log added after the overlap", Mover::Trigger, true, On::Zone, 32},
        {"log removed and added again mid-overlap", Mover::Trigger, true, On::Zone, 12, 16, 20, "12 zone:TriggerStay:mover"},
        {"trigger on the body's child, log on the body's object", Mover::ChildTrigger, false, On::Mover, 15},
        {"trigger on the body's child, log added to the child", Mover::ChildTrigger, false, On::Sight, 15, -1, -1,
         "15 sight:TriggerStay:zone"},
        {"two solid colliders", Mover::Solid, false, On::Zone, 0, -1, -1, "9 zone:CollisionEnter:mover"},
        {"a second log joins mid-overlap", Mover::Trigger, true, On::Zone, 0, -1, -1, "10 zone:TriggerEnter:mover", 15},
        {"the first of two logs leaves mid-overlap", Mover::Solid, true, On::Zone, 12, 18, -1, "12 zone:TriggerStay:mover",
         14},
        {"a second log on the mover, the first gone", Mover::Trigger, false, On::Mover, 5, 8, -1,
         "12 mover:TriggerStay:zone", 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal runs[2];
        for (const bool witnessed : {false, true}) {
            j.clear();
            GameObject* zone = Make("zone", {0, 0});
            Box(zone, {1, 1}, c.zoneTrigger);
            GameObject* mover = Make("mover", {-2, 0});
            Rigidbody2D* rb = Body(mover, BodyType::Dynamic, 0);
            GameObject* sight = Make("sight", {0, 0}, mover);
            Box(c.mover == Mover::ChildTrigger ? sight : mover, {1, 1}, c.mover != Mover::Solid);
            rb->SetVelocity({5, 0});
            GameObject* logged = c.logOn == On::Zone ? zone : c.logOn == On::Mover ? mover : sight;
            if (witnessed) (logged == zone ? mover : zone)->AddComponent<Witness>();
            ContactLog* log = nullptr;
            Journal& run = runs[witnessed ? 1 : 0];
            for (int step = 0; step < 40; ++step) {
                if (step == c.addAt || step == c.readdAt) log = Listen(logged);
                if (step == c.secondAt) Listen(logged);
                if (step == c.removeAt) GameObject::DestroyImmediate(log);
                j.clear();
                Step();
                for (const std::string& line : j) run.push_back(std::to_string(step) + " " + line);
            }
            GameObject::DestroyImmediate(zone);
            GameObject::DestroyImmediate(mover);
        }
        EXPECT_EQ(runs[0], runs[1]);
        if (c.firstLine) {
            ASSERT_FALSE(runs[0].empty());
            EXPECT_EQ(runs[0].front(), c.firstLine);
        } else {
            EXPECT_TRUE(runs[0].empty());
        }
    }
}

}  // namespace
