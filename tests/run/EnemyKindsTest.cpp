// The ordinary enemy kinds as the sample pack's templates and rows make them, in the real "Game"
// scene: each placed in front of the character as a map places it, seen acting.
#include "SampleEnemiesFixture.h"

#include "buffs/BuffShopUI.h"
#include "character/CharacterObject.h"
#include "character/PlayerDecoyObj.h"
#include "character/WeaponObj.h"
#include "enemies/AppearWarning.h"
#include "enemies/ChaseEnemyObj.h"
#include "enemies/DefenderEnemyObj.h"
#include "enemies/EnemyKindRegistry.h"
#include "enemies/EnemyLongAtk.h"
#include "enemies/EnemyParts.h"
#include "enemies/EnemySensors.h"
#include "enemies/FlyingEnemyObj.h"
#include "enemies/FlyingPierceEnemyObj.h"
#include "enemies/FlyingShootingEnemyObj.h"
#include "enemies/GuardEnemyObj.h"
#include "enemies/JumpEnemyObj.h"
#include "enemies/NinzaEnemyObj.h"
#include "enemies/RushEnemyObj.h"
#include "enemies/ShootingEnemyObj.h"
#include "enemies/SniperEnemyObj.h"
#include "enemies/StandEnemyObj.h"
#include "enemies/TreasureGoblinEnemyObj.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/GameUI.h"
#include "run/MapData.h"
#include "run/StageRoot.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string>
#include <utility>

