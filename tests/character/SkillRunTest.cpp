// The skill kinds carried through a run of the "Game" scene over the sample pack: each skill slot
// template on the character, bound to the sample row of its kind, fired from the skill button.
#include "tests/run/SkillStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "buffs/StageBuffData.h"
#include "character/AutoReinforceAttackSkillObj.h"
#include "character/AutoSwordAuraSkillObj.h"
#include "character/CharacterSkillData.h"
#include "character/CooltimeSubSkillObj.h"
#include "character/GetAtkBuffSubSkillObj.h"
#include "character/MakeRandomBuffSubSkillObj.h"
#include "character/PlayerKnockbackAttack.h"
#include "character/ReinforceSkillObj.h"
#include "character/SkillAttackObj.h"
#include "character/SkillObject.h"
#include "character/CharacterTemplates.h"
#include "client/PrefabManager.h"
#include "data/EnumNames.h"
#include "data/ItemData.h"
#include "data/MultiString.h"
#include "enemies/EnemyObject.h"
#include "equipment/SkillItemData.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenPosition.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISystem.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/BuffInfoUI.h"
#include "run/GameUI.h"
#include "run/MapEnemySensor.h"
#include "run/NewInfoUI.h"
#include "run/StageRoot.h"

#include <cmath>
#include <deque>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using EFFECT = CharacterSkillData::EFFECT;

