// The skill kinds carried through a run of the "Game" scene over the sample pack: each skill slot
// template on the character, bound to the sample row of its kind, fired from the skill button.
#include "tests/run/SampleStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "character/CharacterSkillData.h"
#include "character/PlayerKnockbackAttack.h"
#include "character/ReinforceSkillObj.h"
#include "character/SkillAttackObj.h"
#include "character/SkillObject.h"
#include "client/PrefabManager.h"
#include "data/ItemData.h"
#include "enemies/EnemyObject.h"
#include "engine/Input.h"
#include "engine/anim/TweenPosition.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UISystem.h"
#include "run/GameUI.h"
#include "run/MapEnemySensor.h"
#include "run/StageRoot.h"

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace {

using EFFECT = CharacterSkillData::EFFECT;

class SkillRun : public runtest::SampleStage {
protected:
    void PlayStageOne() {
        Play(1);
        character = run->playerObj;
        ASSERT_NE(character, nullptr);
        screen = GameUI::instance;
        ASSERT_NE(screen, nullptr);
        // Only the skill strikes: no swings of the automatic attack.
        if (screen->autoAttackOn) screen->AutoAttackClick();
        // Until the opening has handed over the controls and the start map's shop is closed.
        for (int i = 0; i < 30 * 10 && !(character->control && character->isGrounded && character->run); ++i) {
            if (BuffShopUI* shop = screen->buffShopUI; shop != nullptr && shop->IsOpen()) {
                Tap(shop->closeButton->transform());
            } else {
                app->RunFrames(1);
            }
        }
        ASSERT_TRUE(character->control && character->isGrounded && character->run);
        run->onSkillUse = [this](const std::string& kind) { uses.push_back(kind); };
        run->onSkillEnd = [this](const std::string& kind) { ends.push_back(kind); };
    }

    // The character's skill slot swapped for the template of the row's kind, the row bound at the
    // rarity the character's set-up gives its skill row.
    SkillObject* Carry(int rowUid) {
        const auto row = store->GetCharacterSkillData(rowUid);
        EXPECT_NE(row, nullptr);
        if (row == nullptr) return nullptr;
        const std::string name = "Skill/" + std::to_string(static_cast<int>(row->effect));
        engine::GameObject* slot = PrefabManager::Create(name, character->gameObject());
        auto* skill = slot != nullptr ? slot->GetComponent<SkillObject>() : nullptr;
        EXPECT_NE(skill, nullptr) << name;
        if (skill == nullptr) return nullptr;
        if (character->skillObject != nullptr) character->skillObject->gameObject()->SetActive(false);
        row->SetRarityPower(static_cast<int>(ItemData::Rarity::RARE));
        character->SetCharacterSkill(*row);
        skill->characterObject = character;
        skill->Init(row);
        character->skillObject = skill;
        return skill;
    }

    // A finger on it: down now, up the next frame.
    void Tap(const engine::Transform& button) {
        engine::Input::TapPointer(app->ui().WorldToScreen(button.position()));
        app->RunFrames(2);
    }

    void TapSkill() {
        engine::Transform* found = screen->transform().Find("Panel/SkillButton");
        ASSERT_NE(found, nullptr);
        Tap(*found);
    }

    // Where a box collider lies in the world, read from its transform, so that the answer holds
    // for a switched-off collider too.
    static engine::Bounds Placed(const engine::BoxCollider2D& box) {
        const engine::Transform& at = box.transform();
        const engine::Vector3 scale = at.lossyScale();
        const engine::Vector2 size{box.size().x * std::abs(scale.x), box.size().y * std::abs(scale.y)};
        const engine::Vector2 center{at.position().x + box.offset().x * scale.x, at.position().y + box.offset().y * scale.y};
        return {center, size};
    }

    // The enemies of the loaded maps, by whether their bodies lie wholly inside the map-wide area
    // (true) or wholly outside it (false); those across its edge are left out.
    std::map<EnemyObject*, bool> EnemiesByArea() const {
        std::map<EnemyObject*, bool> found;
        const engine::Bounds area = Placed(*run->mapEnemySensor->GetComponent<engine::BoxCollider2D>());
        for (const MapObject* map : run->mapObjects) {
            for (EnemyObject* enemy : map->enemyList) {
                if (enemy == nullptr || enemy->bodyCollider == nullptr || !enemy->bodyCollider->gameObject()->activeInHierarchy()) continue;
                const engine::Bounds body = Placed(*enemy->bodyCollider);
                const bool inside = area.Contains(body.min()) && area.Contains(body.max());
                const bool outside = body.max().x < area.min().x || body.min().x > area.max().x ||
                                     body.max().y < area.min().y || body.min().y > area.max().y;
                if (inside || outside) found[enemy] = inside;
            }
        }
        return found;
    }

    static int Inside(const std::map<EnemyObject*, bool>& enemies) {
        int n = 0;
        for (const auto& [enemy, inside] : enemies) n += inside ? 1 : 0;
        return n;
    }

    CharacterObject* character = nullptr;
    GameUI* screen = nullptr;
    std::vector<std::string> uses;
    std::vector<std::string> ends;
};

TEST_F(SkillRun, TheMapAttackBurstHitsEveryEnemyInTheMapWideAreaForItsPowerAlone) {
    PlayStageOne();
    ASSERT_NE(run->mapEnemySensor, nullptr);
    for (int i = 0; i < 30 * 20 && Inside(EnemiesByArea()) == 0; ++i) app->RunFrames(1);
    character->SetInvincibleOn(true);  // the enemies' own strikes are not what is tested

    SkillObject* burst = Carry(3);
    ASSERT_NE(burst, nullptr);
    ASSERT_EQ(burst->effect, static_cast<int>(EFFECT::MAPATTACK));
    ASSERT_GT(burst->skillPower, 0);
    engine::GameObject* visual = burst->effectObj;
    ASSERT_NE(visual, nullptr);
    EXPECT_FALSE(visual->activeSelf());
    EXPECT_EQ(visual->transform().parent(), character->transform().parent()) << "the burst stays where it went off";
    EXPECT_EQ(visual->transform().localPosition(), (engine::Vector3{6, 0, 0}));

    const std::map<EnemyObject*, bool> enemies = EnemiesByArea();
    ASSERT_GT(Inside(enemies), 0) << "stage 1 brings enemies into the area";
    std::map<EnemyObject*, engine::Decimal> lives;
    for (const auto& [enemy, inside] : enemies) lives[enemy] = enemy->life;

    TapSkill();
    EXPECT_EQ(uses, std::vector<std::string>{"MAPATTACK"});
    EXPECT_TRUE(character->skillOn);
    EXPECT_TRUE(visual->activeSelf());
    EXPECT_TRUE(run->mapEnemySensor->gameObject()->activeSelf());
    app->RunSeconds(0.25);
    EXPECT_GT(visual->transform().localScale().x, 1.5f) << "the burst grows";
    for (const auto& [enemy, inside] : enemies) EXPECT_EQ(enemy->life, lives[enemy]) << "nothing before the burst's end";
    app->RunSeconds(0.35);

    EXPECT_EQ(ends, std::vector<std::string>{"MAPATTACK"});
    EXPECT_FALSE(character->skillOn);
    EXPECT_FALSE(visual->activeSelf());
    EXPECT_EQ(visual->transform().localScale(), engine::Vector3::One());
    EXPECT_FALSE(run->mapEnemySensor->gameObject()->activeSelf());
    // The stage scrolled meanwhile: only enemies on the same side of the area's edge before and
    // after the burst tell.
    const std::map<EnemyObject*, bool> after = EnemiesByArea();
    int struck = 0;
    for (const auto& [enemy, inside] : enemies) {
        const auto now = after.find(enemy);
        if (now == after.end() || now->second != inside) continue;
        SCOPED_TRACE(inside ? "inside the area" : "outside the area");
        EXPECT_EQ(lives[enemy] - enemy->life, engine::Decimal(inside ? burst->skillPower : 0));
        struck += inside ? 1 : 0;
    }
    EXPECT_GT(struck, 0);
}

TEST_F(SkillRun, TheFrontWaveTravelsAheadAndEndsTheSkillWithItsTween) {
    PlayStageOne();
    SkillObject* wave = Carry(4);
    ASSERT_NE(wave, nullptr);
    ASSERT_EQ(wave->effect, static_cast<int>(EFFECT::FRONTATTACK));
    engine::GameObject* visual = wave->effectObj;
    ASSERT_NE(visual, nullptr);
    auto* area = visual->GetComponent<SkillAttackObj>();
    ASSERT_NE(area, nullptr);
    EXPECT_FALSE(visual->activeSelf());
    TapSkill();
    EXPECT_EQ(uses, std::vector<std::string>{"FRONTATTACK"});
    EXPECT_TRUE(visual->activeSelf());
    EXPECT_TRUE(area->skillOn);
    const float start = visual->transform().position().x;
    EXPECT_GT(start, character->transform().position().x) << "sent off ahead of the character";
    app->RunSeconds(0.3);
    EXPECT_GT(visual->transform().position().x, start + 3) << "the wave travels";
    EXPECT_TRUE(character->skillOn);
    app->RunSeconds(0.4);
    EXPECT_EQ(ends, std::vector<std::string>{"FRONTATTACK"});
    EXPECT_FALSE(character->skillOn);
    EXPECT_FALSE(visual->activeSelf());
    EXPECT_FALSE(area->skillOn);
    EXPECT_TRUE(area->inrangeEnemyList.empty());
}

// Only the enemies inside the wave's box when its tween ends are struck (one leaving the box is
// dropped from its list), so the wave is sent off when a ground enemy, going by its pace of the
// last frame, will stand where the box stops.
TEST_F(SkillRun, TheFrontWaveStrikesTheGroundEnemyWhereItStopsForItsPowerAndPushesIt) {
    PlayStageOne();
    character->SetInvincibleOn(true);  // the enemies' own strikes are not what is tested
    SkillObject* wave = Carry(4);
    ASSERT_NE(wave, nullptr);
    engine::GameObject* visual = wave->effectObj;
    ASSERT_NE(visual, nullptr);
    auto* tween = visual->GetComponent<engine::TweenPosition>();
    auto* box = visual->GetComponent<engine::BoxCollider2D>();
    ASSERT_NE(tween, nullptr);
    ASSERT_NE(box, nullptr);
    const float stop = visual->transform().parent()->TransformPoint(tween->to).x;
    const float reach = box->size().x / 2;

    std::map<EnemyObject*, float> was;
    EnemyObject* target = nullptr;
    for (int i = 0; i < 30 * 40 && target == nullptr; ++i) {
        std::map<EnemyObject*, float> now;
        for (const MapObject* map : run->mapObjects) {
            if (map == nullptr) continue;
            for (EnemyObject* enemy : map->enemyList) {
                if (enemy == nullptr || !enemy->Alive() || enemy->bodyCollider == nullptr ||
                    !enemy->bodyCollider->gameObject()->activeInHierarchy()) continue;
                const float x = Placed(*enemy->bodyCollider).center.x;
                now[enemy] = x;
                const auto before = was.find(enemy);
                if (before == was.end() || !enemy->isGround || enemy->knockBackOn) continue;
                const float then = x + (x - before->second) * 30 * tween->duration;
                if (std::abs(then - stop) < reach / 2) target = enemy;
            }
        }
        if (target == nullptr) {
            was = std::move(now);
            app->RunFrames(1);
        }
    }
    ASSERT_NE(target, nullptr) << "stage 1 brings a ground enemy to where the wave stops";
    const engine::Decimal life = target->life;

    TapSkill();
    EXPECT_EQ(uses, std::vector<std::string>{"FRONTATTACK"});
    for (int i = 0; i < 30 && ends.empty(); ++i) app->RunFrames(1);
    ASSERT_EQ(ends, std::vector<std::string>{"FRONTATTACK"});
    EXPECT_EQ(life - target->life, engine::Decimal(wave->skillPower));
    if (target->Alive()) {
        EXPECT_TRUE(target->knockBackOn);
        EXPECT_GT(target->m_rigidbody->velocity().x, 9) << "an enemy on the ground is pushed 16";
    }
}

TEST_F(SkillRun, TheRushScrollsAtRushSpeedForTheRowsWholeSeconds) {
    PlayStageOne();
    SkillObject* rush = Carry(5);
    ASSERT_NE(rush, nullptr);
    ASSERT_EQ(rush->effect, static_cast<int>(EFFECT::RUSH));
    ASSERT_EQ(rush->skillPower, 1) << "the rare power 1.2 read as whole seconds";
    StageRoot* stage = scene->stageRoot;
    ASSERT_NE(stage, nullptr);
    TapSkill();
    EXPECT_EQ(uses, std::vector<std::string>{"RUSH"});
    EXPECT_TRUE(character->rushOn);
    EXPECT_FLOAT_EQ(stage->GetMoveSpeed(), 12);
    app->RunSeconds(0.9);
    EXPECT_TRUE(character->rushOn);
    app->RunSeconds(0.2);
    EXPECT_FALSE(character->rushOn);
    EXPECT_FALSE(character->skillOn);
    EXPECT_EQ(ends, std::vector<std::string>{"RUSH"});
    EXPECT_FLOAT_EQ(stage->GetMoveSpeed(), stage->GetBasicMoveSpeed());
}

TEST_F(SkillRun, TheReinforceStanceStacksOnASecondTapOfItsUpdatableRow) {
    PlayStageOne();
    auto* stance = dynamic_cast<ReinforceSkillObj*>(Carry(8));
    ASSERT_NE(stance, nullptr);
    ASSERT_NE(stance->knockbackEffect, nullptr);
    ASSERT_NE(stance->reinforceEffect, nullptr);
    EXPECT_EQ(stance->knockbackEffect->characterObject, character);
    const float speed = character->buffAtkSpd;
    const float defence = character->buffDef;
    TapSkill();
    EXPECT_EQ(uses, std::vector<std::string>{"REINFORCE"});
    EXPECT_FLOAT_EQ(character->buffAtkSpd, speed + static_cast<float>(stance->skillPower));
    EXPECT_FLOAT_EQ(character->buffDef, defence + 30);
    EXPECT_TRUE(character->superAmorOn);
    EXPECT_TRUE(stance->reinforceEffect->activeSelf());
    EXPECT_TRUE(stance->knockbackEffect->gameObject()->activeSelf()) << "the ring pushes enemies back";
    app->RunSeconds(1);
    TapSkill();
    EXPECT_EQ(uses.size(), 2u);
    EXPECT_FLOAT_EQ(character->buffAtkSpd, speed + 2 * static_cast<float>(stance->skillPower));
    EXPECT_FLOAT_EQ(character->buffDef, defence + 60);
    EXPECT_TRUE(ends.empty()) << "the sample row's stance lasts its duration";
}

}  // namespace

