#include "PhysicsFixture.h"

using namespace physicstest;
using BodyType = Rigidbody2D::BodyType;
using Journal = std::vector<std::string>;

namespace {

constexpr int kMoverLayer = 12;
constexpr int kZoneLayer = 0;
constexpr int kOtherLayer = 3;

// Acts on the other layer alone, as it declares; on the way it counts every message it is given,
// and notes those about a layer it acts on. It may come to act on every layer.
class Picky : public engine::Component {
public:
    static constexpr uint32_t kTriggerLayers = 1u << kOtherLayer;

    explicit Picky(Journal* journal_) : journal(journal_) {}
    void OnTriggerEnter2D(Collider2D* other) override { Note("TriggerEnter", other); }
    void OnTriggerStay2D(Collider2D* other) override { Note("TriggerStay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Note("TriggerExit", other); }
    void Widen() { ActOnLayers(~0u); }

    int given = 0;

private:
    void Note(const char* what, Collider2D* other) {
        ++given;
        if (((TriggerLayers() >> other->gameObject()->layer) & 1u) == 0) return;
        journal->push_back("picky:" + std::string(what) + ":" + other->gameObject()->name);
    }
    Journal* journal;
};

class TriggerLayers : public PhysicsTest {
protected:
    ~TriggerLayers() override { Physics2D::SetTriggerLayersDeclared(true); }
};

// A trigger on layer 12 crosses a solid zone on layer 0 at 0.1 a step: they overlap from step 10
// through step 30. The trigger's object has a taker that acts on layer 3 alone, so with the
// takers' layers declared the pair is left out, whichever of Box2D's contacts, the kinematic
// look-up or the queried one would find it, until a taker that acts on it comes (a log on
// either object) or the taker comes to act on every layer. Every message a taker that acts is
// given must be the same as with the layers undeclared (every pair with a taker kept), step for
// step.
TEST_F(TriggerLayers, TakersThatActAreGivenWhatTheyWereGivenWithEveryPairKept) {
    enum class Path { Contact, Kinematic, Queried };
    enum class Late { None, LogOnMover, LogOnZone, Widen };
    struct Case {
        const char* name;
        Path path;
        Late late;
        int at;  // the late taker comes, or the taker widens, before this step
        const char* firstLine = nullptr;
    };
    const Case cases[] = {
        {"no taker acts on the pair", Path::Contact, Late::None, 0},
        {"log on the trigger's object from the start", Path::Contact, Late::LogOnMover, 0, "10 mover:TriggerEnter:zone"},
        {"log on the trigger's object mid-overlap", Path::Contact, Late::LogOnMover, 15, "15 mover:TriggerStay:zone"},
        {"log on the zone mid-overlap", Path::Contact, Late::LogOnZone, 15, "15 zone:TriggerStay:mover"},
        {"taker widens mid-overlap", Path::Contact, Late::Widen, 15, "15 picky:TriggerStay:zone"},
        {"taker widens just before the overlap ends", Path::Contact, Late::Widen, 31, "31 picky:TriggerExit:zone"},
        {"kinematic, no taker acts", Path::Kinematic, Late::None, 0},
        {"kinematic, log on the zone mid-overlap", Path::Kinematic, Late::LogOnZone, 15, "15 zone:TriggerStay:mover"},
        {"kinematic, taker widens mid-overlap", Path::Kinematic, Late::Widen, 15, "15 picky:TriggerStay:zone"},
        {"queried, no taker acts", Path::Queried, Late::None, 0},
        {"queried, log on the trigger's object mid-overlap", Path::Queried, Late::LogOnMover, 15,
         "15 mover:TriggerStay:zone"},
        {"queried, taker widens mid-overlap", Path::Queried, Late::Widen, 15, "15 picky:TriggerStay:zone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal runs[2];
        int given[2] = {};
        for (const bool declared : {false, true}) {
            Physics2D::SetTriggerLayersDeclared(declared);
            Physics2D::SetQueriedLayer(kMoverLayer, c.path == Path::Queried);
            j.clear();
            GameObject* zone = Make("zone", {0, 0});
            zone->layer = kZoneLayer;
            Box(zone, {1, 1});
            GameObject* mover = Make("mover", {-2, 0});
            mover->layer = kMoverLayer;
            Rigidbody2D* rb = Body(mover, c.path == Path::Kinematic ? BodyType::Kinematic : BodyType::Dynamic, 0);
            Box(mover, {1, 1}, true);
            rb->SetVelocity({5, 0});
            auto* picky = mover->AddComponent<Picky>(&j);
            Journal& run = runs[declared ? 1 : 0];
            for (int step = 0; step < 40; ++step) {
                if (step == c.at && c.late == Late::LogOnMover) Listen(mover);
                if (step == c.at && c.late == Late::LogOnZone) Listen(zone);
                if (step == c.at && c.late == Late::Widen) picky->Widen();
                j.clear();
                Step();
                for (const std::string& line : j) run.push_back(std::to_string(step) + " " + line);
            }
            given[declared ? 1 : 0] = picky->given;
            GameObject::DestroyImmediate(zone);
            GameObject::DestroyImmediate(mover);
        }
        Physics2D::SetQueriedLayer(kMoverLayer, false);
        EXPECT_EQ(runs[1], runs[0]);
        if (c.firstLine) {
            ASSERT_FALSE(runs[0].empty());
            EXPECT_EQ(runs[0].front(), c.firstLine);
        } else {
            EXPECT_TRUE(runs[0].empty());
            // The pair reached the taker only while undeclared.
            EXPECT_GT(given[0], 0);
            EXPECT_EQ(given[1], 0);
        }
    }
}

}  // namespace
