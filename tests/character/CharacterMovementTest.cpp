#include "MovementFixture.h"

#include "buffs/MeteorBuffObj.h"
#include "character/WeaponObj.h"

using charactertest::MovementTest;
using engine::Decimal;
using engine::Vector3;

namespace {

class CharacterMovementTest : public MovementTest {
public:
    void SetUp() override {
        MovementTest::SetUp();
        StandAndRun();
    }
    float X() const { return object->transform().localPosition().x; }
    void SetX(float x) {
        const engine::Vector3 at = object->transform().localPosition();
        object->transform().SetLocalPosition({x, at.y, at.z});
    }
};

TEST_F(CharacterMovementTest, TheWalkToTheBossPlaceStartsTheFightOnce) {
    character->bossOn = true;
    SetX(-0.05f);
    Steps(1);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(character->run);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(hooks.bossStageReadies, 1);
    Steps(5);
    EXPECT_EQ(hooks.bossStageReadies, 1);
    EXPECT_NEAR(X(), 0, 1e-6f);
}

TEST_F(CharacterMovementTest, TheWalkToTheBossPlaceMovesFiveUnitsASecond) {
    character->bossOn = true;
    SetX(-2);
    character->FixedUpdate();
    EXPECT_NEAR(X(), -2 + 5 * kStep, 1e-5f);
    SetX(2);
    character->FixedUpdate();
    EXPECT_NEAR(X(), 2 - 5 * kStep, 1e-5f);
    hooks.paused = true;
    character->FixedUpdate();
    EXPECT_NEAR(X(), 2 - 5 * kStep, 1e-5f) << "a paused run holds the walk";
}

// Once the fight is on, the character is pushed back to its place by impulses.
TEST_F(CharacterMovementTest, ThePushBackInABossFightIsStrongerOnTheGround) {
    struct Case {
        const char* name;
        float x;
        bool grounded;
        bool stiff;
        bool running;
        float push;  // the change of horizontal speed in one step
    };
    const Case cases[] = {
        {"on the ground", 3, true, false, false, -20 * kStep},
        {"in the air", 3, false, false, false, -12 * kStep},
        {"behind the place", -3, true, false, false, 20 * kStep},
        {"stunned", 3, true, true, false, 0},
        {"running", 3, true, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        character->bossOn = true;
        hooks.bossWarningOn = true;
        character->dashAttackFinish = true;
        SetX(c.x);
        character->isGrounded = c.grounded;
        character->stiffOn = c.stiff;
        character->run = c.running;
        body->SetVelocity({0, 0});
        character->FixedUpdate();
        EXPECT_NEAR(body->velocity().x, c.push, 1e-5f);
    }
}

TEST_F(CharacterMovementTest, TheGlideBackReachesTheBasePlaceInThirtyFourSteps) {
    object->transform().SetLocalPosition({-6, 2, 0});
    character->Change();
    EXPECT_TRUE(body->isKinematic());
    EXPECT_EQ(body->gravityScale(), 0);
    for (int i = 0; i < 33; ++i) character->FixedUpdate();
    EXPECT_LT(X(), -0.001f);
    EXPECT_TRUE(character->change);
    character->FixedUpdate();
    EXPECT_EQ(object->transform().localPosition(), (Vector3{0, 0, 0}));
    EXPECT_FALSE(character->change);
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(body->gravityScale(), 0) << "gravity waits for the safe sensor";
    EXPECT_TRUE(character->safeSensor->gameObject()->activeSelf());

    // The safe sensor touching ground ends the glide and resumes the run.
    character->run = false;
    character->safeSensor->OnTriggerEnter2D(Surface("Ground", -10, -1)->GetComponent<engine::BoxCollider2D>());
    EXPECT_EQ(body->gravityScale(), character->gravityScale);
    EXPECT_FALSE(character->safeSensor->gameObject()->activeSelf());
    EXPECT_TRUE(character->run);
    EXPECT_TRUE(character->moveOn);
    EXPECT_TRUE(stageRoot->moveOn);
}

// Own movement stays on for the rest of a run after a mid boss; a revival's glide or the wing's
// lift out of a pit must still carry the kinematic character up, not leave it walking down there.
TEST_F(CharacterMovementTest, TheGlideAndTheWingsLiftGoOnWhileOwnMovementIsOn) {
    struct Case {
        const char* name;
        bool wing;
        int steps;  // at most, out of the pit; the wing's lift is advanced by its routine and the step
    };
    const Case cases[] = {{"the revival's glide, ended by the safe sensor on the ground", false, 34},
                          {"the wing's lift", true, 17}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        character->moveOn = true;
        object->transform().SetLocalPosition({-4, -3, 0});
        if (c.wing) {
            character->WingBuffActive();
        } else {
            character->Change();
        }
        Steps(c.steps);
        EXPECT_FALSE(character->change);
        EXPECT_GT(object->transform().localPosition().y, -0.01f) << "back on the track";
        EXPECT_FALSE(body->isKinematic());
        Steps(1);
        EXPECT_EQ(character->wingActive, c.wing);
        EXPECT_TRUE(character->run);
    }
}

TEST_F(CharacterMovementTest, TheMoveBackSnapsAtTheBasePlaceAndEndsOnTheNextPass) {
    SetX(-0.05f);
    character->MoveBasicPosition(80, 0.02f, true);
    EXPECT_EQ(X(), 0) << "the first pass reaches the place";
    EXPECT_TRUE(character->moveBasicPositionOn);
    const engine::RoutineHandle running = character->setBasicPositionCoroutine;
    character->MoveBasicPosition(80, 0.02f, true);
    EXPECT_EQ(character->setBasicPositionCoroutine, running) << "a running move back starts nothing";
    Steps(2);
    EXPECT_FALSE(character->moveBasicPositionOn);
}

TEST_F(CharacterMovementTest, TheMoveBackGoesEightUnitsASecondAndWaitsWhileBlocked) {
    SetX(1);
    character->isBlocked = true;
    character->MoveBasicPosition(80, 0, true);
    Steps(3);
    EXPECT_FLOAT_EQ(X(), 1);
    character->isBlocked = false;
    Steps(1);
    EXPECT_NEAR(X(), 1 - 8 * kStep, 0.01f);
    Steps(20);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(character->moveBasicPositionOn);
}

TEST_F(CharacterMovementTest, RunningOnTheGroundPullsTheCharacterBackToItsPlace) {
    SetX(1);
    body->SetVelocity({0, 0});
    character->FixedUpdate();
    EXPECT_NEAR(body->velocity().x, -20 * kStep, 1e-5f);
    SetX(0.05f);
    character->FixedUpdate();
    EXPECT_EQ(X(), 0);
}

// Own movement (after a mid boss's death, a revival, a boss's release) walks the character's body
// up to its base place, or its forward limit with `moveFrontOn`, and never past: it once walked on
// off the screen for the rest of the run. Ahead of the limit the run pulls it back as without it.
TEST_F(CharacterMovementTest, OwnMovementWalksUpToItsLimitAndNoFurther) {
    struct Case {
        const char* name;
        bool front;
        float x;
        float speed;  // the horizontal speed after one step
    };
    const float walk = character->MoveSpeed;
    const Case cases[] = {
        {"behind its place", false, -1, walk},
        {"a step short of its place", false, -walk * kStep / 2, walk / 2},
        {"at its place", false, 0, 0},
        {"ahead of its place", false, 1, -20 * kStep},
        {"a step short of the forward limit", true, 7 - walk * kStep / 4, walk / 4},
        {"past the forward limit", true, 8, -20 * kStep},
    };
    character->moveOn = true;
    character->moveFrontMaxX = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        character->moveFrontOn = c.front;
        SetX(c.x);
        body->SetVelocity({0, 0});
        character->FixedUpdate();
        EXPECT_NEAR(body->velocity().x, c.speed, 1e-3f);
        EXPECT_FLOAT_EQ(X(), c.x) << "a walk of the body, not a move of the character";
    }
    // What stands in the way stops the walk, as a trap's solid corner does, rather than the
    // character being set into it.
    character->moveFrontOn = false;
    Surface("Untagged", -0.6f, 1.0f, 0.4f);
    SetX(-1.5f);
    Steps(30);
    EXPECT_NEAR(X(), -0.9f, 0.05f) << "against the corner's side, the capsule 0.3 from its centre";
}

TEST_F(CharacterMovementTest, TheStagesDamageTakesItsShareOfEveryStep) {
    character->autoDamageOn = true;
    character->autoDamage = 10;
    character->marathonBuff = *Decimal::Parse("0.5");
    Steps(10);
    EXPECT_EQ(character->life, Decimal(999));
    EXPECT_TRUE(hooks.damageTexts.empty()) << "the continuous damage shows no number";
    // Each change of the damage's parts counts from the next step on, down to its digits.
    struct Change {
        const char* name;
        float perSecond;
        const char* buff;
        const char* lifeAfter;  // ten steps later
    };
    const Change changes[] = {
        {"a smaller share", 10, "0.25", "998.5000"},
        {"more damage", 20, "0.25", "997.5000"},
        {"the same share in other digits", 20, "0.250", "996.50000"},
        {"no share", 20, "0", "996.50000"},
    };
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        character->autoDamage = c.perSecond;
        character->marathonBuff = *Decimal::Parse(c.buff);
        Steps(10);
        EXPECT_EQ(character->life.ToString(), c.lifeAfter);
    }
}

