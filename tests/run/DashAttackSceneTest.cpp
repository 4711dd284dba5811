// The dash attack in the "Game" scene over the sample pack: the character's skill slot carries the
// dash-attack template, fired from the skill button, dashing in slowed time from enemy to enemy of
// the area ahead and giving the run back when the chain ends.
#include "tests/run/SkillStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "character/CharacterSkillData.h"
#include "character/DashAttackSkillObj.h"
#include "character/DashTargetSensor.h"
#include "character/FrontSensor.h"
#include "client/PrefabManager.h"
#include "enemies/EnemyKindRegistry.h"
#include "enemies/EnemyObject.h"
#include "engine/Input.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISystem.h"
#include "run/GameUI.h"
#include "run/StageRoot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace {

using EFFECT = CharacterSkillData::EFFECT;

class DashAttackScene : public runtest::SkillStage {
protected:
    // Chapter stage 1 past its opening shop, the character running, the automatic attack off so
    // that only the skill strikes.
    void Start() {
        PlayStageOne();
        if (HasFatalFailure()) return;
        // Off for good, whatever the screen's automatic attack button shows.
        run->autoAttackCheck = false;
        screen->RestartAttackRepeat();
        Carry();
        ASSERT_NE(skill, nullptr);
    }

    // The skill slot swapped for the dash-attack template, bound to a row of its kind.
    void Carry() {
        const auto source = store->GetCharacterSkillData(3);
        ASSERT_NE(source, nullptr);
        auto row = std::make_shared<CharacterSkillData>(*source);
        row->effect = EFFECT::DASHATTACK;
        row->power = 130;
        row->rarityPower = 50;
        engine::GameObject* slot = PrefabManager::Create("Skill/7", character->gameObject());
        ASSERT_NE(slot, nullptr);
        skill = slot->GetComponent<DashAttackSkillObj>();
        ASSERT_NE(skill, nullptr);
        ASSERT_NE(skill->dashTargetSensor, nullptr);
        if (character->skillObject != nullptr) character->skillObject->gameObject()->SetActive(false);
        character->SetCharacterSkill(*row);
        skill->characterObject = character;
        skill->Init(row);
        character->skillObject = skill;
        // The area sits in the character's root ahead of it, the character's own place included.
        EXPECT_EQ(skill->dashTargetSensor->transform().parent(), character->transform().parent());
        EXPECT_FLOAT_EQ(skill->dashAttackSpeed, 150);
    }

    // Stand enemies of the sample rows, dx ahead of the character and dy above its feet, in play
    // with the given life.
    std::vector<EnemyObject*> SpawnAt(std::initializer_list<float> dxs, float dy, int life) {
        std::vector<EnemyObject*> made;
        for (float dx : dxs) made.push_back(SpawnOne(dx, dy));
        app->RunFrames(2);
        for (EnemyObject* enemy : made) {
            if (enemy != nullptr) enemy->life = engine::Decimal(life);
        }
        return made;
    }

    EnemyObject* SpawnOne(float dx, float dy) {
        return SpawnStandEnemy(character->transform().position() + engine::Vector3{dx, dy, 0});
    }

    // The skill's hit on an enemy: the row's share of the attack, whole, with the skill damage on top.
    engine::Decimal Hit(int percent) const {
        const engine::Decimal base((character->GetAtk() * percent) / 100);
        return engine::Decimal::FromFloat((base + base * engine::Decimal(character->buffSkillDamage) / engine::Decimal(100)).ToFloat());
    }

    bool Sequencing() const { return !skill->dashAttackFinish; }

    DashAttackSkillObj* skill = nullptr;
};

