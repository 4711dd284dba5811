// The enemies' ground sensors kept out of Box2D's tree on a queried layer: every landing and
// leaving comes at the same step, with the same ground, as with the sensors in the tree.
#include "SampleEnemiesFixture.h"

#include "enemies/ChaseEnemyObj.h"
#include "enemies/EnemyParts.h"
#include "enemies/EnemySensors.h"
#include "enemies/StandEnemyObj.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using AttackType = AttackEffectObject::AttackType;
using Journal = std::vector<std::string>;
using runtest::kGround;

// What a ground sensor meets, beside its own component, in the order the messages come.
class GroundTap : public engine::Component {
public:
    GroundTap(std::string label_, Journal* journal_) : label(std::move(label_)), journal(journal_) {}
    void OnTriggerEnter2D(engine::Collider2D* other) override { Note("enter", other); }
    void OnTriggerExit2D(engine::Collider2D* other) override { Note("exit", other); }

private:
    void Note(const char* what, engine::Collider2D* other) {
        journal->push_back(label + " " + what + " " + other->gameObject()->name + " (" + other->gameObject()->tag + ")");
    }
    std::string label;
    Journal* journal;
};

class GroundSensorLayer : public runtest::SampleEnemies {
protected:
    // The taps write into the journal until the engine is gone.
    ~GroundSensorLayer() override { app.reset(); }

    struct Watched {
        std::string label;
        EnemyObject* enemy;
    };

    EnemyObject* Watch(const std::string& label, EnemyObject* enemy) {
        EXPECT_NE(enemy, nullptr) << label;
        if (enemy == nullptr) return nullptr;
        EXPECT_NE(enemy->enemyGroundCheck, nullptr) << label;
        enemy->enemyGroundCheck->gameObject()->AddComponent<GroundTap>(label, &journal);
        watched.push_back({label, enemy});
        return enemy;
    }

    // Where each watched enemy stands and what its sensor holds, to the bit.
    void NoteFrame(int frame) {
        char line[200];
        for (const Watched& w : watched) {
            const engine::Vector3 p = w.enemy->transform().position();
            const engine::Vector2 v = w.enemy->m_rigidbody->velocity();
            std::snprintf(line, sizeof line, "%d %s ground=%d held=%zu at %a %a v %a %a", frame, w.label.c_str(),
                          w.enemy->GetIsGround() ? 1 : 0, w.enemy->enemyGroundCheck->colliderList.size(), p.x, p.y, v.x, v.y);
            journal.push_back(line);
        }
    }

    // Chapter stage 1 from its start, with the sensors' layer queried or not, and five stand-ins
    // for the ways an enemy meets the ground: one running at the character, one knocked into the air,
    // one knocked off a block, one standing still (no body sleeps) and one killed where it stands
    // (its body made kinematic).
    Journal Play(bool queried) {
        Boot();  // the last play's engine goes first, with its last messages
        journal.clear();
        watched.clear();
        Start();
        // Both ways the sensors already in play change places at this step, so that the world
        // searches for pairs anew in both.
        engine::Physics2D::SetQueriedLayer(enemyparts::kGroundSensorLayer, !queried);
        engine::Physics2D::SetQueriedLayer(enemyparts::kGroundSensorLayer, queried);
        engine::GameObject* block = engine::GameObject::Create("Block", run->TheStageRoot()->gameObject());
        block->tag = "Block";
        block->AddComponent<engine::BoxCollider2D>()->SetSize({1.2f, 1});
        block->transform().SetPosition({X(*character) + 6, kGround + 0.5f, 0});
        Watch("runner", Spawn<ChaseEnemyObj>("107", 4, kGround));
        EnemyObject* knocked = Watch("knocked", Spawn<StandEnemyObj>("100", 3, kGround));
        EnemyObject* onBlock = Watch("onBlock", Spawn<StandEnemyObj>("100", 6, kGround + 1.05f));
        Watch("still", Spawn<StandEnemyObj>("100", 9, kGround));
        EnemyObject* dying = Watch("dying", Spawn<StandEnemyObj>("100", 2, kGround));
        if (knocked == nullptr || onBlock == nullptr || dying == nullptr) return journal;
        for (int frame = 0; frame < 150; ++frame) {
            if (frame == 20) knocked->PlayerAttacked(1, AttackType::MELEE, 0, 1, false, {18, 6}, -1);
            if (frame == 30) onBlock->PlayerAttacked(1, AttackType::MELEE, 0, 1, false, {10, 1}, -1);
            if (frame == 40) {
                dying->life = engine::Decimal(1);
                dying->PlayerAttacked(10, AttackType::MELEE, 0, 1, false, {0, 0}, -1);
                EXPECT_TRUE(dying->dead);
                EXPECT_TRUE(dying->m_rigidbody->isKinematic());
            }
            app->RunFrames(1);
            NoteFrame(frame);
        }
        return journal;
    }

    bool Holds(const Journal& j, const std::string& prefix) const {
        return std::any_of(j.begin(), j.end(), [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
    }

    Journal journal;
    std::vector<Watched> watched;
};

TEST_F(GroundSensorLayer, EnemiesLandAndLeaveTheGroundAsWithTheirSensorsInTheTree) {
    const Journal inTree = Play(false);
    const Journal queried = Play(true);
    for (size_t i = 0; i < inTree.size() && i < queried.size(); ++i) ASSERT_EQ(queried[i], inTree[i]) << "line " << i;
    ASSERT_EQ(queried.size(), inTree.size());
    // Not a quiet play: the knocked ones leave the ground and land again.
    for (const char* line : {"knocked exit", "knocked enter", "onBlock exit Block (Block)", "onBlock enter", "runner enter",
                             "still enter", "dying enter"}) {
        EXPECT_TRUE(Holds(inTree, line)) << line;
    }
}

}  // namespace