TEST_F(CharacterMovementTest, TheLandingCheckFirstOnlyRecordsTheHeight) {
    Steps(50);  // settled: the height no longer creeps up
    character->OnceJumpRayCheck = true;
    character->isGrounded = true;
    character->jumpAttackCount = 1;
    character->PretmpY = 0;
    Steps(1);
    EXPECT_TRUE(character->OnceJumpRayCheck) << "no height to compare with yet";
    EXPECT_NE(character->PretmpY, 0);
    Steps(1);
    EXPECT_FALSE(character->OnceJumpRayCheck);
    EXPECT_EQ(character->jumpAttackCount, 0);
}

TEST_F(CharacterMovementTest, TheKnockBackBonusReachesTheWeaponOnlyWithAMapCount) {
    class CountingWeapon : public WeaponObj {
    public:
        std::vector<std::pair<int, int>> calls;
        void SetAddKnockBackBySpeed(int n, int max) override { calls.emplace_back(n, max); }
    };
    auto* weapon = engine::GameObject::Create("Weapon", object)->AddComponent<CountingWeapon>();
    character->weaponObj = weapon;
    character->SetAddKnockBackMap(2);
    EXPECT_EQ(character->addKnockBackMap, 2);
    EXPECT_TRUE(weapon->calls.empty());
    character->SetAddKnockBackMaxMap(9);
    character->SetAddKnockBackMap(3);
    EXPECT_EQ(weapon->calls, (std::vector<std::pair<int, int>>{{3, 9}}));
}