namespace {

using AttackType = AttackEffectObject::AttackType;

using runtest::SampleEnemies;

using runtest::kGround;

TEST_F(SampleEnemies, EveryTemplateIndexBuildsItsKind) {
    Start();
    struct Case {
        const char* uid;
        std::function<bool(EnemyObject*)> isKind;
    };
    const auto is = [](auto* sample) {
        return [](EnemyObject* e) { return dynamic_cast<decltype(sample)>(e) != nullptr; };
    };
    const Case cases[] = {
        {"100", is(static_cast<StandEnemyObj*>(nullptr))},      {"101", is(static_cast<RushEnemyObj*>(nullptr))},
        {"102", is(static_cast<GuardEnemyObj*>(nullptr))},      {"103", is(static_cast<ShootingEnemyObj*>(nullptr))},
        {"104", is(static_cast<JumpEnemyObj*>(nullptr))},       {"105", is(static_cast<GuardEnemyObj*>(nullptr))},
        {"106", is(static_cast<PullingEnemyObj*>(nullptr))},    {"107", is(static_cast<ChaseEnemyObj*>(nullptr))},
        {"108", is(static_cast<DefenderEnemyObj*>(nullptr))},   {"109", is(static_cast<SniperEnemyObj*>(nullptr))},
        {"110", is(static_cast<StingEnemyObj*>(nullptr))},      {"111", is(static_cast<ThrowEnemyObj*>(nullptr))},
        {"112", is(static_cast<NinzaEnemyObj*>(nullptr))},      {"200", is(static_cast<FlyingEnemyObj*>(nullptr))},
        {"201", is(static_cast<FlyingShootingEnemyObj*>(nullptr))}, {"202", is(static_cast<FlyingBombEnemyObj*>(nullptr))},
        {"203", is(static_cast<FlyingPierceEnemyObj*>(nullptr))}, {"204", is(static_cast<FlyingEnemyObj*>(nullptr))},
        {"205", is(static_cast<TreasureGoblinEnemyObj*>(nullptr))}, {"15000", is(static_cast<StandEnemyObj*>(nullptr))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uid);
        EnemyObject* enemy = Spawn<EnemyObject>(c.uid, 30, 2);
        ASSERT_NE(enemy, nullptr);
        EXPECT_TRUE(c.isKind(enemy));
        EXPECT_NE(enemy->bodyObj, nullptr);
        EXPECT_EQ(enemy->bodyObj->tag, "Enemy");
        EXPECT_NE(enemy->animator, nullptr);
        EXPECT_TRUE(enemy->animator->HasState(0, "Dead"));
        enemy->gameObject()->SetActive(false);
    }
}

// With no weapon equipped the class that swings at each tap still swings the no-weapon scheme's
// box, and one swing finishes each of the first stage's enemies as the stage's last map revises
// them.
TEST_F(SampleEnemies, TheOwnSwingClassKillsTheFirstStagesEnemiesWithOneSwing) {
    characterTemplate = kOwnSwingCharacter;
    struct Case {
        const char* uid;
        float y;
    };
    const Case cases[] = {{"100", kGround}, {"101", kGround}, {"102", kGround}, {"103", kGround}, {"104", kGround},
                          {"200", -2.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uid);
        Boot();
        Start();
        ASSERT_NE(character->weaponObj, nullptr);
        EXPECT_FALSE(character->weaponObj->atkEffectList.empty()) << "the scheme without a weapon has its boxes";
        EnemyObject* enemy = Spawn<EnemyObject>(c.uid, 2.5f, c.y);
        ASSERT_NE(enemy, nullptr);
        const auto stage = run->GetStageData();
        enemy->SetStatRevise(stage->stageAtk, stage->stageHp, stage->mapAtk, stage->mapHp, stage->mapNum);
        enemy->SetBuffStat();
        character->InputAttack();
        Seconds(0.5);
        EXPECT_TRUE(enemy->dead) << "life " << enemy->life.ToString();
    }
}

// The auto attack taps faster than the swing's clip: a tap past the cool-down while the clip still
// plays swings again, so an enemy that comes into reach after the first swing's box closed is hit.
TEST_F(SampleEnemies, AnOwnSwingTappedWhileTheLastOnesClipPlaysSwingsAgain) {
    characterTemplate = kOwnSwingCharacter;
    // Nothing in front may end the first swing: the maps place no enemies of their own, and a
    // swing first breaks the wall the held scroll left the character at.
    const auto row = store->GetStageData(static_cast<int>(StageData::MapType::STAGE), 1);
    ASSERT_NE(row, nullptr);
    row->enemyUidListString = "-";
    row->SetEnemyUidList();
    Start();
    character->InputAttack();
    Seconds(0.6);
    ASSERT_FALSE(character->isBlocked);
    character->InputAttack();
    Seconds(0.35);
    ASSERT_TRUE(character->m_Anim->GetCurrentAnimatorStateInfo(0).IsName("Attack")) << "still in the first swing";
    EnemyObject* enemy = Spawn<EnemyObject>("100", 2.5f, kGround);
    ASSERT_NE(enemy, nullptr);
    character->InputAttack();
    Seconds(0.3);
    EXPECT_TRUE(enemy->dead) << "life " << enemy->life.ToString();
}

TEST_F(SampleEnemies, AChaserRunsAtTheCharacterAndTurnsBackWhenPassed) {
    Start();
    auto* chaser = Spawn<ChaseEnemyObj>("107", 4, kGround);
    ASSERT_NE(chaser, nullptr);
    Seconds(0.5);
    EXPECT_TRUE(chaser->moveOn) << "it sees the character, or lands, and runs";
    EXPECT_LT(X(*chaser), X(*character) + 4);
    // Past the character it runs on for its attack delay, slows for 0.5 s and runs right faster.
    chaser->transform().SetPosition({X(*character) - 1, chaser->transform().position().y, 0});
    Seconds(0.8 + 0.5 + 0.2);
    EXPECT_FLOAT_EQ(chaser->direction, 1);
    EXPECT_FLOAT_EQ(chaser->addSpeed, ChaseEnemyObj::kRightBonus);
}

TEST_F(SampleEnemies, AStandEnemyKeepsAnimatingWhenOthersStop) {
    Start();
    auto* stand = Spawn<StandEnemyObj>("100", 6, kGround);
    ASSERT_NE(stand, nullptr);
    stand->Stop();
    EXPECT_FLOAT_EQ(stand->animator->speed, 1);
}

// The decoys of the shipped templates, wherever their part stands: an enemy's body box that meets
// one strikes it (the decoy goes) and closes.
TEST_F(SampleEnemies, AnEnemysBodyBoxStrikesTheDecoyItMeets) {
    struct Case {
        const char* name;
        const char* templateName;
        const char* part;
    } cases[] = {{"the damage dummy's", "EquipmentBuff/DamageDummy", "Effect"}, {"the evade sword's", "Weapon/2", "Decoy"}};
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* stand = Spawn<StandEnemyObj>("100", 6, kGround);
        ASSERT_NE(stand, nullptr);
        Seconds(0.5);
        ASSERT_TRUE(stand->bodyHitObj->gameObject()->activeInHierarchy());
        engine::GameObject* owner = app->templates().Instantiate(c.templateName, scene->objectRoot);
        ASSERT_NE(owner, nullptr);
        engine::Transform* part = owner->transform().Find(c.part);
        ASSERT_NE(part, nullptr);
        auto* decoy = part->gameObject()->GetComponent<PlayerDecoyObj>();
        ASSERT_NE(decoy, nullptr);
        part->SetPosition(stand->bodyObj->transform().position() + engine::Vector3{0, -0.8f, 0});
        decoy->decoyOn = true;
        part->gameObject()->SetActive(true);
        Seconds(0.1);
        EXPECT_FALSE(part->gameObject()->activeSelf()) << "struck";
        EXPECT_FALSE(stand->bodyHitObj->gameObject()->activeSelf());
        stand->LeftOut();
        engine::GameObject::Destroy(owner);
    }
}

