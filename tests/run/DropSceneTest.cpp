// What dying enemies drop and the starting gold, in the "Game" scene over the sample pack: thrown
// out, they fly to the character after a moment, are collected once and go back to their pools.
#include "tests/run/SampleStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "client/PrefabManager.h"
#include "enemies/EnemyData.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "run/DropItem.h"
#include "run/EnemyItemObj.h"
#include "run/GameUI.h"
#include "run/MapObject.h"
#include "run/StageItemObject.h"
#include "run/StageRoot.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using Type = EnemyItemObj::EnemyItemType;

class DropScene : public runtest::SampleStage {
protected:
    // The maps' own coins and items put away, so only the drops pay.
    void ClearMapItems() {
        for (MapObject* map : run->mapObjects) {
            if (map == nullptr) continue;
            for (StageItemObject* item : map->gameObject()->GetComponentsInChildren<StageItemObject>(true)) {
                item->gameObject()->SetActive(false);
            }
        }
    }
    // Runs until every drop is collected, closing the start map's shop on the way.
    void RunUntilCollected(const std::vector<EnemyItemObj*>& drops, double seconds) {
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end) {
            app->RunFrames(1);
            if (BuffShopUI* shop = GameUI::instance->buffShopUI; shop != nullptr && shop->IsOpen()) shop->UIOff();
            bool left = false;
            for (const EnemyItemObj* drop : drops) left = left || drop->gameObject()->activeSelf();
            if (!left) return;
        }
    }
    // A drop thrown from just ahead of the character, as an enemy's death throws it.
    void Throw(EnemyItemObj* drop, int value) {
        drop->transform().SetParent(&scene->stageRoot->transform(), false);
        const engine::Vector3 at = run->playerObj->transform().position();
        drop->transform().SetPosition({at.x + 3, at.y + 1, 0});
        drop->SetValue(value);
        drop->MoveRight(2);
    }
};

TEST_F(DropScene, TheStartingGoldFliesToTheCharacterAndPaysACoinEach) {
    LoginManager::player->abilityStartingGold = 3;
    Play(1);
    ASSERT_NE(run->playerObj, nullptr);
    ClearMapItems();
    EXPECT_EQ(run->playerObj->abilityStartingGold, 3);
    const int goldBefore = run->gold;
    std::vector<EnemyItemObj*> coins;
    for (engine::Transform* child : run->playerObj->transform().parent()->Children()) {
        if (auto* coin = child->gameObject()->GetComponent<EnemyItemObj>()) coins.push_back(coin);
    }
    ASSERT_EQ(coins.size(), 3u) << "thrown under the character's parent";
    for (const EnemyItemObj* coin : coins) {
        EXPECT_EQ(coin->enemyItemType, Type::GOLD);
        EXPECT_EQ(coin->value, 1);
        EXPECT_FALSE(coin->moveOn) << "they fall before they fly";
    }
    RunUntilCollected(coins, 5);
    EXPECT_EQ(run->gold, goldBefore + 3 * run->goldPerCoin);
    EXPECT_EQ(run->enemyGoldObjList.size(), 3u) << "each back in the gold pool";
    EXPECT_EQ(run->EnemyGoldObjOn(), coins.front()) << "the pool gives its first idle coin back";
}