TEST_F(DashAttackScene, TheChainStrikesTheLeftmostFirstAndKillsOnlyAtItsEnd) {
    Start();
    character->buffSkillDamage = 20;
    const int atk = character->GetAtk();
    ASSERT_GT(atk, 0);
    const engine::Decimal hit = Hit(130);
    ASSERT_GT(hit, engine::Decimal(0));
    // Each dies of its hit, and none may before the chain ends.
    const int life = static_cast<int>(hit.Truncate().ToInt32());
    struct Placed {
        float dx;
        EnemyObject* enemy;
    };
    const std::vector<EnemyObject*> made = SpawnAt({2, 5, 4}, 0.4f, life);
    const std::vector<Placed> placed{{2, made[0]}, {5, made[1]}, {4, made[2]}};
    for (const Placed& p : placed) ASSERT_NE(p.enemy, nullptr);
    ASSERT_EQ(skill->dashTargetSensor->GetEnemyList().size(), 3u) << "all three inside the area";

    TapSkill();
    EXPECT_EQ(uses, std::vector<std::string>{"DASHATTACK"});
    std::map<EnemyObject*, int> struckAt;
    bool slowed = false;
    for (int frame = 0; frame < 60 * 3 && Sequencing(); ++frame) {
        slowed = slowed || std::abs(engine::Time::timeScale() - 0.2f) < 1e-6f;
        for (const Placed& p : placed) {
            if (struckAt.count(p.enemy) == 0 && p.enemy->life < engine::Decimal(life)) struckAt[p.enemy] = frame;
            EXPECT_FALSE(p.enemy->GetDead()) << "no death before the chain ends";
        }
        app->RunFrames(1);
    }
    ASSERT_FALSE(Sequencing()) << "the chain ends";
    EXPECT_TRUE(slowed) << "in slowed time";
    for (const Placed& p : placed) {
        SCOPED_TRACE(p.dx);
        EXPECT_EQ(p.enemy->life, engine::Decimal(life) - hit) << "struck once at 130 % with the 20 % skill damage";
        EXPECT_TRUE(p.enemy->GetDead()) << "the death check at the end";
        EXPECT_FALSE(p.enemy->undying);
    }
    ASSERT_EQ(struckAt.size(), 3u);
    EXPECT_LT(struckAt[placed[0].enemy], struckAt[placed[2].enemy]) << "x 2 before x 4";
    EXPECT_LT(struckAt[placed[2].enemy], struckAt[placed[1].enemy]) << "x 4 before x 5";

    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(ends, std::vector<std::string>{"DASHATTACK"});
    EXPECT_FALSE(character->skillOn);
    EXPECT_FALSE(character->GetInvincibleOn());
    EXPECT_TRUE(run->GetDashAttackFinish()) << "the run takes taps again";
    EXPECT_TRUE(character->frontSensor->sensorOn) << "the way ahead sensed again after a chain";
    EXPECT_FALSE(character->m_CapsulleCollider->isTrigger());
    EXPECT_FLOAT_EQ(character->transform().rotation(), 0);
    EXPECT_TRUE(skill->dashTargetSensor->GetEnemyList().empty()) << "those that stayed are no candidates of the next";
    app->RunSeconds(1);
    EXPECT_TRUE(character->isGrounded) << "solid on the ground again";
}

TEST_F(DashAttackScene, ADashLastsItsDistanceOverTheSlowedSpeed) {
    Start();
    EnemyObject* enemy = SpawnAt({6}, 0, 100000)[0];
    ASSERT_NE(enemy, nullptr);
    const engine::Decimal before = enemy->life;
    // Exactly 6 ahead at the character's height as the skill fires, the button's way.
    enemy->transform().SetPosition(character->transform().position() + engine::Vector3{6, 0, 0});
    const float startX = scene->stageRoot->transform().position().x;
    character->ActiveSkill();
    ASSERT_FALSE(skill->dashAttackFinish);
    EXPECT_NEAR(skill->dashAttackDuration, 0.04f, 1e-5f) << "6 / 150";
    EXPECT_TRUE(skill->dashAttackMove) << "outside a boss fight the stage carries the dash";
    const float dashStart = engine::Time::fixedTime();
    for (int i = 0; i < 60 && enemy->life == before; ++i) app->RunFrames(1);
    EXPECT_LT(enemy->life, before);
    // Struck on the first physics step past the length (steps of 0.02 x 0.2 s).
    EXPECT_NEAR(engine::Time::fixedTime() - dashStart, 0.04f, 0.0041f);
    EXPECT_NEAR(startX - scene->stageRoot->transform().position().x, 6, 1) << "the stage came to the character";
}

TEST_F(DashAttackScene, AnEmptyAreaEndsTheSkillAtOnce) {
    Start();
    // Whatever the maps brought in is sent away.
    skill->dashTargetSensor->enemyList.clear();
    TapSkill();
    EXPECT_EQ(ends, std::vector<std::string>{"DASHATTACK"});
    EXPECT_FALSE(character->skillOn);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(skill->dashAttackFinish);
}

