/*
 * Checks how the character's sensors turn trigger contacts into state: enemies in melee reach,
 * surfaces stood on, obstacles ahead and enemies touching the body. Some tests move colliders and
 * step the physics world so that the callbacks arrive by themselves; others call the OnTrigger
 * handlers directly, so that height, speed or tag can be set exactly. The sensors write to the
 * shared character object, whose lists and flags are read back together with the counters in
 * hooks. Table tests reuse one character, so a case first resets or overwrites what the case
 * before it left.
 */
#include "MovementFixture.h"

#include "engine/physics/Collider2D.h"

using charactertest::MovementTest;
using engine::Vector3;

namespace {

class CharacterSensorTest : public MovementTest {};

// Enemies walk into the melee reach one after the other and leave again, through the physics world.
TEST_F(CharacterSensorTest, MeleeReachRestartsTheAutoAttackForTheFirstEnemyAndEndsWithTheLast) {
    StandAndRun();
    // Both enemies start far out of reach, so the restart counter moves only when place brings one
    // in.
    EnemyObject* first = Enemy(50);
    EnemyObject* second = Enemy(60);
    // Moves an enemy by its collider's transform along x only; keeping y and z leaves it at the
    // height where the reach box can meet it.
    auto place = [&](EnemyObject* enemy, float x) {
        engine::Transform& t = BodyOf(enemy)->transform();
        t.SetLocalPosition({x, t.localPosition().y, t.localPosition().z});
    };

    place(first, 1.5f);
    // The enter and exit callbacks come out of the physics steps, so a move has to be followed by
    // steps before anything is checked.
    Steps(2);
    EXPECT_EQ(hooks.attackRestarts, 1);
    EXPECT_TRUE(character->meleeAtkOn);
    place(second, 1.2f);
    Steps(2);
    EXPECT_EQ(hooks.attackRestarts, 1) << "a second enemy in reach does not restart the auto attack";
    ASSERT_EQ(character->meleeInrangeEnemy.size(), 2u);

    // The first to enter is the first to leave, which shows that the auto attack hangs on the list
    // being non-empty and not on the enemy that switched it on.
    place(first, 50);
    Steps(2);
    EXPECT_TRUE(character->meleeAtkOn) << "one enemy is still in reach";
    place(second, 60);
    Steps(2);
    EXPECT_FALSE(character->meleeAtkOn);
    EXPECT_TRUE(character->meleeInrangeEnemy.empty());
}

TEST_F(CharacterSensorTest, DeadEnemiesCountOnlyWhileTheyCanStillBeHit) {
    struct Case {
        const char* name;
        bool dead;
        bool deadHit;
        bool listed;
    };
    // The deadHit flag matters for a dead enemy alone: the living one is listed without it, the
    // dead one only with it.
    const Case cases[] = {
        {"alive", false, false, true},
        {"dead, still hittable", true, true, true},
        {"dead", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        character->meleeInrangeEnemy.clear();
        EnemyObject* enemy = Enemy(50);
        enemy->dead = c.dead;
        enemy->deadHit = c.deadHit;
        // The handlers are called directly, so the enemy can stay at x 50 while the sensor treats
        // it as entering.
        character->meleeAttackSensor->OnTriggerEnter2D(BodyOf(enemy));
        EXPECT_EQ(character->meleeInrangeEnemy.size(), c.listed ? 1u : 0u);
        // Leaving has no dead test: a listed enemy always leaves.
        character->meleeAttackSensor->OnTriggerExit2D(BodyOf(enemy));
        EXPECT_TRUE(character->meleeInrangeEnemy.empty());
    }
}

TEST_F(CharacterSensorTest, AnEnemyDestroyedInReachDoesNotKeepTheAutoAttackOn) {
    EnemyObject* gone = Enemy(50);
    EnemyObject* leaving = Enemy(60);
    character->AddMeleeInrangeEnemy(gone);
    character->AddMeleeInrangeEnemy(leaving);
    // The destroyed enemy gets no exit call, so its entry is still there when the other one
    // leaves. Removing the other has to drop the dead entry as well; otherwise the list would stay
    // non-empty and meleeAtkOn would stay true.
    engine::GameObject::DestroyImmediate(gone->gameObject());
    character->RemoveMeleeInrangeEnemy(leaving);
    EXPECT_TRUE(character->meleeInrangeEnemy.empty());
    EXPECT_FALSE(character->meleeAtkOn);
}

TEST_F(CharacterSensorTest, ReachBoxesGrowUpAndDownAroundWhatTheyCover) {
    struct Case {
        const char* name;
        float up;
        float down;
        engine::Vector2 size;
        float y;
    };
    // The height is 2.4 plus both extensions, and the centre is 1 plus half of up minus down. With
    // 6.3 up alone that gives 8.7 and a centre at 4.15, so the lower edge stays at -0.2; with
    // both, the height is 15 and the shifts cancel.
    const Case cases[] = {
        {"plain", 0, 0, {4, 2.4f}, 1},
        {"up only", 6.3f, 0, {4, 8.7f}, 1 + 3.15f},
        {"down only", 0, 6.3f, {4, 8.7f}, 1 - 3.15f},
        {"both", 6.3f, 6.3f, {4, 15}, 1},
    };
    AttackSensor* sensor = character->meleeAttackSensor;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three ranges are set in each case, so nothing carries over, and the box is read only
        // after RefreshRange has applied them.
        sensor->SetRange(4);
        sensor->SetUpRange(c.up);
        sensor->SetDownRange(c.down);
        sensor->RefreshRange();
        const engine::Vector2 size = sensor->GetComponent<engine::BoxCollider2D>()->size();
        EXPECT_NEAR(size.x, c.size.x, 1e-5f);
        EXPECT_NEAR(size.y, c.size.y, 1e-5f);
        EXPECT_NEAR(sensor->transform().localPosition().x, 1.5f, 1e-5f);
        EXPECT_NEAR(sensor->transform().localPosition().y, c.y, 1e-5f);
    }
}

// Landing decides by height, vertical speed and the kind of surface; the per-step check grounds
// a character that touched down at a standstill once the surface lies behind it.
TEST_F(CharacterSensorTest, LandingNeedsToComeFromAboveWithoutRising) {
    struct Case {
        const char* name;
        BlockData::BlockType trap;  // NONE: plain ground
        float height;               // the character's height over the surface object's origin
        float verticalSpeed;
        // Being listed and being grounded are separate results: at a standstill the surface is
        // listed and the jump count reset at once, but isGrounded waits for the stay call.
        bool listed;
        bool grounded;
        bool groundedAfterStay;
    };
    using BT = BlockData::BlockType;
    // Heights of 0.4 and 0.2 lie on either side of the limit for plain ground. A TRAP at 0.2 is
    // refused just as ground is, while a DOWNTRAP is accepted at the same height and speed.
    const Case cases[] = {
        {"falling onto ground", BT::NONE, 0.4f, -1, true, true, true},
        {"rising through ground", BT::NONE, 0.4f, 2, false, false, false},
        {"touching down at a standstill", BT::NONE, 0.4f, 0, true, false, true},
        {"below the top of ground", BT::NONE, 0.2f, -1, false, false, false},
        {"below the top of a trap", BT::TRAP, 0.2f, -1, false, false, false},
        {"on a trap that hurts from below", BT::DOWNTRAP, 0.2f, -1, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* surface = Surface(c.trap == BT::NONE ? "Ground" : "Block", 50, 0);
        if (c.trap != BT::NONE) surface->AddComponent<TrapBlockObj>()->blockType = c.trap;
        const float surfaceY = surface->transform().position().y;
        // One unit past the surface's origin in x, so that the stay call finds the surface behind
        // the character. The height is added to the origin's actual y, which need not be 0.
        object->transform().SetLocalPosition({51, surfaceY + c.height, 0});
        body->SetVelocity({0, c.verticalSpeed});
        character->isGrounded = false;
        // A count above 0 makes the reset visible: a listed landing sets it to 0, a refused one
        // leaves the 2.
        character->currentJumpCount = 2;
        character->groundSensor->triggerdBlockObj.clear();

        auto* collider = surface->GetComponent<engine::BoxCollider2D>();
        // No physics step runs between setting the speed and this call, so gravity cannot alter
        // the vertical speed the case asks for.
        character->groundSensor->OnTriggerEnter2D(collider);
        EXPECT_EQ(character->groundSensor->triggerdBlockObj.size(), c.listed ? 1u : 0u);
        EXPECT_EQ(character->isGrounded, c.grounded);
        EXPECT_EQ(character->currentJumpCount, c.listed ? 0 : 2);
        character->groundSensor->OnTriggerStay2D(collider);
        EXPECT_EQ(character->isGrounded, c.groundedAfterStay);
        engine::GameObject::DestroyImmediate(surface);
    }
}

TEST_F(CharacterSensorTest, LeavingTheLastSurfaceEndsTheGroundedState) {
    engine::GameObject* left = Surface("Ground", 50, 0);
    engine::GameObject* right = Surface("Block", 52, 0);
    object->transform().SetLocalPosition({51, 0, 0});
    // A falling speed is needed, as a landing at a standstill would not set isGrounded on
    // entering.
    body->SetVelocity({0, -1});
    GroundSensor* sensor = character->groundSensor;
    sensor->OnTriggerEnter2D(left->GetComponent<engine::BoxCollider2D>());
    sensor->OnTriggerEnter2D(right->GetComponent<engine::BoxCollider2D>());
    ASSERT_TRUE(character->isGrounded);
    sensor->OnTriggerExit2D(left->GetComponent<engine::BoxCollider2D>());
    EXPECT_TRUE(character->isGrounded);
    sensor->OnTriggerExit2D(right->GetComponent<engine::BoxCollider2D>());
    EXPECT_FALSE(character->isGrounded);
}

TEST_F(CharacterSensorTest, TheRunGoesOnOnlyWhenTheLastObstacleAheadIsGone) {
    StandAndRun();
    engine::GameObject* first = Surface("Ground", 50, 0);
    engine::GameObject* second = Surface("Ground", 60, 0);
    FrontSensor* sensor = character->frontSensor;
    // Stopped by hand first, so that finding run true at the end shows the last exit started it
    // again.
    character->RunStop();
    sensor->OnTriggerEnter2D(first->GetComponent<engine::BoxCollider2D>());
    sensor->OnTriggerEnter2D(second->GetComponent<engine::BoxCollider2D>());
    EXPECT_TRUE(character->isBlocked);
    // Each enter reports false, the second one too, although the way was already blocked.
    EXPECT_EQ(hooks.frontEmpty, (std::vector<bool>{false, false}));
    EXPECT_TRUE(sensor->CheckFrontBlocked());

    sensor->OnTriggerExit2D(first->GetComponent<engine::BoxCollider2D>());
    EXPECT_TRUE(character->isBlocked);
    EXPECT_FALSE(character->run);
    sensor->OnTriggerExit2D(second->GetComponent<engine::BoxCollider2D>());
    EXPECT_FALSE(character->isBlocked);
    EXPECT_TRUE(character->run);
    EXPECT_EQ(hooks.frontEmpty.back(), true);
    EXPECT_FALSE(sensor->CheckFrontBlocked());
}

TEST_F(CharacterSensorTest, OnlyGroundWallsAndBreakableBlocksStopTheRun) {
    struct Case {
        const char* name;
        const char* tag;
        BlockData::BlockType type;
        bool stops;
    };
    using BT = BlockData::BlockType;
    const Case cases[] = {
        {"ground", "Ground", BT::NONE, true},
        {"wall", "Block", BT::WALL, true},
        {"breakable", "Block", BT::BREAK, true},
        {"trap", "Block", BT::TRAP, false},
        {"edge", "Block", BT::EDGE, false},
        {"item", "Item", BT::NONE, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The surface of an earlier case was destroyed without an exit call, so the flag is
        // cleared by hand.
        character->isBlocked = false;
        character->frontSensor->SensorOn();
        engine::GameObject* thing = Surface(c.tag, 50, 0);
        // The component is a WallBlockObj for each block type in the table; only blockType
        // differs, so the outcome depends on the type and not on the class.
        if (c.type != BT::NONE) thing->AddComponent<WallBlockObj>()->blockType = c.type;
        character->frontSensor->OnTriggerEnter2D(thing->GetComponent<engine::BoxCollider2D>());
        EXPECT_EQ(character->isBlocked, c.stops);
        engine::GameObject::DestroyImmediate(thing);
    }
    // A switched-off sensor sees nothing.
    character->isBlocked = false;
    character->frontSensor->SensorOff();
    engine::GameObject* wall = Surface("Ground", 50, 0);
    character->frontSensor->OnTriggerEnter2D(wall->GetComponent<engine::BoxCollider2D>());
    EXPECT_FALSE(character->isBlocked);
}

// The body lists what a dash hits; during a dash nothing is listed.
TEST_F(CharacterSensorTest, TheBodyListsTouchingEnemiesForTheDashButNotDuringIt) {
    StandAndRun();
    EnemyObject* enemy = Enemy(0.2f);
    Steps(2);
    // Asserted, since the empty lists expected later would prove nothing if the enemy had not been
    // listed once.
    ASSERT_EQ(character->enemyCollideSensorList.size(), 1u);
    // This local name hides the fixture's body: here it is the transform of the enemy's collider.
    engine::Transform& body = BodyOf(enemy)->transform();
    body.SetLocalPosition({50, body.localPosition().y, body.localPosition().z});
    Steps(2);
    EXPECT_TRUE(character->enemyCollideSensorList.empty());
    // Set while the list is empty and before the enemy comes back, so the last check concerns a
    // contact made during the dash.
    character->dashOn = true;
    body.SetLocalPosition({0.2f, body.localPosition().y, body.localPosition().z});
    Steps(2);
    EXPECT_TRUE(character->enemyCollideSensorList.empty());
}

}  // namespace