// The ordinary kinds' body-contact box is their body's own box, and hurts as a collider of its own
// would: a character that comes into touch, one already touching when it comes back on, none while it
// is off, and through the death only a character that comes into touch after it.
TEST_F(SampleEnemies, AnEnemysBodyBoxHurtsOnEachFreshTouchAndThroughItsDeath) {
    Start();
    // No knock-back: the character stays where it is.
    character->SetSuperAmorOn(true);
    auto* stand = Spawn<StandEnemyObj>("100", 6, kGround);
    ASSERT_NE(stand, nullptr);
    Seconds(0.5);
    engine::GameObject* box = stand->bodyHitObj->gameObject();
    ASSERT_TRUE(box->activeInHierarchy());
    const float y = stand->transform().position().y;
    // The stand held that far ahead of the character, frame by frame: a hit pushes it off.
    float ahead = 6;
    const auto hold = [&] {
        for (int frame = 0; frame < 4; ++frame) {
            stand->transform().SetPosition({X(*character) + ahead, y, 0});
            if (stand->m_rigidbody != nullptr) stand->m_rigidbody->SetVelocity({0, 0});
            app->RunFrames(1);
        }
    };
    const auto awayAndBack = [&] {
        ahead = 6;
        hold();
        ahead = 0;
    };
    struct Phase {
        const char* name;
        std::function<void()> step;
        bool hurt;
    };
    const Phase phases[] = {
        {"standing apart", [] {}, false},
        {"coming into touch", [&] { ahead = 0; }, true},
        {"staying in touch", [] {}, false},
        {"its box switched off in touch", [&] { box->SetActive(false); }, false},
        {"its box back on in touch", [&] { box->SetActive(true); }, true},
        {"away and back with its box off",
         [&] {
             box->SetActive(false);
             awayAndBack();
         },
         false},
        {"its box on again", [&] { box->SetActive(true); }, true},
        {"dying in touch", [&] { stand->Dead(); }, false},
        {"away and back while dying", awayAndBack, true},
    };
    for (const Phase& p : phases) {
        SCOPED_TRACE(p.name);
        character->invincibleOn = false;
        character->SetLife(character->maxLife);
        p.step();
        hold();
        // A hit takes 1 at the least; the stage's own drain takes hundredths.
        EXPECT_EQ(character->GetLife() + engine::Decimal(1) <= character->maxLife, p.hurt)
            << "life " << character->GetLife().ToString();
    }
}