TEST_F(DashAttackScene, ADeclinedStartGivesBackWhatItTook) {
    struct Case {
        const char* name;
        bool dashItem;
        bool skillOnAfter;
        bool sensorOnAfter;
    };
    for (const Case& c : {Case{"not allowed now", false, false, true},
                          Case{"the dash item's dash under way keeps its own", true, true, false}}) {
        SCOPED_TRACE(c.name);
        Boot();
        Start();
        EnemyObject* enemy = SpawnAt({3}, 0.4f, 100000)[0];
        ASSERT_NE(enemy, nullptr);
        if (c.dashItem) {
            character->GetDashItem();
            ASSERT_TRUE(run->GetDashOn());
        } else {
            character->opening = true;
        }
        // As the skill button's path does once its own checks pass.
        character->skillOn = true;
        skill->UseSkill();
        EXPECT_EQ(character->skillOn, c.skillOnAfter);
        EXPECT_EQ(character->frontSensor->sensorOn, c.sensorOnAfter);
        EXPECT_TRUE(skill->dashAttackFinish);
        EXPECT_FALSE(enemy->undying);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    }
}

TEST_F(DashAttackScene, AChainCutShortReleasesEveryEnemyItHeld) {
    Start();
    const std::vector<EnemyObject*> enemies = SpawnAt({2, 4, 6}, 0.4f, 1);
    for (EnemyObject* enemy : enemies) ASSERT_NE(enemy, nullptr);
    TapSkill();
    for (int i = 0; i < 60 && enemies[0]->life == engine::Decimal(1); ++i) app->RunFrames(1);
    ASSERT_LT(enemies[0]->life, engine::Decimal(1)) << "the first is struck";
    ASSERT_TRUE(Sequencing());
    // The run stops letting skills act before the next dash.
    character->opening = true;
    for (int i = 0; i < 60 && Sequencing(); ++i) app->RunFrames(1);
    ASSERT_FALSE(Sequencing()) << "the declined next start ends the sequence";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    EXPECT_EQ(ends, std::vector<std::string>{"DASHATTACK"});
    EXPECT_TRUE(enemies[0]->GetDead()) << "the struck one dies at the end";
    for (EnemyObject* enemy : enemies) {
        EXPECT_FALSE(enemy->undying);
        ASSERT_NE(enemy->animator, nullptr);
        EXPECT_FLOAT_EQ(enemy->animator->speed, 1) << "none left standing still";
    }
}

TEST_F(DashAttackScene, InABossFightItDashesOnceComesBackAndGivesTwoClosingBlows) {
    Start();
    const std::vector<EnemyObject*> enemies = SpawnAt({3, 5}, 0.4f, 100000);
    for (EnemyObject* enemy : enemies) ASSERT_NE(enemy, nullptr);
    // As at the boss place: the character fights there and the stage stands.
    character->bossOn = true;
    scene->stageRoot->SetStopBoss(true);
    scene->stageRoot->MoveStop();
    const engine::Vector3 start = character->transform().position();
    const float stageX = scene->stageRoot->transform().position().x;
    std::vector<engine::Decimal> lives;
    for (EnemyObject* enemy : enemies) lives.push_back(enemy->life);

    TapSkill();
    EXPECT_FALSE(skill->dashAttackMove) << "the character carries the dash";
    float farthest = character->transform().position().x;
    for (int i = 0; i < 60 && enemies[0]->life == lives[0]; ++i) {
        app->RunFrames(1);
        farthest = std::max(farthest, character->transform().position().x);
        }
    EXPECT_GT(farthest, start.x + 1) << "dashed to the first";
    EXPECT_FLOAT_EQ(scene->stageRoot->transform().position().x, stageX) << "the stage stays";
    EXPECT_EQ(lives[1], enemies[1]->life) << "the chain does not go on";

    // Back at the start, both listed enemies take the 130 % blow, then 0.5 s later the 50 % one.
    for (int i = 0; i < 120 && enemies[1]->life == lives[1]; ++i) app->RunFrames(1);
    EXPECT_NEAR(character->transform().position().x, start.x, 0.05f) << "carried back";
    EXPECT_EQ(enemies[1]->life, lives[1] - Hit(130));
    EXPECT_EQ(enemies[0]->life, lives[0] - Hit(130) - Hit(130));
    EXPECT_EQ(ends, std::vector<std::string>{"DASHATTACK"});
    app->RunSeconds(0.45);
    EXPECT_EQ(enemies[1]->life, lives[1] - Hit(130));
    app->RunSeconds(0.1);
    EXPECT_EQ(enemies[1]->life, lives[1] - Hit(130) - Hit(50));
    EXPECT_EQ(ends, (std::vector<std::string>{"DASHATTACK", "DASHATTACK"})) << "the skill ends twice";
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(character->frontSensor->sensorOn);
    for (EnemyObject* enemy : enemies) EXPECT_FALSE(enemy->undying);
}

}  // namespace