TEST_F(DropScene, EachDropKindPaysWhatItCarriesOnceAndGoesBackToItsPool) {
    Play(1);
    ClearMapItems();
    CharacterObject* character = run->playerObj;
    ASSERT_NE(character, nullptr);
    character->life = character->maxLife / engine::Decimal(2);
    const engine::Decimal lifeBefore = character->life;
    const int goldBefore = run->gold;
    const int scrollsBefore = run->scrollNum;
    const int expBefore = run->GetExp();

    EnemyItemObj* bossCoin = run->EnemyGoldObjOn();
    bossCoin->bossDrop = true;
    EnemyItemObj* coin = run->EnemyGoldObjOn();
    EnemyItemObj* potion = run->EnemyPotionObjOn();
    EnemyItemObj* scroll = run->EnemyScrollObjOn();
    EnemyItemObj* exp = run->EnemyExpObjOn();
    const std::vector<EnemyItemObj*> drops{bossCoin, coin, potion, scroll, exp};
    for (EnemyItemObj* drop : drops) ASSERT_NE(drop, nullptr);
    EXPECT_EQ(potion->enemyItemType, Type::HP);
    EXPECT_EQ(scroll->enemyItemType, Type::SCROLL);
    EXPECT_EQ(exp->enemyItemType, Type::EXP);
    Throw(bossCoin, 1);
    Throw(coin, 1);
    Throw(potion, 10);
    Throw(scroll, 2);
    Throw(exp, 5);
    coin->GetItem();
    EXPECT_EQ(run->gold, goldBefore) << "nothing is collected before the drop flies";
    RunUntilCollected(drops, 5);
    for (const EnemyItemObj* drop : drops) EXPECT_FALSE(drop->gameObject()->activeSelf());
    EXPECT_EQ(run->gold, goldBefore + run->goldPerCoin) << "a boss's coin pays nothing";
    EXPECT_GT(character->life, lifeBefore);
    EXPECT_EQ(run->scrollNum, scrollsBefore + 2);
    EXPECT_GT(run->GetExp(), expBefore);
    coin->GetItem();
    EXPECT_EQ(run->gold, goldBefore + run->goldPerCoin) << "a second pick-up of the same drop counts nothing";
    EXPECT_EQ(run->enemyGoldObjList.size(), 2u);
    EXPECT_EQ(run->enemyPotionObjList.size(), 1u);
    EXPECT_EQ(run->enemyScrollObjList.size(), 1u);
    EXPECT_EQ(run->enemyExpObjList.size(), 1u);
}

// Only the character picks drops up, by a test of their own: thrown together, through the ground
// and past the screen's sensors, drops meet nothing in the physics world, not even the character's
// colliders, nor one another.
TEST_F(DropScene, ThrownDropsMeetNothingInThePhysicsWorld) {
    Play(1);
    ClearMapItems();
    struct Met : engine::Component {
        std::vector<std::string> others;
        void OnTriggerEnter2D(engine::Collider2D* other) override { others.push_back(other->gameObject()->name); }
        void OnCollisionEnter2D(const engine::Collision2D& c) override { others.push_back(c.gameObject()->name); }
    };
    ASSERT_NE(run->playerObj, nullptr);
    const std::vector<EnemyItemObj*> drops{run->EnemyGoldObjOn(), run->EnemyGoldObjOn(), run->EnemyPotionObjOn()};
    std::vector<Met*> met;
    for (EnemyItemObj* drop : drops) {
        ASSERT_NE(drop, nullptr);
        met.push_back(drop->gameObject()->AddComponent<Met>());
        Throw(drop, 1);
    }
    RunUntilCollected(drops, 5);
    for (const EnemyItemObj* drop : drops) EXPECT_FALSE(drop->gameObject()->activeSelf()) << "collected";
    for (const Met* m : met) EXPECT_EQ(m->others, std::vector<std::string>{});
}

// A drop out of reach while it falls is picked up by touching the character once it flies, not
// only on reaching the point it flies to; thrown again from its pool, it is picked up alike.
TEST_F(DropScene, AFlyingDropIsPickedUpOnTouchingTheCharacter) {
    Play(1);
    ClearMapItems();
    ASSERT_NE(run->playerObj, nullptr);
    struct Landing : engine::Component {
        const engine::Transform* character = nullptr;
        std::vector<float> left;  // how far from the point it flew to, as each pick-up took it
        void OnDisable() override {
            const engine::Vector3 at = transform().position(), to = character->position();
            left.push_back(std::hypot(at.x - to.x, at.y - (to.y + 1)));
        }
    };
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        const std::vector<EnemyItemObj*> drops{run->EnemyGoldObjOn(), run->EnemyPotionObjOn(), run->EnemyExpObjOn()};
        std::vector<Landing*> landings;
        for (EnemyItemObj* drop : drops) {
            ASSERT_NE(drop, nullptr);
            auto* landing = drop->GetComponent<Landing>();
            if (landing == nullptr) landing = drop->gameObject()->AddComponent<Landing>();
            landing->character = &run->playerObj->transform();
            landings.push_back(landing);
            Throw(drop, 1);
        }
        RunUntilCollected(drops, 5);
        for (size_t i = 0; i < drops.size(); ++i) {
            EXPECT_FALSE(drops[i]->gameObject()->activeSelf()) << "collected";
            ASSERT_EQ(landings[i]->left.size(), static_cast<size_t>(round + 1)) << "the same drop from its pool";
            EXPECT_GT(landings[i]->left.back(), 0.2f) << "touched before it reached the point";
        }
    }
}

