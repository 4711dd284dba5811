// The character's body meeting blocks and items through the physics world.
#include "MovementFixture.h"

#include "character/CharacterCollideSensor.h"
#include "run/StageItemObject.h"

using charactertest::MovementTest;
using engine::Decimal;

namespace {

class CharacterContactTest : public MovementTest {
public:
    void SetUp() override {
        MovementTest::SetUp();
        object->AddComponent<CharacterCollideSensor>();
    }

    // A trap floor under the character, hurting from above by `percent` of the maximum life.
    TrapBlockObj* TrapFloor(int percent) {
        engine::GameObject* floor = Surface("Block", -10, 0);
        auto* trap = floor->AddComponent<TrapBlockObj>();
        trap->SetType(true);
        trap->damage = percent;
        return trap;
    }

    // Frames until the condition holds, at most `limit`.
    int StepsUntil(const std::function<bool()>& done, int limit) {
        int n = 0;
        while (!done() && n < limit) {
            Steps(1);
            ++n;
        }
        return n;
    }
};

// Standing on a trap hurts on touch and again each time the invincibility after a hit runs out.
TEST_F(CharacterContactTest, ATrapHurtsOnTouchAndAgainOnceTheInvincibilityEnds) {
    TrapFloor(10);
    StepsUntil([&] { return character->life < Decimal(1000); }, 60);
    ASSERT_EQ(character->life, Decimal(900));
    EXPECT_TRUE(character->invincibleOn);
    // 0.2 s of stun and 2 s of invincibility: the floor is still touched but does not hurt.
    Steps(100);
    EXPECT_EQ(character->life, Decimal(900));
    const int waited = StepsUntil([&] { return character->life < Decimal(900); }, 60);
    EXPECT_LT(waited, 60);
    EXPECT_EQ(character->life, Decimal(800));
    EXPECT_TRUE(hooks.deaths.empty());
}

TEST_F(CharacterContactTest, ATrapThatTakesTheLastLifeKills) {
    character->life = Decimal(150);
    TrapFloor(20);
    StepsUntil([&] { return !hooks.deaths.empty(); }, 60);
    EXPECT_EQ(character->life, Decimal(0));
    EXPECT_EQ(hooks.deaths, std::vector<bool>{false});
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Die"));
}

TEST_F(CharacterContactTest, ATrapThatHurtsFromBelowCanBeStoodOn) {
    TrapBlockObj* trap = TrapFloor(10);
    trap->SetType(false);
    Steps(60);
    EXPECT_EQ(character->life, Decimal(1000));
    EXPECT_TRUE(character->isGrounded);
}

TEST_F(CharacterContactTest, TouchingAnItemPicksItUp) {
    class CountingItem : public StageItemObject {
    public:
        int taken = 0;
        void GetItem() override { ++taken; }
    };
    Surface("Ground", -10, 0);
    engine::GameObject* item = engine::GameObject::Create("Item");
    item->tag = "Item";
    item->transform().SetLocalPosition({3, 0.8f, 0});
    auto* box = item->AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.5f, 0.5f});
    box->SetTrigger(true);
    auto* pickup = item->AddComponent<CountingItem>();
    Steps(5);
    EXPECT_EQ(pickup->taken, 0);
    item->transform().SetLocalPosition({0, 0.8f, 0});
    Steps(2);
    EXPECT_EQ(pickup->taken, 1);
}

}  // namespace