TEST_F(CharacterMovementTest, GroundWithinReachBelowIsFound) {
    EXPECT_TRUE(character->CheckNearGround(1));
    SetX(0);
    const engine::Vector3 at = object->transform().localPosition();
    object->transform().SetLocalPosition({at.x, 3, at.z});
    EXPECT_FALSE(character->CheckNearGround(1));
    EXPECT_TRUE(character->CheckNearGround(3.5f));
}

// The meteor buffs (stage buffs 20 to 22) learn whether the screen stands each time the scroll
// stops or starts; a repeated report of the same state changes nothing.
TEST_F(CharacterMovementTest, TheMeteorBuffsLearnWhetherTheScreenStands) {
    auto meteorWithUid = [this](int effect, int uid) {
        engine::GameObject* buffObject = engine::GameObject::Create("Meteor" + std::to_string(uid), object);
        character->buffObjDic[effect] = buffObject;
        auto* meteor = buffObject->AddComponent<MeteorBuffObj>();
        meteor->uid = uid;
        return meteor;
    };
    MeteorBuffObj* meteor = meteorWithUid(60, 21);
    MeteorBuffObj* other = meteorWithUid(61, 30);
    struct Step {
        const char* name;
        bool scrolling;
        bool fixed;
    };
    const Step steps[] = {
        {"the scroll stops", false, true},
        {"stopped again", false, true},
        {"the scroll starts", true, false},
        {"stops once more", false, true},
    };
    character->screenFixedCheck = false;  // as reported while the scroll ran
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.scrolling) stageRoot->MoveStart();
        else stageRoot->MoveStop();
        character->CheckScreenFixed();
        EXPECT_EQ(character->screenFixedCheck, step.fixed);
        EXPECT_EQ(meteor->screenFixed, step.fixed);
        EXPECT_FALSE(other->screenFixed) << "only stage buffs 20 to 22 are meteors";
    }
}

TEST_F(CharacterMovementTest, EnteringTheBossMapTakesTheControlAway) {
    character->actionOn = true;
    character->nowAction = CharacterObject::NOWACTION::ATTACK;
    character->EnterBossMap();
    EXPECT_TRUE(character->bossOn);
    EXPECT_FALSE(character->control);
    EXPECT_FALSE(character->actionOn);
    EXPECT_EQ(character->nowAction, CharacterObject::NOWACTION::NONE);
}

}  // namespace