// How far a drop's circle stands off the character's body (its capsule), after the drop's own step:
// below zero they overlap.
struct Clearance : engine::Component {
    const CharacterObject* character = nullptr;
    const EnemyItemObj* drop = nullptr;
    std::vector<float> flying;  // at each step it flew on
    std::vector<float> taken;   // as each pick-up took it

    float Gap() const {
        const engine::CapsuleCollider2D& capsule = *character->m_CapsulleCollider;
        const engine::Vector3 at = character->transform().position();
        const float radius = capsule.size().x * 0.5f;
        const float half = capsule.size().y * 0.5f - radius;
        const engine::Vector2 middle{at.x + capsule.offset().x, at.y + capsule.offset().y};
        const engine::Vector3 p = transform().position();
        const float y = std::clamp(p.y, middle.y - half, middle.y + half);
        return std::hypot(p.x - middle.x, p.y - y) - radius - drop->pickupCircle->radius();
    }
    void FixedUpdate() override {
        if (drop->moveOn) flying.push_back(Gap());
    }
    void OnDisable() override { taken.push_back(Gap()); }
};

// A flying drop is taken at the first step its circle touches the character's body and at none
// before: thrown from ahead, from behind and from above, and from the pool again, each stays clear
// of the body at every step it flies on and reaches into it where it is taken.
TEST_F(DropScene, AFlyingDropIsTakenAtTheFirstStepItTouchesTheCharactersBodyAndNotBefore) {
    Play(1);
    ClearMapItems();
    CharacterObject* character = run->playerObj;
    ASSERT_NE(character, nullptr);
    ASSERT_NE(character->m_CapsulleCollider, nullptr);
    struct Throw {
        const char* name;
        engine::Vector3 from;  // from the character
        engine::Vector2 force;
    };
    const Throw throws[] = {{"ahead", {3, 1, 0}, {2, 10}},
                            {"behind", {-2, 1, 0}, {-1, 6}},
                            {"above", {0.2f, 4, 0}, {0, 0}},
                            {"far ahead", {7, 2, 0}, {4, 12}}};
    for (int round = 0; round < 2; ++round) {
        std::vector<EnemyItemObj*> drops;
        std::vector<Clearance*> clearances;
        for (const Throw& t : throws) {
            EnemyItemObj* drop = run->EnemyGoldObjOn();
            ASSERT_NE(drop, nullptr);
            ASSERT_NE(drop->pickupCircle, nullptr);
            auto* clearance = drop->GetComponent<Clearance>();
            if (clearance == nullptr) clearance = drop->gameObject()->AddComponent<Clearance>();
            clearance->character = character;
            clearance->drop = drop;
            clearance->flying.clear();
            drop->transform().SetParent(&scene->stageRoot->transform(), false);
            drop->transform().SetPosition(character->transform().position() + t.from);
            drop->SetValue(1);
            drop->MoveRight(t.force.x, t.force.y);
            drops.push_back(drop);
            clearances.push_back(clearance);
        }
        RunUntilCollected(drops, 5);
        for (size_t i = 0; i < drops.size(); ++i) {
            SCOPED_TRACE(std::string(throws[i].name) + (round == 0 ? "" : ", from the pool"));
            const Clearance& c = *clearances[i];
            EXPECT_FALSE(drops[i]->gameObject()->activeSelf()) << "collected";
            ASSERT_EQ(c.taken.size(), static_cast<size_t>(round + 1));
            EXPECT_FALSE(c.flying.empty()) << "it flew before it was taken";
            // The body's straight sides cut in by a hundredth at their ends.
            for (const float gap : c.flying) EXPECT_GT(gap, -0.011f) << "clear while it flies";
            EXPECT_LE(c.taken.back(), 1e-4f) << "touching where it is taken";
        }
    }
}

