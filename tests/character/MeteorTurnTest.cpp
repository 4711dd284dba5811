// The meteor buffs' turns on the character's double jumps.
#include "CharacterFixture.h"

#include "buffs/BuffData.h"
#include "buffs/MeteorBuffObj.h"
#include "buffs/MeteorMasterBuffObj.h"
#include "engine/Time.h"

#include <vector>

namespace {

// Counts the drop and still runs the base, which the tests need for the start and target positions
// and for the cooldown.
class CountingMeteor : public MeteorBuffObj {
public:
    int drops = 0;
    void BuffEffect() override {
        ++drops;
        MeteorBuffObj::BuffEffect();
    }
};

// Counts only. The base drop does not run, so the target position the test reads was set before or
// outside the drop.
class CountingMaster : public MeteorMasterBuffObj {
public:
    int drops = 0;
    void BuffEffect() override { ++drops; }
};

class MeteorTurnTest : public charactertest::CharacterTest {
public:
    // With a delay of 1 s, a last use at -10 is long past and the meteor is ready, while a last
    // use at the present time leaves it cooling. The order in which meteors are added is the order
    // of their turns.
    CountingMeteor* Meteor(bool ready) {
        auto* meteor = engine::GameObject::Create("Meteor", object)->AddComponent<CountingMeteor>();
        meteor->buffOn = true;
        meteor->delay = 1;
        meteor->lastBuffTime = ready ? -10.0f : engine::Time::fixedTime();
        character->AddMeteorBuff(meteor);
        return meteor;
    }
};

// With three meteors the counter goes 0, 1, 2, 0, 1 over the four calls. No frame runs in between,
// so the second meteor is still cooling when its turn comes round again.
TEST_F(MeteorTurnTest, DoubleJumpsTakeTheMeteorsInTurnAndACoolingOneDropsNothing) {
    object->transform().SetPosition({-5.5f, -3.8f, 0});
    CountingMeteor* first = Meteor(true);
    CountingMeteor* second = Meteor(false);  // still cooling down
    CountingMeteor* third = Meteor(true);

    character->ActiveMeteor();  // the counter starts at the first and moves on before each turn
    EXPECT_EQ(character->meteorCount, 1);
    EXPECT_EQ(second->drops, 0) << "its turn is used, nothing falls";
    character->ActiveMeteor();
    EXPECT_EQ(third->drops, 1);
    // Launched from just ahead of the character, falling one down for two across to -6.5.
    EXPECT_FLOAT_EQ(third->startPosition.x, -5.2f);
    EXPECT_FLOAT_EQ(third->startPosition.y, -3.3f);
    // From -3.3 down to -6.5 is a fall of 3.2, so the target lies 6.4 across, at -5.2 + 6.4 = 1.2.
    EXPECT_FLOAT_EQ(third->targetPosition.x, -5.2f + 2 * (-3.3f + 6.5f));
    EXPECT_FLOAT_EQ(third->targetPosition.y, -6.5f);
    character->ActiveMeteor();
    EXPECT_EQ(character->meteorCount, 0) << "wraps to the first";
    EXPECT_EQ(first->drops, 1);
    character->ActiveMeteor();
    EXPECT_EQ(second->drops, 0);
    // Four turns give two drops: both turns of the cooling meteor are spent without passing to the
    // next one.
    EXPECT_EQ(first->drops + third->drops, 2);
}

TEST_F(MeteorTurnTest, TheMeteorMasterDropsInsteadOfTheTurns) {
    // A ready meteor, so that its zero drops are owed to the master and not to a cooldown.
    CountingMeteor* meteor = Meteor(true);
    auto* master = AddBuffObject<CountingMaster>(static_cast<int>(BuffData::EFFECT::METEORMASTER));
    character->ActiveMeteor();
    character->ActiveMeteor();
    EXPECT_EQ(master->drops, 2);
    EXPECT_EQ(meteor->drops, 0);
    EXPECT_EQ(character->meteorCount, 0);
    EXPECT_FLOAT_EQ(master->targetPosition.y, -6.5f);
}

TEST_F(MeteorTurnTest, NoMeteorBuffsNoMeteor) {
    auto* master = AddBuffObject<CountingMaster>(static_cast<int>(BuffData::EFFECT::METEORMASTER));
    character->ActiveMeteor();
    EXPECT_EQ(master->drops, 0) << "the master drops only with meteors to drop";
}

// The drop itself starts the cooldown of 1 s, and 1.1 s later the meteor is ready again.
TEST_F(MeteorTurnTest, AMeteorCoolsDownAfterItsDrop) {
    CountingMeteor* meteor = Meteor(true);
    EXPECT_TRUE(meteor->CheckCooltime());
    meteor->BuffEffect();
    EXPECT_FALSE(meteor->CheckCooltime());
    app.RunSeconds(1.1);
    EXPECT_TRUE(meteor->CheckCooltime());
    // Stopped only once the cooldown is over, so the refusal that follows comes from the stop
    // alone.
    meteor->SetStop(true);
    EXPECT_FALSE(meteor->CheckCooltime()) << "a meteor the master fires has no turn of its own";
}

}  // namespace