// Each kind whose body box serves its contact box: coming into touch hurts the character once.
TEST_F(SampleEnemies, EachKindsBodyBoxHurtsACharacterComingIntoTouchOnce) {
    struct Case {
        const char* name;
        const char* uid;
    };
    const Case cases[] = {{"the stand", "100"}, {"the sting", "110"}, {"the puller", "106"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Start();
        character->SetSuperAmorOn(true);
        EnemyObject* enemy = Spawn<EnemyObject>(c.uid, 12, kGround);
        ASSERT_NE(enemy, nullptr);
        Seconds(0.3);
        int hits = 0;
        enemy->transform().SetPosition({X(*character), enemy->transform().position().y, 0});
        for (int frame = 0; frame < 6; ++frame) {
            character->invincibleOn = false;
            character->SetLife(character->maxLife);
            Seconds(0.05);
            hits += character->GetLife() + engine::Decimal(1) <= character->maxLife ? 1 : 0;
        }
        EXPECT_EQ(hits, 1);
    }
}

// The shots fly on the hit boxes' layer, which meets the character and its decoys alone.
TEST_F(SampleEnemies, EachEnemyShotStrikesTheCharacterItMeets) {
    struct Case {
        const char* name;
        const char* uid;
        void (*fire)(EnemyObject&);
    };
    const Case cases[] = {
        {"the shooter's bullet", "103", [](EnemyObject& e) { static_cast<ShootingEnemyObj&>(e).Attatk(); }},
        {"the ninja's star", "112",
         [](EnemyObject& e) {
             auto& ninja = static_cast<NinzaEnemyObj&>(e);
             ninja.AttackRangeOn();
             ninja.AttackShot();
         }},
        {"the thrower's object", "111", [](EnemyObject& e) { static_cast<ThrowEnemyObj&>(e).Attatk(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Start();
        EnemyObject* owner = Spawn<EnemyObject>(c.uid, 12, kGround);
        ASSERT_NE(owner, nullptr);
        c.fire(*owner);
        ASSERT_FALSE(owner->usedBulletList.empty());
        engine::GameObject* shot = owner->usedBulletList.back();
        const engine::Decimal life = character->GetLife();
        shot->transform().SetPosition(character->transform().position() + engine::Vector3{0, 0.6f, 0});
        Seconds(0.1);
        EXPECT_LT(character->GetLife(), life);
        EXPECT_FALSE(shot->activeSelf()) << "spent on the hit";
    }
}

TEST_F(SampleEnemies, ShooterAndThrowerFireAVolleyEachAttackDelay) {
    Start();
    auto* shooter = Spawn<ShootingEnemyObj>("103", 5, kGround);
    auto* thrower = Spawn<ThrowEnemyObj>("111", 5, kGround);
    ASSERT_NE(shooter, nullptr);
    ASSERT_NE(thrower, nullptr);
    // Attack delay 2 s: the shooter's clip at 1 / (2 - 0.5), the thrower's at 4 / 2.
    EXPECT_NEAR(shooter->animator->GetFloat("AttackSpeed"), 0.667f, 0.001f);
    EXPECT_FLOAT_EQ(thrower->animator->GetFloat("AttackSpeed"), 2);
    Seconds(1);
    EXPECT_TRUE(shooter->attackOn) << "the character is in sight";
    // In flight, or back in the pool once it hit the character or flew its range.
    ASSERT_FALSE(shooter->usedBulletList.empty() && shooter->unusedBulletList.empty());
    engine::GameObject* shot = shooter->usedBulletList.empty() ? shooter->unusedBulletList.front() : shooter->usedBulletList.front();
    auto* bullet = shot->GetComponent<EnemyLongAtk>();
    ASSERT_NE(bullet, nullptr);
    EXPECT_EQ(bullet->enemyObject, shooter) << "the shooter owns its bullets";
    EXPECT_FLOAT_EQ(bullet->direction.x, -1);
    EXPECT_FALSE(thrower->usedBulletList.empty() && thrower->unusedBulletList.empty());
}

TEST_F(SampleEnemies, AShooterWithATooShortAttackDelayGetsTheFallbackSpeed) {
    Start();
    store->GetEnemyData("103")->attackDelay = 0.5f;
    auto* shooter = Spawn<ShootingEnemyObj>("103", 20, kGround);
    ASSERT_NE(shooter, nullptr);
    EXPECT_FLOAT_EQ(shooter->attackAniSpeed, ShootingEnemyObj::kFallbackSpeed);
}

TEST_F(SampleEnemies, ANinjaThrowsOneStarAtTheTopOfItsJump) {
    Start();
    auto* ninja = Spawn<NinzaEnemyObj>("112", 4, kGround);
    ASSERT_NE(ninja, nullptr);
    ninja->AddBulletSpeedBuff(50);
    ninja->SetBuffStat();
    Seconds(3);
    ASSERT_FALSE(ninja->usedBulletList.empty() && ninja->unusedBulletList.empty()) << "a star was thrown";
    engine::GameObject* star = ninja->usedBulletList.empty() ? ninja->unusedBulletList.front() : ninja->usedBulletList.front();
    auto* box = star->GetComponent<EnemyLongAtk>();
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->speed, 9) << "speed 6 with a 50 % bullet buff";
    EXPECT_NEAR(box->direction.x, -0.866f, 0.001f);
    EXPECT_NEAR(box->direction.y, 0.5f, 0.001f);
}

TEST_F(SampleEnemies, APullerChangesTheScrollOnceAndTakesItBackWhenItDies) {
    Start();
    StageRoot* root = run->TheStageRoot();
    const float before = root->moveSpeedBuff;
    auto* first = Spawn<PullingEnemyObj>("106", 3, kGround);
    ASSERT_NE(first, nullptr);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(root->moveSpeedBuff, before - 0.5f);
    first->RangeCheck();
    EXPECT_FLOAT_EQ(root->moveSpeedBuff, before - 0.5f) << "a second sight changes nothing";
    auto* second = Spawn<PullingEnemyObj>("106", 3, kGround);
    Seconds(0.5);
    EXPECT_FLOAT_EQ(root->moveSpeedBuff, before - 1) << "two live pullers add twice";
    first->PlayerAttacked(10000, AttackType::MELEE, 0, 1, false, {}, -1);
    EXPECT_FLOAT_EQ(root->moveSpeedBuff, before - 0.5f) << "a dead puller takes its bonus back";
    second->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(root->moveSpeedBuff, before) << "and so does one leaving play";
}

TEST_F(SampleEnemies, ABombHurtsTheCharacterOrExplodesInADashAndNeverDies) {
    struct Case {
        const char* name;
        bool dash;
    };
    const Case cases[] = {{"walking", false}, {"dashing", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Start();
        auto* bomb = Spawn<FlyingBombEnemyObj>("202", 14, -2);
        ASSERT_NE(bomb, nullptr);
        bomb->RangeCheck();
        EXPECT_TRUE(bomb->appearWarningOn);
        ASSERT_NE(bomb->appearWarning, nullptr);
        EXPECT_FLOAT_EQ(bomb->appearWarning->transform().position().x, 8) << "the marker at the screen's edge";
        character->dashOn = c.dash;
        bomb->AttackRangeCheck();
        Seconds(0.2);
        EXPECT_FALSE(bomb->gameObject()->activeSelf());
        // Only a dash sets it off: met walking, it vanishes without its explosion.
        ASSERT_NE(bomb->bombEffect, nullptr);
        EXPECT_EQ(bomb->bombEffect->activeSelf(), c.dash);
        EXPECT_TRUE(kills.empty()) << "a spent bomb gives no kill";
        EXPECT_EQ(run->enemyKillCount, 0);
    }
}

TEST_F(SampleEnemies, TheGoblinSlowsTheGameAndItsChestGrantsTheStageGoldWhole) {
    Start();
    auto* goblin = Spawn<TreasureGoblinEnemyObj>("205", 4, kGround);
    ASSERT_NE(goblin, nullptr);
    EXPECT_EQ(goblin->life, engine::Decimal(1));
    goblin->PlayerAttacked(5, AttackType::MELEE, 0, 1, false, {}, -1);
    EXPECT_TRUE(goblin->dead);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    ASSERT_EQ(kills.size(), 1u);
    EXPECT_EQ(kills[0].second, (std::array<int, 4>{0, 0, 0, 0})) << "only the chest comes out";
    GoblinTresureObj* chest = goblin->goblinTresureObj;
    ASSERT_NE(chest, nullptr);
    EXPECT_TRUE(chest->gameObject()->activeInHierarchy());
    EXPECT_EQ(chest->coinNum, 30);
    app->RunSeconds(2.2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "0.2 s of game time at a tenth";
    const int gold = run->GetGold();
    chest->OnTriggerEnter2D(character->GetComponent<engine::Collider2D>());
    chest->OnTriggerEnter2D(character->GetComponent<engine::Collider2D>());
    EXPECT_EQ(run->GetGold(), gold + run->GetStageData()->bossGold) << "once, whatever the coins";
}

// The chest ends the run as a win, so only the gold dungeon's end map may place the goblin: on a
// chapter stage it would end the run before the boss, on the dungeon's first maps before the
// dungeon's enemies have paid anything. Every map of the pack is placed with each stage row's
// enemy list a few times, as the chain draws its slots (rows sharing a list once).
TEST_F(SampleEnemies, OnlyTheGoldDungeonsEndMapPlacesTheTreasureGoblin) {
    Start();
    MapObject* map = run->mapObjects.front();
    const std::shared_ptr<MapData> own = map->GetMapData();
    constexpr int kDraws = 4;
    std::set<std::pair<std::string, std::string>> placed;
    for (const auto& [uid, row] : *store->stageDic) {
        const std::string goblinMap = row->mapType == StageData::MapType::GOLD ? row->endMap : "";
        if (!placed.emplace(row->enemyUidListString, goblinMap).second) continue;
        for (const auto& [name, record] : *library->mapDataDic) {
            SCOPED_TRACE("stage " + std::to_string(uid) + ", map " + name);
            map->SetMapData(record);
            int goblins = 0;
            for (int draw = 0; draw < kDraws; ++draw) {
                map->enemyList.clear();
                map->SetEnemy(row->enemyUidArray, 0, 0, 0, 0, 0);
                for (EnemyObject* enemy : map->enemyList) {
                    goblins += dynamic_cast<TreasureGoblinEnemyObj*>(enemy) != nullptr;
                    enemy->LeftOut();
                }
            }
            EXPECT_EQ(goblins, name == goblinMap ? kDraws : 0);
        }
    }
    map->enemyList.clear();
    map->SetMapData(own);
}

TEST_F(SampleEnemies, AGoblinSwitchedOffInItsSlowMotionGivesTheSpeedBack) {
    Start();
    auto* goblin = Spawn<TreasureGoblinEnemyObj>("205", 4, kGround);
    ASSERT_NE(goblin, nullptr);
    goblin->PlayerAttacked(5, AttackType::MELEE, 0, 1, false, {}, -1);
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    goblin->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace

namespace {

TEST_F(SampleEnemies, TheDefendersShieldGuardsAndBreaks) {
    struct Case {
        const char* name;
        int count;
        std::vector<AttackType> hits;
        bool broken;
        int countLeft;
    };
    const Case cases[] = {
        {"count 0: the first guarded hit breaks it", 0, {AttackType::RANGED}, true, 0},
        {"ranged hits leave the count", 3, {AttackType::RANGED, AttackType::DOWN, AttackType::SKILL}, false, 3},
        {"close-combat hits wear it down", 2, {AttackType::MELEE, AttackType::UPPER}, true, 0},
        {"a dash breaks it at once", 3, {AttackType::DASH}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Start();
        store->GetEnemyData("108")->defenceCount = c.count;
        auto* defender = Spawn<DefenderEnemyObj>("108", 3, kGround);
        ASSERT_NE(defender, nullptr);
        Seconds(0.3);
        ASSERT_TRUE(defender->defenceOn) << "the shield is up once it sees the character";
        const engine::Decimal life = defender->life;
        for (AttackType hit : c.hits) defender->PlayerAttacked(10, hit, 0, 1, false, {}, -1);
        EXPECT_EQ(defender->life, life) << "guarded hits take no life";
        EXPECT_EQ(!defender->defenceOn, c.broken);
        EXPECT_EQ(defender->defenceCount, c.countLeft);
        if (c.broken) {
            EXPECT_TRUE(defender->disableAttack) << "it never attacks again in this life";
            EXPECT_TRUE(defender->shieldObj->gameObject()->activeSelf()) << "the shield flies off";
            defender->Stop();
            defender->Active();
            EXPECT_TRUE(defender->disableAttack);
        }
    }
}

TEST_F(SampleEnemies, AStingIsFlippedByARisingHitAndThenKickedAlong) {
    Start();
    auto* sting = Spawn<StingEnemyObj>("110", 3, kGround);
    ASSERT_NE(sting, nullptr);
    Seconds(0.5);
    EXPECT_TRUE(sting->superArmorOn);
    sting->PlayerAttacked(1, AttackType::MELEE, 0, 1, false, {3, 2}, -1);
    EXPECT_FALSE(sting->overTurnOn) << "a melee hit neither flips nor slides an upright sting";
    EXPECT_FALSE(sting->knockBackOn);
    sting->PlayerAttacked(1, AttackType::UPPER, 0, 1, false, {3, 2}, -1);
    EXPECT_TRUE(sting->overTurnOn);
    EXPECT_FALSE(sting->superArmorOn);
    app->RunFrames(2);
    EXPECT_FLOAT_EQ(sting->m_rigidbody->velocity().x, StingEnemyObj::kSlideSpeed) << "flipped, it slides right";
}

TEST_F(SampleEnemies, AJumpEnemyChargesOrLeapsAtEvenOdds) {
    Start();
    int leaps = 0;
    int charges = 0;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        engine::Random::Global().Seed(seed);
        auto* jumper = Spawn<JumpEnemyObj>("104", 20, kGround);
        ASSERT_NE(jumper, nullptr);
        app->RunFrames(1);
        jumper->attackOn = true;
        jumper->AttackRangeCheck();
        Seconds(jumper->attackDelay + 0.1);
        leaps += jumper->jump;
        charges += jumper->accelSpeed == 3;
        jumper->gameObject()->SetActive(false);
    }
    EXPECT_EQ(leaps + charges, 40);
    EXPECT_GT(leaps, 8);
    EXPECT_GT(charges, 8);
}

TEST_F(SampleEnemies, TheSniperGivesUpOnceTheCharacterHasPassed) {
    Start();
    auto* sniper = Spawn<SniperEnemyObj>("109", 6, kGround);
    ASSERT_NE(sniper, nullptr);
    Seconds(0.2);
    ASSERT_TRUE(sniper->attackOn) << "the character is in its attack range";
    Seconds(sniper->attackDelay + sniper->attackHitTime + 0.1);
    EXPECT_FALSE(sniper->usedBulletList.empty() && sniper->unusedBulletList.empty()) << "it fired";
    sniper->transform().SetPosition({X(*character) - 1, sniper->transform().position().y, 0});
    Seconds(sniper->attackEndDelay + 0.6);
    EXPECT_FALSE(sniper->attackOn);
}

TEST_F(SampleEnemies, ThePiercerWarnsAtTheScreensEdgeAndFliesThrough) {
    Start();
    // Seen before: its first-appearance card would stop the game's time.
    LoginManager::player->SetEnemyFirstAppear("203");
    auto* piercer = Spawn<FlyingPierceEnemyObj>("203", 14, -2);
    ASSERT_NE(piercer, nullptr);
    piercer->RangeCheck();
    ASSERT_NE(piercer->flyingPierceWarningObj, nullptr);
    EXPECT_TRUE(piercer->flyingPierceWarningObj->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(piercer->flyingPierceWarningObj->transform().position().x, 8.8f);
    const float x = X(*piercer);
    piercer->AttackRangeCheck();
    EXPECT_FALSE(piercer->flyingPierceWarningObj->gameObject()->activeSelf());
    Seconds(0.5);
    EXPECT_LT(X(*piercer), x - 5) << "it flies left at its move speed";
}

}  // namespace

namespace {

// The guard's body box stays on for its hit time, at most 0.1 s; "AttackFinish" follows at the
// end of the hit time.
TEST_F(SampleEnemies, AGuardsBodyBoxLastsItsHitTimeUpToATenthAndTheFinishFollowsIt) {
    struct Case {
        const char* name;
        float hitTime;
        double boxOn;
        double finishAfterBox;
    };
    const Case cases[] = {{"hit time 0.08 s", 0.08f, 0.08, 0}, {"hit time 0.5 s", 0.5f, 0.1, 0.4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Start();
        store->GetEnemyData("102")->hitTime = c.hitTime;
        auto* guard = Spawn<GuardEnemyObj>("102", 20, kGround);
        ASSERT_NE(guard, nullptr);
        ASSERT_FALSE(guard->atkEffectList.empty());
        engine::GameObject* box = guard->atkEffectList[0]->gameObject();
        Seconds(0.3);
        guard->attackOn = true;
        guard->AttackStart();
        double on = -1, off = -1, finish = -1;
        for (int frame = 0; frame < 300 && finish < 0; ++frame) {
            app->RunFrames(1);
            const double now = engine::Time::time();
            if (on < 0 && box->activeSelf()) on = now;
            if (on >= 0 && off < 0 && !box->activeSelf()) off = now;
            if (guard->animator->GetCurrentAnimatorStateInfo(0).IsName("AttackFinish")) finish = now;
        }
        ASSERT_GE(on, 0) << "the attack armed its body box";
        ASSERT_GE(off, 0);
        ASSERT_GE(finish, 0);
        // Waits end on the first physics step (0.02 s) at or past their end.
        constexpr double kStep = 0.021;
        EXPECT_NEAR(off - on, c.boxOn, kStep);
        EXPECT_NEAR(finish - off, c.finishAfterBox, kStep);
    }
}

// A heavy guard has super armour: no hit breaks its attack or moves it. A light one is broken off
// ("Idle") and pushed by close-combat hits, pushed but not broken by a jumping one, and a dash
// stops it where it is in its attack, never to attack again.
TEST_F(SampleEnemies, AGuardsReactionToAHitByKindAndWeight) {
    struct Case {
        const char* name;
        const char* uid;
        AttackType hit;
        bool broken;
        bool pushed;
        bool stopped;
    };
    const Case cases[] = {
        {"heavy, melee", "105", AttackType::MELEE, false, false, false},
        {"heavy, jumping melee", "105", AttackType::JUMPMELEE, false, false, false},
        {"light, melee", "102", AttackType::MELEE, true, true, false},
        {"light, jumping melee", "102", AttackType::JUMPMELEE, false, true, false},
        {"light, dash", "102", AttackType::DASH, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Start();
        auto* guard = Spawn<GuardEnemyObj>(c.uid, 20, kGround);
        ASSERT_NE(guard, nullptr);
        EXPECT_EQ(guard->superArmorOn, std::string(c.uid) == "105");
        Seconds(0.3);
        guard->attackOn = true;
        guard->AttackStart();
        for (int frame = 0; frame < 120 && !guard->animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"); ++frame) app->RunFrames(1);
        ASSERT_TRUE(guard->animator->GetCurrentAnimatorStateInfo(0).IsName("Attack"));
        const float x = X(*guard);
        const float y = guard->transform().position().y;
        guard->PlayerAttacked(1, c.hit, 0, 1, false, {6, 2}, -1);
        app->RunFrames(6);
        EXPECT_EQ(guard->animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"), c.broken);
        EXPECT_EQ(X(*guard) > x + 0.2f, c.pushed) << "moved " << X(*guard) - x;
        EXPECT_EQ(guard->animator->speed == 0, c.stopped) << "its animation halts";
        EXPECT_EQ(guard->disableAttack, c.stopped);
        Seconds(1);
        EXPECT_NEAR(guard->transform().position().y, y, 0.05f) << "a push leaves it standing on the ground";
    }
}

}  // namespace

namespace {

// Broken by a dash, the shield flies off for two seconds and hurts the enemies it meets by a third
// of the character's attack, never its own defender, then goes back to it hidden.
TEST_F(SampleEnemies, ABrokenShieldFliesOffHurtingTheOtherEnemiesItMeets) {
    Start();
    auto* defender = Spawn<DefenderEnemyObj>("108", 3, kGround);
    ASSERT_NE(defender, nullptr);
    Seconds(0.3);
    ASSERT_TRUE(defender->defenceOn);
    auto* neighbour = Spawn<StandEnemyObj>("100", 3.4f, kGround);
    ASSERT_NE(neighbour, nullptr);
    neighbour->maxLife = neighbour->life = engine::Decimal(1000);
    const engine::Decimal defenderLife = defender->life;
    defender->PlayerAttacked(10, AttackType::DASH, 0, 1, false, {}, -1);
    ASSERT_FALSE(defender->defenceOn);
    engine::GameObject* shield = defender->shieldObj->gameObject();
    EXPECT_NE(shield->transform().parent(), &defender->transform()) << "it flies free of its defender";
    Seconds(0.5);
    EXPECT_EQ(neighbour->life, engine::Decimal(1000 - character->GetFinalAtk() / 3));
    EXPECT_EQ(defender->life, defenderLife);
    Seconds(1.6);
    EXPECT_EQ(shield->transform().parent(), &defender->transform());
    EXPECT_FALSE(shield->activeSelf());
}

// A dive ends at world y -3, or where its body meets the character, who is hurt; either way the
// diver climbs back to its cruising height.
TEST_F(SampleEnemies, ADiveEndsAtTheCharacterOrAtYMinusThreeAndClimbsBack) {
    struct Case {
        const char* name;
        float aheadX;
        bool hitsTheCharacter;
    };
    const Case cases[] = {{"nothing below", 20, false}, {"the character below", 0.3f, true}};
    constexpr float kCruise = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Start();
        auto* diver = Spawn<FlyingEnemyObj>("200", c.aheadX, kCruise);
        ASSERT_NE(diver, nullptr);
        const engine::Decimal life = character->GetLife();
        diver->AttackStart();
        float lowest = kCruise;
        bool climbedBack = false;
        for (int frame = 0; frame < 60; ++frame) {
            app->RunFrames(1);
            const float y = diver->transform().position().y;
            lowest = std::min(lowest, y);
            climbedBack = climbedBack || (lowest < kCruise - 0.5f && y == kCruise);
        }
        EXPECT_LT(lowest, kCruise - 0.5f) << "it dived";
        EXPECT_GE(lowest, -3.1f) << "not below -3";
        EXPECT_TRUE(climbedBack);
        if (c.hitsTheCharacter) {
            EXPECT_LT(character->GetLife(), life);
            EXPECT_GT(lowest, -3 + 0.1f) << "it stopped where it hit";
        }
    }
}

// A sliding sting flips the enemy it runs into.
TEST_F(SampleEnemies, ASlidingStingFlipsTheEnemyItRunsInto) {
    Start();
    auto* sting = Spawn<StingEnemyObj>("110", 3, kGround);
    ASSERT_NE(sting, nullptr);
    Seconds(0.5);
    auto* stand = Spawn<StandEnemyObj>("100", 5, kGround);
    ASSERT_NE(stand, nullptr);
    stand->maxLife = stand->life = engine::Decimal(1000);
    sting->PlayerAttacked(1, AttackType::UPPER, 0, 1, false, {3, 2}, -1);
    ASSERT_TRUE(sting->overTurnOn);
    Seconds(0.3);
    EXPECT_TRUE(stand->overTurnOn);
}

// Flipped, a sting slides right along the ground; meeting a wall, it stops and bounces back left.
TEST_F(SampleEnemies, ASlidingStingBouncesOffAWallOnItsRight) {
    Start();
    auto* sting = Spawn<StingEnemyObj>("110", 3, kGround);
    ASSERT_NE(sting, nullptr);
    Seconds(0.5);
    engine::GameObject* wall = engine::GameObject::Create("Wall", run->TheStageRoot()->gameObject());
    wall->tag = "Block";
    wall->AddComponent<engine::BoxCollider2D>()->SetSize({1, 4});
    wall->transform().SetPosition({X(*sting) + 3, kGround + 1.5f, 0});
    sting->PlayerAttacked(1, AttackType::UPPER, 0, 1, false, {3, 2}, -1);
    ASSERT_TRUE(sting->overTurnOn);
    const float y = sting->transform().position().y;
    bool slid = false;
    bool bounced = false;
    for (int frame = 0; frame < 60 && !bounced; ++frame) {
        app->RunFrames(1);
        const float vx = sting->m_rigidbody->velocity().x;
        slid = slid || vx > 0;
        bounced = slid && vx < 0;
        ASSERT_NEAR(sting->transform().position().y, y, 0.1f) << "it slides along the ground";
    }
    EXPECT_TRUE(slid);
    EXPECT_TRUE(bounced) << "it bounces off the wall";
    EXPECT_FALSE(sting->knockBackOn) << "the slide ended";
    EXPECT_LT(X(*sting), wall->transform().position().x);
}

// A front sensor on a sample stand enemy, with two ground pieces coming into it and leaving one
// after the other: blocked from the first entry until the last piece has left, and a swing does not
// push a blocked enemy.
TEST_F(SampleEnemies, GroundPiecesInFrontBlockAnEnemyUntilTheLastHasLeft) {
    Start();
    auto* stand = Spawn<StandEnemyObj>("100", 6, kGround);
    ASSERT_NE(stand, nullptr);
    Seconds(0.5);
    engine::GameObject* front = engine::GameObject::Create("Front", stand->gameObject());
    front->layer = enemyparts::kGroundSensorLayer;
    front->transform().SetLocalPosition({-0.6f, 0.6f, 0});
    auto* box = front->AddComponent<engine::BoxCollider2D>();
    box->SetSize({0.4f, 0.8f});
    box->SetTrigger(true);
    front->AddComponent<EnemyFrontSensor>();
    const engine::Vector3 inFront = front->transform().position();
    std::vector<engine::GameObject*> pieces;
    for (float dy : {-0.2f, 0.2f}) {
        engine::GameObject* piece = engine::GameObject::Create("Step", run->TheStageRoot()->gameObject());
        piece->tag = "Ground";
        piece->AddComponent<engine::BoxCollider2D>()->SetSize({0.3f, 0.3f});
        piece->transform().SetPosition(inFront + engine::Vector3{0, dy, 0});
        pieces.push_back(piece);
    }
    Seconds(0.1);
    ASSERT_TRUE(stand->isBlocked);
    const float x = X(*stand);
    stand->PlayerAttacked(1, AttackType::MELEE, 0, 1, false, {-20, 0}, -1);
    Seconds(0.3);
    EXPECT_NEAR(X(*stand), x, 0.05f) << "a blocked enemy is not pushed";
    pieces[0]->transform().SetPosition(inFront + engine::Vector3{0, 20, 0});
    Seconds(0.1);
    EXPECT_TRUE(stand->isBlocked) << "one piece is still in front";
    pieces[1]->transform().SetPosition(inFront + engine::Vector3{0, 20, 0});
    Seconds(0.1);
    EXPECT_FALSE(stand->isBlocked);
}

// A platform that comes into an enemy's ground sensor while the enemy rises through it is no
// landing; one met while it falls is.
TEST_F(SampleEnemies, AnEnemyLandsOnAPlatformOnlyWhenNotRisingThroughIt) {
    struct Case {
        const char* name;
        float vy;
        bool lands;
    } cases[] = {{"rising", 8, false}, {"falling", -2, true}};
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* stand = Spawn<StandEnemyObj>("100", 6, kGround + 5);
        ASSERT_NE(stand, nullptr);
        app->RunFrames(1);
        ASSERT_FALSE(stand->isGround);
        stand->m_rigidbody->SetVelocity({0, c.vy});
        engine::GameObject* platform = engine::GameObject::Create("Platform", run->TheStageRoot()->gameObject());
        platform->tag = "Ground";
        auto* box = platform->AddComponent<engine::BoxCollider2D>();
        box->SetSize({2, 0.2f});
        box->SetTrigger(true);
        platform->transform().SetPosition(stand->transform().position());
        app->RunFrames(1);
        EXPECT_EQ(stand->isGround, c.lands);
        stand->LeftOut();
        engine::GameObject::Destroy(platform);
    }
}

}  // namespace

namespace {

// How a hit throws the flying shooter by its type, and which hits cut its attack short ("Idle").
TEST_F(SampleEnemies, AFlyingShootersKnockByHitType) {
    struct Case {
        const char* name;
        AttackType hit;
        bool dashedBefore;
        engine::Vector2 velocity;
        bool cancelled;
    };
    const Case cases[] = {
        {"down", AttackType::DOWN, false, {3, -2}, true},
        {"ranged", AttackType::RANGED, false, {3, 0}, true},
        {"melee", AttackType::MELEE, false, {6, 2}, true},
        {"jumping melee", AttackType::JUMPMELEE, false, {6, 2}, false},
        {"trap", AttackType::TRAP, false, {6, 2}, false},
        {"melee once its attack is disabled", AttackType::MELEE, true, {3, 2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        Start();
        auto* shooter = Spawn<FlyingShootingEnemyObj>("201", 20, -1);
        ASSERT_NE(shooter, nullptr);
        shooter->maxLife = shooter->life = engine::Decimal(1000);
        Seconds(0.2);
        if (c.dashedBefore) {
            shooter->PlayerAttacked(1, AttackType::DASH, 0, 1, false, {}, -1);
            Seconds(0.5);
            shooter->Active();
        }
        shooter->attackOn = true;
        shooter->PlayState("AttackReady");
        app->RunFrames(1);
        shooter->PlayerAttacked(1, c.hit, 0, 1, false, {3, 2}, -1);
        EXPECT_FLOAT_EQ(shooter->m_rigidbody->velocity().x, c.velocity.x);
        EXPECT_FLOAT_EQ(shooter->m_rigidbody->velocity().y, c.velocity.y);
        app->RunFrames(1);
        EXPECT_EQ(shooter->animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"), c.cancelled);
    }
}

}  // namespace
