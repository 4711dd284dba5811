// A mid boss of the sample pack killed with its shots in the air: every shot goes back to its pool,
// switched off, and none of them strikes the character after the death.
#include "BossArena.h"

#include "bosses/GoblinBossObj.h"
#include "bosses/MageBossObj.h"
#include "bosses/SkeletonDefenderBossObj.h"
#include "bosses/SwordmanBossObj.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using runtest::BossArena;

class ShotsAtDeath;

struct FiringCase {
    const char* name;
    const char* uid;
    // Has the boss, past its entrance, fire; false when it could not.
    bool (*fire)(ShotsAtDeath& arena, EnemyObject& boss);
};

class ShotsAtDeath : public BossArena, public ::testing::WithParamInterface<FiringCase> {
public:
    void SetUp() override {
        BossArena::SetUp();
        // The mage fights over a running stage: no stop or shop of the maps may hold it.
        keepTheWayClear = true;
    }
    bool Entered(const EnemyObject& boss) {
        return RunUntil([&] { return boss.bossAppear; }, 5);
    }
    bool RunUntilPlays(const EnemyObject& boss, const char* state) {
        return RunUntil([&] { return Plays(boss, state); }, 5);
    }
};

bool GoblinThrows(ShotsAtDeath& arena, EnemyObject& boss) {
    auto& goblin = static_cast<GoblinBossObj&>(boss);
    if (!arena.Entered(goblin)) return false;
    goblin.frame.patternOn = false;
    goblin.StartPattern(2);
    // Released: the bullet flies on its own.
    return arena.RunUntilPlays(goblin, "Pattern3Attack");
}

bool MageVolley(ShotsAtDeath& arena, EnemyObject& boss) {
    if (!arena.Entered(boss)) return false;
    static_cast<MageBossObj&>(boss).Shot(1);
    return true;
}

bool SkeletonThrow(ShotsAtDeath& arena, EnemyObject& boss) {
    if (!arena.Entered(boss)) return false;
    static_cast<SkeletonDefenderBossObj&>(boss).Pattern2Attack();
    return true;
}

bool SwordmanShot(ShotsAtDeath& arena, EnemyObject& boss) {
    if (!arena.Entered(boss)) return false;
    static_cast<SwordmanBossObj&>(boss).Shot1();
    return true;
}

TEST_P(ShotsAtDeath, EveryShotInTheAirGoesBackToItsPoolOffAndStrikesNoMore) {
    const FiringCase& c = GetParam();
    EnemyObject* boss = nullptr;
    const std::string uid = c.uid;
    if (uid == "301") boss = Bring<GoblinBossObj>(c.uid, true);
    if (uid == "302") boss = Bring<MageBossObj>(c.uid, true);
    if (uid == "303") boss = Bring<SkeletonDefenderBossObj>(c.uid, true);
    if (uid == "305") boss = Bring<SwordmanBossObj>(c.uid, true);
    ASSERT_NE(boss, nullptr);
    CharacterObject* character = run->playerObj;
    ASSERT_NE(character, nullptr);
    character->SetInvincibleOn(true);
    ASSERT_TRUE(c.fire(*this, *boss));
    std::vector<engine::GameObject*> flying;
    for (engine::GameObject* shot : boss->usedBulletList) {
        if (shot->activeSelf()) flying.push_back(shot);
    }
    ASSERT_FALSE(flying.empty()) << "a shot in the air";

    int hits = 0;
    run->onCharacterHit = [&](const std::string&, const engine::Decimal&, const engine::Decimal&) { ++hits; };
    character->SetInvincibleOn(false);
    Kill(*boss);
    ASSERT_TRUE(boss->dead);
    EXPECT_TRUE(boss->usedBulletList.empty());
    for (engine::GameObject* shot : flying) {
        EXPECT_FALSE(shot->activeSelf());
        EXPECT_EQ(std::count(boss->unusedBulletList.begin(), boss->unusedBulletList.end(), shot), 1) << "pooled once";
    }
    // Long enough for any of them to have crossed the screen.
    RunFor(3);
    EXPECT_EQ(hits, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryFiringBoss, ShotsAtDeath,
                         ::testing::Values(FiringCase{"goblinThrow", "301", GoblinThrows},
                                           FiringCase{"mageVolley", "302", MageVolley},
                                           FiringCase{"skeletonThrow", "303", SkeletonThrow},
                                           FiringCase{"swordmanShot", "305", SwordmanShot}),
                         [](const ::testing::TestParamInfo<FiringCase>& info) { return std::string(info.param.name); });

}  // namespace