class SkillRun : public runtest::SkillStage {
protected:
    // The character's skill slot swapped for the template of the row's kind, the row bound at the
    // rarity the character's set-up gives its skill row.
    SkillObject* Carry(int rowUid) {
        const auto row = store->GetCharacterSkillData(rowUid);
        EXPECT_NE(row, nullptr);
        if (row == nullptr) return nullptr;
        const std::string name = SkillTemplateName(static_cast<int>(row->effect));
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

    // The character's first sub skill object swapped for the slot template at that index, bound to
    // the sample row the sword's hits trigger (NORMALATTACK, cool-down 5 s) at RARE.
    template <typename Kind>
    Kind* CarrySubSkill(int index) {
        const std::string name = PrefabManager::instance->GetSubSkilPrefab(index);
        engine::GameObject* slot = PrefabManager::Create(name, character->gameObject());
        auto* sub = slot != nullptr ? slot->GetComponent<Kind>() : nullptr;
        EXPECT_NE(sub, nullptr) << name;
        if (sub == nullptr) return nullptr;
        auto row = store->GetCharacterSubSkillData(1);
        EXPECT_NE(row, nullptr);
        if (row == nullptr) return nullptr;
        EXPECT_EQ(row->trigger, CharacterSubSkillData::TRIGGER::NORMALATTACK);
        row->SetRarityPower(static_cast<int>(ItemData::Rarity::RARE));
        sub->Init(row);
        sub->characterObject = character;
        character->subSkillObject1 = sub;
        return sub;
    }

    // Plays on with the automatic attack, closing the shops and cards that hold the run, until
    // `done` holds or the time is up.
    template <typename Done>
    bool PlayUntil(double seconds, Done done) {
        if (!screen->autoAttackOn) screen->AutoAttackClick();
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            if (done()) return true;
            if (BuffShopUI* shop = screen->buffShopUI; shop != nullptr && shop->IsOpen()) shop->UIOff();
            if (NewInfoUI* card = screen->newInfoUI; card != nullptr && card->IsOpen() && card->tweenEnd) card->UIOff();
            app->RunFrames(1);
        }
        return done();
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

    // The run's stage buffs and their stacks.
    std::map<int, int> Held() const {
        std::map<int, int> held;
        for (const auto& [uid, buff] : run->GetStageBuffDic()) {
            if (buff) held[uid] = buff->overlap;
        }
        return held;
    }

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
// dropped from its list). The stage's pace changes with the character's moves, so where an enemy
// will be is a guess: the wave is sent off when a ground enemy, going by its recent pace, should
// stand where the box stops, again until one is struck, and the struck are checked against where
// the box stopped.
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
    const float flight = 30 * tween->duration + 2;  // frames from the tap to the end

    const auto alive = [&] {
        std::map<EnemyObject*, engine::Decimal> lives;
        for (const MapObject* map : run->mapObjects) {
            if (map == nullptr) continue;
            for (EnemyObject* enemy : map->enemyList) {
                if (enemy != nullptr && enemy->Alive() && enemy->bodyCollider != nullptr &&
                    enemy->bodyCollider->gameObject()->activeInHierarchy()) lives[enemy] = enemy->life;
            }
        }
        return lives;
    };
    const auto standing = [](const EnemyObject* enemy) { return enemy->isGround && !enemy->knockBackOn; };

    EnemyObject* target = nullptr;
    for (int attempt = 0; attempt < 8 && target == nullptr; ++attempt) {
        SCOPED_TRACE(attempt);
        // A frame holds one fixed step or two: the pace is taken over the last ten frames.
        constexpr int kPaceFrames = 10;
        std::deque<std::map<EnemyObject*, float>> was;
        bool due = false;
        for (int i = 0; i < 30 * 40 && !due; ++i) {
            app->RunFrames(1);
            std::map<EnemyObject*, float> now;
            for (const auto& [enemy, life] : alive()) {
                if (!standing(enemy)) continue;
                const float x = Placed(*enemy->bodyCollider).center.x;
                now[enemy] = x;
                if (was.size() < kPaceFrames) continue;
                const auto before = was.front().find(enemy);
                if (before == was.front().end()) continue;
                const float pace = (x - before->second) / kPaceFrames;
                due = due || std::abs(x + pace * flight - stop) < reach / 2;
            }
            was.push_back(std::move(now));
            if (was.size() > kPaceFrames) was.pop_front();
        }
        ASSERT_TRUE(due) << "stage 1 brings a ground enemy toward where the wave stops";
        const std::map<EnemyObject*, engine::Decimal> lives = alive();
        std::map<EnemyObject*, bool> stood;
        for (const auto& [enemy, life] : lives) stood[enemy] = standing(enemy);

        uses.clear();
        ends.clear();
        TapSkill();
        ASSERT_EQ(uses, std::vector<std::string>{"FRONTATTACK"});
        std::optional<engine::Bounds> first;
        engine::Bounds last;
        for (int i = 0; i < 30 && ends.empty(); ++i) {
            last = Placed(*box);
            if (!first) first = last;
            app->RunFrames(1);
        }
        ASSERT_EQ(ends, std::vector<std::string>{"FRONTATTACK"});
        // The box as it stopped, over its last frame's travel. Enemies that came up to the box's
        // start, next to the character, are left out: other things strike there.
        const engine::Bounds stopped = engine::Bounds::FromMinMax(last.min(), Placed(*box).max());
        const auto clear = [&](const EnemyObject* enemy) { return Placed(*enemy->bodyCollider).min().x > first->max().x; };
        for (const auto& [enemy, life] : lives) {
            if (enemy->life == life || !clear(enemy)) continue;
            EXPECT_EQ(life - enemy->life, engine::Decimal(wave->skillPower));
            const engine::Bounds body = Placed(*enemy->bodyCollider);
            EXPECT_TRUE(body.max().x > stopped.min().x && body.min().x < stopped.max().x)
                << "struck at " << body.center.x << ", the box stopped over " << stopped.min().x << " to " << stopped.max().x;
            if (stood[enemy] && target == nullptr) target = enemy;
        }
    }
    ASSERT_NE(target, nullptr) << "a ground enemy stood where the wave stopped";
    if (target->Alive()) {
        EXPECT_TRUE(target->knockBackOn);
        EXPECT_GT(target->m_rigidbody->velocity().x, 9) << "an enemy on the ground is pushed 16";
    }
}

// The sub skill kinds from their slot templates, answering the automatic attack's hits in stage 1.
struct CoolDownKind {
    const char* name;
    int index;
};

void PrintTo(const CoolDownKind& kind, std::ostream* out) { *out << kind.name; }

class CoolDownSubSkillRun : public SkillRun, public ::testing::WithParamInterface<CoolDownKind> {};

TEST_P(CoolDownSubSkillRun, AddsItsPowerInSkillPointsOncePerCoolDown) {
    PlayStageOne();
    auto* sub = CarrySubSkill<CooltimeSubSkillObj>(GetParam().index);
    ASSERT_NE(sub, nullptr);
    std::vector<float> acts;
    float stamp = sub->lastUseTime;
    engine::Decimal sp = run->GetSP();
    PlayUntil(14, [&] {
        if (sub->lastUseTime != stamp) {
            stamp = sub->lastUseTime;
            acts.push_back(stamp);
            const engine::Decimal cap = engine::Decimal::FromFloat(run->GetMaxSP());
            EXPECT_TRUE(run->GetSP() - sp >= engine::Decimal::FromFloat(1.2f) || run->GetSP() == cap)
                << "the rare power in skill points";
        }
        sp = run->GetSP();
        return acts.size() >= 2;
    });
    ASSERT_EQ(acts.size(), 2u) << "the sword's hits trigger it";
    EXPECT_GE(acts[0], 5) << "the first act waits for the application to have run the cool-down";
    EXPECT_GE(acts[1] - acts[0], 5);
}

INSTANTIATE_TEST_SUITE_P(SampleSubSkills, CoolDownSubSkillRun,
                         ::testing::Values(CoolDownKind{"ManaRecoverAttack", 1}, CoolDownKind{"TriggerManaRecover", 3},
                                           CoolDownKind{"PassiveManaDecrease", 4}),
                         [](const ::testing::TestParamInfo<CoolDownKind>& info) { return std::string(info.param.name); });

TEST_F(SkillRun, TheAttackBuffSubSkillGrantsAsManyStacksAsItsRarityPowerAndThenNoMore) {
    PlayStageOne();
    auto* sub = CarrySubSkill<GetAtkBuffSubSkillObj>(2);
    ASSERT_NE(sub, nullptr);
    // The other slot counts the sword's triggers.
    struct Counting : SubSkillObject {
        int hits = 0;
        void CheckTrigger(CharacterSubSkillData::TRIGGER trigger) override {
            hits += trigger == CharacterSubSkillData::TRIGGER::NORMALATTACK ? 1 : 0;
        }
    };
    auto* counting = engine::GameObject::Create("Counting", character->gameObject())->AddComponent<Counting>();
    character->subSkillObject2 = counting;
    ASSERT_EQ(run->GetStageBuff(46), nullptr);
    ASSERT_TRUE(PlayUntil(10, [&] { return sub->overlap == 2; })) << "the rare power 1.2 acts twice";
    EXPECT_GE(counting->hits, 2);
    ASSERT_NE(run->GetStageBuff(46), nullptr);
    EXPECT_EQ(run->GetStageBuff(46)->overlap, 2);
    const int hits = counting->hits;
    EXPECT_TRUE(PlayUntil(20, [&] { return counting->hits >= hits + 3; })) << "the sword goes on hitting";
    EXPECT_EQ(sub->overlap, 2);
    EXPECT_EQ(run->GetStageBuff(46)->overlap, 2);
}

TEST_F(SkillRun, TheRandomBuffSubSkillGrantsADrawnStageBuffAndShowsItOnThePanel) {
    PlayStageOne();
    auto* sub = CarrySubSkill<MakeRandomBuffSubSkillObj>(5);
    ASSERT_NE(sub, nullptr);
    BuffInfoUI* panel = screen->buffInfoUI;
    ASSERT_NE(panel, nullptr);
    const std::map<int, int> before = Held();
    ASSERT_TRUE(PlayUntil(10, [&] { return Held() != before; })) << "a sword hit draws a buff";
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    int granted = -1;
    for (const auto& [uid, overlap] : Held()) {
        const auto was = before.find(uid);
        if (was == before.end() || was->second < overlap) granted = uid;
    }
    ASSERT_NE(granted, -1);
    const auto row = store->GetStageBuffData(granted);
    ASSERT_NE(row, nullptr);
    EXPECT_GE(row->price, 0) << "rows kept out of the shop are not drawn";
    EXPECT_EQ(panel->titleLabel->text(), MultiString::Text(row->name));
}

// The kinds the sample character does not carry, each from its slot template. The sample row's
// stock outlasts a few of the stage's hits: brought down to a point, the next hit breaks it.
TEST_F(SkillRun, TheBarrierShowsUntilAHitUsesUpItsStock) {
    PlayStageOne();
    SkillObject* barrier = Carry(1);
    ASSERT_NE(barrier, nullptr);
    ASSERT_EQ(barrier->effect, static_cast<int>(EFFECT::BARRIER));
    ASSERT_NE(barrier->effectObj, nullptr);
    EXPECT_FALSE(barrier->effectObj->activeSelf());
    TapSkill();
    EXPECT_EQ(uses, std::vector<std::string>{"BARRIER"});
    EXPECT_TRUE(barrier->effectObj->activeSelf());
    EXPECT_EQ(barrier->skillCount, barrier->skillPower);
    ASSERT_GT(barrier->skillCount, 1);
    barrier->skillCount = 1;
    // The stage's own life drain goes past the barrier; an enemy's hit is what it stops.
    int hits = 0;
    run->onCharacterHit = [&hits](const std::string&, const engine::Decimal&, const engine::Decimal&) { ++hits; };
    for (int i = 0; i < 30 * 30 && hits == 0 && ends.empty(); ++i) app->RunFrames(1);
    ASSERT_TRUE(hits > 0 || !ends.empty()) << "stage 1's enemies reach the standing character";
    EXPECT_EQ(barrier->skillCount, 0);
    EXPECT_EQ(ends, std::vector<std::string>{"BARRIER"});
    EXPECT_FALSE(character->skillOn);
    EXPECT_FALSE(barrier->effectObj->activeSelf());
}

TEST_F(SkillRun, TheSlowTimeHalvesBothTimeScalesForTheRowsPowerInSecondsOfRealTime) {
    PlayStageOne();
    SkillObject* slow = Carry(2);
    ASSERT_NE(slow, nullptr);
    ASSERT_EQ(slow->effect, static_cast<int>(EFFECT::ALLSLOW));
    ASSERT_EQ(slow->skillPower, 5) << "the rare power";
    // A second of it, before the stage's enemies reach the character (a hit sets the time scale
    // back).
    slow->skillPower = 1;
    TapSkill();
    EXPECT_EQ(uses, std::vector<std::string>{"ALLSLOW"});
    EXPECT_TRUE(slow->effectObj->activeSelf());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(run->timeScale, 0.5f);
    app->RunSeconds(0.85);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    EXPECT_TRUE(ends.empty());
    app->RunSeconds(0.2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(run->timeScale, 1);
    EXPECT_EQ(ends, std::vector<std::string>{"ALLSLOW"});
    EXPECT_FALSE(slow->effectObj->activeSelf());
}

// The sample row drains 3 skill points a second: the stance the gain of its cost starts holds while
// the pool pays each frame's drain, and ends in the frame the pool cannot, with the attack speed
// what it was.
TEST_F(SkillRun, TheAutomaticReinforceStartsOnAGainToItsCostAndEndsWhenTheDrainFails) {
    PlayStageOne();
    auto* stance = dynamic_cast<AutoReinforceAttackSkillObj*>(Carry(10));
    ASSERT_NE(stance, nullptr);
    ASSERT_NE(stance->reinforceEffect, nullptr);
    ASSERT_NE(stance->reinforceParticle, nullptr);
    const auto cost = engine::Decimal(stance->skillData->cost);
    const float speed = character->buffAtkSpd;
    run->AddSP(cost - run->GetSP() - engine::Decimal(1));
    EXPECT_TRUE(uses.empty()) << "short of its cost";
    run->AddSP(engine::Decimal(1));
    EXPECT_EQ(uses, std::vector<std::string>{"AUTOREINFORCEATTACK"});
    EXPECT_TRUE(stance->on);
    EXPECT_TRUE(character->skillOn);
    EXPECT_TRUE(character->superAmorOn);
    EXPECT_TRUE(stance->reinforceEffect->activeSelf());
    EXPECT_TRUE(stance->reinforceParticle->isPlaying());
    EXPECT_FLOAT_EQ(character->buffAtkSpd, speed + stance->skillData->GetRarityPower());
    app->RunSeconds(1);
    EXPECT_TRUE(stance->on);
    EXPECT_LT(run->GetSP(), cost) << "drained";
    // Less than a frame's drain left.
    const engine::Decimal left = *engine::Decimal::Parse("0.01");
    ASSERT_TRUE(run->UseSkillPoint((run->GetSP() - left).ToFloat()));
    const engine::Decimal kept = run->GetSP();
    app->RunFrames(1);
    EXPECT_FALSE(stance->on);
    EXPECT_EQ(ends, std::vector<std::string>{"AUTOREINFORCEATTACK"});
    EXPECT_FALSE(character->skillOn);
    EXPECT_FALSE(character->superAmorOn);
    EXPECT_FALSE(stance->reinforceEffect->activeSelf());
    EXPECT_FLOAT_EQ(character->buffAtkSpd, speed);
    EXPECT_EQ(run->GetSP(), kept) << "a failed drain spends nothing";
}

TEST_F(SkillRun, TheAutomaticBuffShopOpensTheShopOnAGainToItsPowerAndPaysItTruncated) {
    PlayStageOne();
    SkillObject* shop = Carry(11);
    ASSERT_NE(shop, nullptr);
    ASSERT_EQ(shop->effect, static_cast<int>(EFFECT::AUTOBUFFSHOP));
    BuffShopUI* screenShop = screen->buffShopUI;
    ASSERT_NE(screenShop, nullptr);
    ASSERT_FALSE(screenShop->IsOpen());
    // A rarity power with a fraction is paid truncated.
    shop->skillData->rarityPower = 100.5f;
    run->AddSP(engine::Decimal(100) - run->GetSP());
    EXPECT_TRUE(uses.empty()) << "100 does not reach 100.5";
    run->AddSP(engine::Decimal(1));
    EXPECT_EQ(uses, std::vector<std::string>{"AUTOBUFFSHOP"});
    EXPECT_EQ(run->GetSP(), engine::Decimal(1)) << "100.5 paid as 100";
    EXPECT_FALSE(character->skillOn);
    app->RunFrames(2);
    EXPECT_TRUE(screenShop->IsOpen());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
}

// The aura pays on one hit in twenty of the automatic attack; its outcome lands on the run's
// enemies: a fire or ice debuff, or a chain lightning from the template's lightning object. The
// roll comes from the generator the whole stage draws from, so the maps' enemies are made ones no
// swing kills and the first the sword strikes is held in its way: the swings go on until a lucky
// one, whatever else the run drew before.
TEST_F(SkillRun, TheSwordAuraPaysOnALuckySwordHitAndItsElementLands) {
    PlayStageOne();
    auto* aura = dynamic_cast<AutoSwordAuraSkillObj*>(Carry(12));
    ASSERT_NE(aura, nullptr);
    ASSERT_NE(aura->lightningEffectObj, nullptr);
    run->AddSP(engine::Decimal(30));
    const engine::Decimal sturdy(1000000);
    EnemyObject* held = nullptr;
    const auto holdAtTheFirstStruck = [&] {
        if (held == nullptr) {
            for (const MapObject* map : run->mapObjects) {
                if (map == nullptr) continue;
                for (EnemyObject* enemy : map->enemyList) {
                    if (enemy == nullptr || !enemy->Alive()) continue;
                    if (enemy->maxLife != sturdy) {
                        enemy->maxLife = enemy->life = sturdy;
                    } else if (held == nullptr && enemy->life < sturdy) {
                        held = enemy;
                        run->TheStageRoot()->MoveStop();
                    }
                }
            }
            if (held == nullptr) return;
        }
        // Back in the sword's way after each knock-back, the character's life kept full.
        const engine::Vector3 at = held->transform().position();
        held->transform().SetPosition({character->transform().position().x + 1.5f, at.y, at.z});
        if (held->m_rigidbody != nullptr) held->m_rigidbody->SetVelocity({0, 0});
        character->SetLife(character->maxLife);
    };
    const auto landed = [&] {
        if (aura->lightningActive) return true;
        for (const MapObject* map : run->mapObjects) {
            if (map == nullptr) continue;
            for (const EnemyObject* enemy : map->enemyList) {
                if (enemy != nullptr && (enemy->debuffDic.count(1) > 0 || enemy->debuffDic.count(2) > 0)) return true;
            }
        }
        return false;
    };
    engine::Decimal sp = run->GetSP();
    engine::Decimal paid;
    ASSERT_TRUE(PlayUntil(120, [&] {
        if (!uses.empty()) {
            paid = sp - run->GetSP();
            return true;
        }
        holdAtTheFirstStruck();
        sp = run->GetSP();
        return false;
    })) << "a lucky hit comes within the swings at the held enemy";
    EXPECT_EQ(uses, std::vector<std::string>{"AUTOSWORDAURA"});
    EXPECT_EQ(paid, engine::Decimal::FromFloat(aura->skillData->GetRarityPower()));
    EXPECT_TRUE(landed());
    EXPECT_FALSE(character->skillOn);
}

TEST_F(SkillRun, TheRushScrollsAtRushSpeedForTheRowsWholeSeconds) {
    PlayStageOne();
    SkillObject* rush = Carry(5);
    ASSERT_NE(rush, nullptr);
    ASSERT_EQ(rush->effect, static_cast<int>(EFFECT::RUSH));
    ASSERT_EQ(rush->skillPower, 4) << "the rare power, whole seconds";
    StageRoot* stage = scene->stageRoot;
    ASSERT_NE(stage, nullptr);
    TapSkill();
    EXPECT_EQ(uses, std::vector<std::string>{"RUSH"});
    EXPECT_TRUE(character->rushOn);
    EXPECT_FLOAT_EQ(stage->GetMoveSpeed(), 12);
    app->RunSeconds(3.9);
    EXPECT_TRUE(character->rushOn);
    app->RunSeconds(0.2);
    EXPECT_FALSE(character->rushOn);
    EXPECT_FALSE(character->skillOn);
    EXPECT_EQ(ends, std::vector<std::string>{"RUSH"});
    EXPECT_FLOAT_EQ(stage->GetMoveSpeed(), stage->GetBasicMoveSpeed());
}

// The sample row is not updatable (its button waits out the stance); one that is stacks.
TEST_F(SkillRun, TheReinforceStanceStacksOnASecondTapOfItsUpdatableRow) {
    PlayStageOne();
    store->GetCharacterSkillData(8)->updatable = true;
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

// The book in the profile's main skill slot sets the run's skill: its row at the book's rarity, in
// the character's slot of the row's kind (made from the kind's slot template when the character
// template carries another); without a book, row 7 at RARE in the template's own slot.
TEST_F(SkillRun, AMainSkillBookSetsTheRunsSkillItsKindAndItsPower) {
    using Rarity = ItemData::Rarity;
    struct Case {
        const char* book;
        Rarity rarity;
        EFFECT kind;
        int power;
    };
    const Case cases[] = {
        {nullptr, Rarity::NONE, EFFECT::CONTINUOUSSLASH, 30},
        {"skillmain2", Rarity::HERO, EFFECT::CONTINUOUSSLASH, 40},
        {"skillmain1", Rarity::COMMON, EFFECT::MAPATTACK, 100},
        {"skillmain3", Rarity::COMMON, EFFECT::FRONTATTACK, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.book != nullptr ? c.book : "no book");
        Boot();
        uses.clear();
        if (c.book != nullptr) {
            auto book = std::make_shared<SkillItemData>();
            book->SetData(*store->GetSkillItemData(c.book));
            book->instanceId = std::string("owned-") + c.book;
            book->rarity = c.rarity;
            ASSERT_TRUE(LoginManager::player->ChangeSkill(static_cast<int>(SkillItemData::SkillType::MAINSKILL), book));
        }
        PlayStageOne();
        SkillObject* skill = character->skillObject;
        ASSERT_NE(skill, nullptr);
        EXPECT_EQ(skill->effect, static_cast<int>(c.kind));
        EXPECT_EQ(skill->skillPower, c.power);
        EXPECT_TRUE(skill->gameObject()->activeInHierarchy());
        const bool ownSlot = c.kind == EFFECT::CONTINUOUSSLASH;
        EXPECT_EQ(character->skillSlots.size(), ownSlot ? 1u : 2u) << "the template's own slot carries the slash";
        for (const auto& [kind, slot] : character->skillSlots) {
            if (slot != skill) {
                EXPECT_FALSE(slot->gameObject()->activeSelf()) << "kind " << kind << " stays idle";
            }
        }
        TapSkill();
        EXPECT_EQ(uses, std::vector<std::string>{EnumName(c.kind)});
    }
}

// The button glows, with its "on" face, exactly while a press would start the skill: not while
// the (not updatable) skill runs, nor while the run is paused.
TEST_F(SkillRun, TheSkillButtonGlowsWhileAPressWouldStartTheSkill) {
    PlayStageOne();
    engine::GameObject* glow = screen->skillButtonActiveEffect;
    ASSERT_NE(glow, nullptr);
    ASSERT_NE(screen->skillButton, nullptr);
    const auto lit = [&] {
        const bool on = glow->activeInHierarchy();
        EXPECT_EQ(screen->skillButton->normalSprite(), on ? "btn_skill_on" : "btn_skill_off");
        return on;
    };
    ASSERT_FALSE(character->skill.updatable);
    app->RunFrames(1);
    EXPECT_TRUE(lit());
    TapSkill();
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_TRUE(character->skillOn);
    EXPECT_FALSE(lit()) << "the slash runs";
    TapSkill();
    EXPECT_EQ(uses.size(), 1u) << "a press while it runs starts nothing";
    for (int i = 0; i < 30 * 5 && character->skillOn; ++i) app->RunFrames(1);
    ASSERT_FALSE(character->skillOn);
    app->RunFrames(1);
    EXPECT_TRUE(lit()) << "the slash is over";
    screen->PauseButtonClick();
    app->RunFrames(1);
    EXPECT_FALSE(lit()) << "paused";
    screen->PauseButtonClick();
    app->RunFrames(1);
    EXPECT_TRUE(lit());
}

}  // namespace