// A flying drop meets the character's colliders as they are at its step: a reach added after the
// first pick-up takes the next drop far off, and once that reach is destroyed and gone, the drop
// after it is taken at the body again.
TEST_F(DropScene, AFlyingDropMeetsTheCharactersCollidersAsTheyAreAtItsStep) {
    Play(1);
    ClearMapItems();
    CharacterObject* character = run->playerObj;
    ASSERT_NE(character, nullptr);
    auto takenAt = [&](const char* what) {
        EnemyItemObj* drop = run->EnemyGoldObjOn();
        auto* c = drop->GetComponent<Clearance>();
        if (c == nullptr) c = drop->gameObject()->AddComponent<Clearance>();
        c->character = character;
        c->drop = drop;
        c->taken.clear();
        Throw(drop, 1);
        RunUntilCollected({drop}, 5);
        EXPECT_FALSE(drop->gameObject()->activeSelf()) << what << ": collected";
        return c->taken.empty() ? -1.0f : c->taken.back();
    };
    EXPECT_LE(takenAt("the body alone"), 1e-4f);
    auto* reach = run->playerObj->gameObject()->AddComponent<engine::CircleCollider2D>();
    reach->SetTrigger(true);
    reach->SetRadius(3);
    app->RunFrames(1);
    EXPECT_GT(takenAt("with the reach"), 1.0f) << "taken by the reach, well off the body";
    engine::GameObject::Destroy(reach);
    app->RunFrames(2);
    EXPECT_LE(takenAt("the reach gone"), 1e-4f);
}

// While it falls, before it flies, a drop is not taken even through the character's body.
TEST_F(DropScene, AFallingDropIsNotTakenThroughTheCharactersBody) {
    Play(1);
    ClearMapItems();
    CharacterObject* character = run->playerObj;
    ASSERT_NE(character, nullptr);
    EnemyItemObj* drop = run->EnemyGoldObjOn();
    ASSERT_NE(drop, nullptr);
    ASSERT_NE(drop->pickupCircle, nullptr);
    auto* clearance = drop->gameObject()->AddComponent<Clearance>();
    clearance->character = character;
    clearance->drop = drop;
    drop->transform().SetParent(&scene->stageRoot->transform(), false);
    drop->transform().SetPosition(character->transform().position() + engine::Vector3{0, 1.4f, 0});
    drop->SetValue(1);
    drop->MoveRight(0, 0);
    const int gold = run->gold;
    bool overlapped = false;
    const double flies = engine::Time::time() + EnemyItemObj::kPickupDelay;
    while (engine::Time::time() + engine::Time::deltaTime() < flies && !drop->moveOn) {
        overlapped = overlapped || clearance->Gap() < -0.1f;
        app->RunFrames(1);
        ASSERT_TRUE(drop->gameObject()->activeSelf()) << "taken while falling";
    }
    EXPECT_TRUE(overlapped) << "it fell through the body";
    EXPECT_EQ(run->gold, gold);
    RunUntilCollected({drop}, 3);
    EXPECT_FALSE(drop->gameObject()->activeSelf()) << "taken once it flies";
    EXPECT_EQ(run->gold, gold + run->goldPerCoin);
}

