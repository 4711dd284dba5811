#pragma once
// Sample enemies placed in the real "Game" scene in front of the character, as a map places them.
#include "SampleStageFixture.h"

#include "buffs/BuffShopUI.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyData.h"
#include "enemies/EnemyKindRegistry.h"
#include "enemies/EnemyObject.h"
#include "engine/Time.h"
#include "run/GameUI.h"
#include "run/StageRoot.h"

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace runtest {

class SampleEnemies : public runtest::SampleStage {
protected:
    // Chapter stage 1 with the character past its opening, the scroll held and the auto attack
    // off, so that an enemy stays where it is placed. Held from the opening shop's close on, the
    // stage brings no pit or trap under the character meanwhile.
    void Start(bool holdEarly = false) {
        Play(1);
        character = run->playerObj;
        ASSERT_NE(character, nullptr);
        // The character swings only when a test taps: the kinds are seen acting on their own.
        run->autoAttackCheck = false;
        if (GameUI::instance->autoAttackOn) GameUI::instance->AutoAttackClick();
        // Past the opening shop, which holds the game's time.
        bool shopClosed = false;
        for (int i = 0; i < 180; ++i) {
            app->RunFrames(1);
            if (BuffShopUI* shop = GameUI::instance->buffShopUI; shop != nullptr && shop->IsOpen()) {
                shop->UIOff();
                shopClosed = true;
            }
            if (holdEarly && shopClosed) run->TheStageRoot()->MoveStop();
        }
        character->opening = false;
        engine::Time::SetTimeScale(1);
        run->TheStageRoot()->MoveStop();
        run->onEnemyKilled = [this](const EnemyObject& enemy, const std::array<int, 4>& drops) {
            kills.emplace_back(enemy.GetEnemyUid(), drops);
        };
    }
    // An enemy of the sample row placed as a map places it, at a world place ahead of the
    // character, with its stats revised by nothing.
    template <typename Kind>
    Kind* Spawn(const std::string& uid, float aheadX, float y) {
        const auto table = store->GetEnemyData(uid);
        EXPECT_NE(table, nullptr) << uid;
        if (table == nullptr) return nullptr;
        EnemyObject* enemy = run->enemyKinds.Create(EnemyKindRegistry::EnemyKind(table->index), scene->enemyRoot);
        EXPECT_NE(enemy, nullptr) << uid;
        if (enemy == nullptr) return nullptr;
        auto record = std::make_shared<EnemyData>(*table);
        const engine::Vector3 root = scene->enemyRoot->transform().position();
        record->localX = character->transform().position().x + aheadX - root.x;
        record->localY = y - root.y;
        enemy->SetData(record);
        enemy->SetPosition();
        enemy->FreeRigidbodyConstraints();
        enemy->SetStatRevise(0, 0, 0, 0, 1);
        enemy->SetBuffStat();
        enemy->SetBodyHitInfo();
        run->AddEnemyList(enemy);
        auto* kind = dynamic_cast<Kind*>(enemy);
        EXPECT_NE(kind, nullptr) << uid << " is not of the kind its template index names";
        return kind;
    }
    void Seconds(double seconds) { app->RunSeconds(seconds); }
    // No hit of the character's is critical, so a test can name each hit's damage.
    void NoCriticals() {
        character->criticalRate = 0;
        character->skillCriticalUp = 0;
        character->abilityCritical = 0;
        character->buffCrt = 0;
    }
    float X(const engine::Component& c) const { return c.transform().position().x; }

    CharacterObject* character = nullptr;
    std::vector<std::pair<std::string, std::array<int, 4>>> kills;
};

// The character's feet stand at y -3.8 on the sample start map.
constexpr float kGround = -3.4f;

}  // namespace runtest