// Its coins as a kill throws them: each worth the mode's value, and the kill's report counting the
// coins placed, none when the pool gives none.
TEST_F(DropScene, AKillsCoinsAreWorthTheModesValueAndTheReportCountsThosePlaced) {
    struct Case {
        const char* name;
        StageData::MapType type;
        int stageMode;
        int level;      // the infinite level reached
        bool emptyPool; // no coin template, no idle coin
        int value;      // each coin's worth
        int reported;   // coins the kill tells
    };
    const Case cases[] = {
        {"a chapter stage", StageData::MapType::STAGE, 1, 1, false, 1, 3},
        {"infinite, its first level", StageData::MapType::INFINITE, 5, 1, false, 6, 3},
        {"infinite, its third level", StageData::MapType::INFINITE, 5, 3, false, 8, 3},
        {"infinite past its level table", StageData::MapType::INFINITE, 5, 13, false, 17, 3},
        {"a pool that gives no coin", StageData::MapType::STAGE, 1, 1, true, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Boot();
        PlayStage(c.type, 1, c.stageMode);
        ClearMapItems();
        run->infiniteLevel = c.level;
        if (c.emptyPool) {
            for (std::string& entry : PrefabManager::instance->enemyItemPrefabs) entry.clear();
            run->enemyGoldObjList.clear();
        }
        const auto active = [this] {
            std::vector<EnemyItemObj*> coins;
            for (EnemyItemObj* item : scene->stageRoot->gameObject()->GetComponentsInChildren<EnemyItemObj>(false)) {
                if (item->enemyItemType == Type::GOLD || item->enemyItemType == Type::WINDFIELD) coins.push_back(item);
            }
            return coins;
        };
        const std::vector<EnemyItemObj*> before = active();
        EnemyObject* enemy = SpawnStandEnemy(run->playerObj->transform().position() + engine::Vector3{4, 0, 0});
        ASSERT_NE(enemy, nullptr);
        enemy->enemyData->goldDrop = {3, 4};
        enemy->enemyData->hpDrop = 0;
        int reported = -1;
        run->onEnemyKilled = [&](const EnemyObject&, const std::array<int, 4>& drops) { reported = drops[2]; };
        enemy->life = engine::Decimal(1);
        enemy->PlayerAttacked(10, AttackEffectObject::AttackType::MELEE, 0, 1, false, {}, -1);
        ASSERT_TRUE(enemy->dead);
        EXPECT_EQ(reported, c.reported);
        std::vector<int> values;
        for (EnemyItemObj* coin : active()) {
            if (std::find(before.begin(), before.end(), coin) == before.end()) values.push_back(coin->value);
        }
        EXPECT_EQ(values, std::vector<int>(static_cast<std::size_t>(c.reported), c.value));
    }
}

TEST_F(DropScene, InInfiniteModeTheGoldDropIsWindEnergyFromTheGoldPool) {
    PlayStage(StageData::MapType::INFINITE, 1, 5);
    ASSERT_NE(run->playerObj, nullptr);
    ClearMapItems();
    EnemyItemObj* wind = run->EnemyGoldObjOn();
    ASSERT_NE(wind, nullptr);
    EXPECT_EQ(wind->enemyItemType, Type::WINDFIELD);
    const int windBefore = run->windField;
    Throw(wind, 1);
    RunUntilCollected({wind}, 5);
    EXPECT_EQ(run->windField, windBefore + 1);
    EXPECT_EQ(run->enemyGoldObjList.size(), 1u);
}

}  // namespace

namespace {

// The coin a breaking gimmick throws: its arc, its end below the play area, and its pick-up.
TEST_F(DropScene, AGimmickCoinFliesItsArcAndPaysACoin) {
    Play(1);
    ClearMapItems();
    auto* object = engine::GameObject::Create("Coin", scene->stageRoot->gameObject(), false);
    auto* coin = object->AddComponent<DropItem>();
    object->SetActive(true);
    EXPECT_EQ(coin->itemType, StageItemData::ItemType::GOLD);
    object->transform().SetPosition({0, 0, 0});
    coin->SetSpeed(3, 6, -20);
    coin->moveOn = true;
    const engine::Vector3 start = object->transform().localPosition();
    app->RunSeconds(0.2);
    EXPECT_GT(object->transform().localPosition().x, start.x);
    EXPECT_LT(coin->moveSpeedY, 6) << "it falls";
    const int gold = run->gold;
    coin->GetItem();
    EXPECT_EQ(run->gold, gold + run->goldPerCoin);
    EXPECT_FALSE(object->activeSelf());
    object->SetActive(true);
    coin->SetSpeed(0, -40, 0);
    for (int i = 0; i < 120 && object->activeSelf(); ++i) app->RunFrames(1);
    EXPECT_FALSE(object->activeSelf()) << "gone below the play area";
}

}  // namespace
