/*
 * Flies a meteor at constant speed until it touches ground, a block or the map limit, then breaks
 * it or hands it back to the GameManager. SetDropSpeed comes first, then FallStart, which runs
 * Fall as a coroutine. The trigger handler stops that coroutine and starts Break, which scatters
 * coins, smashes certain blocks, shows the effect and returns the meteor after a pause. The flag
 * fall is shared by both sides and marks the time in which contacts count.
 */
#include "run/Gimmick_meteor.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "enemies/EnemyObject.h"
#include "character/CharacterObject.h"
#include "run/BlockBase.h"
#include "run/BlockObject.h"
#include "run/GameManager.h"
#include "run/GimmickDrop.h"
#include "run/MapGimmickSound.h"
#include "run/MapLimitObj.h"

#include <vector>

namespace {
constexpr int kSoundFall = 139;
constexpr int kSoundLand = 140;
constexpr float kBreakTime = 1;
constexpr float kCoinFall = -15;
constexpr float kStandingPush = 4;
}  // namespace

int Gimmick_meteor::SmashCoins(float width) {
    // The fraction is cut off before halving: 5.5 becomes 5 and gives 2 coins, 1.9 becomes 1 and
    // gives 1. A width of 0, passed when the block has no BlockBase, also gives 1.
    const int whole = static_cast<int>(width);
    return whole <= 1 ? 1 : whole / 2;
}

void Gimmick_meteor::FallStart() {
    StopCoroutine(fallCoroutine);
    gimmicksound::PlayOnce(kSoundFall);
    fallCoroutine = StartCoroutine(Fall());
}

engine::Routine Gimmick_meteor::Fall() {
    if (meteorObj) meteorObj->SetActive(true);
    fall = true;
    // The vertical speed is fixed here for the whole fall, while dropX is read again on each
    // frame. A later SetDropSpeed would therefore change the slant only.
    const float speedY = dropYStart;
    while (fall) {
        const float dt = engine::Time::deltaTime();
        engine::Transform& t = transform();
        t.SetPosition(t.position() + engine::Vector3{dropX * dt, speedY * dt, 0});
        co_await engine::NextFrame();
    }
}

void Gimmick_meteor::OnTriggerEnter2D(engine::Collider2D* other) {
    // The first ground, block or limit contact clears fall, so a meteor touching two blocks at
    // once breaks on one of them.
    if (!fall || !other) return;
    engine::GameObject* object = other->gameObject();
    if (object->tag == "Ground" || object->tag == "Block") {
        fall = false;
        StopCoroutine(fallCoroutine);
        fallCoroutine = {};
        StartCoroutine(Break(object));
        return;
    }
    // At the map limit the meteor goes back at once, with no coins, sound or effect.
    if (object->GetComponent<MapLimitObj>()) {
        fall = false;
        StopCoroutine(fallCoroutine);
        fallCoroutine = {};
        if (GameManager* run = GameManager::instance) {
            run->ReportGimmick("meteorLost", "meteor", 0, object->name);
            run->ReturnGimmickMeteor(this);
        }
    }
}

bool Gimmick_meteor::Scatter(float offsetX) {
    // The meteor's parent is passed on, not the meteor itself, because the meteor is hidden and
    // returned while the coin has to go on moving.
    DropItem* coin = gimmickdrop::Leave(transform().parent() ? transform().parent()->gameObject() : nullptr,
                                        transform().position() + engine::Vector3{offsetX, 0, 0}, coinPrefab, windEnergyPrefab, "meteor");
    if (!coin) return false;
    engine::Random& random = engine::Random::Global();
    const int speedX = random.Range(-3, 1);
    const int speedY = random.Range(5, 7);
    coin->SetSpeed(static_cast<float>(speedX), static_cast<float>(speedY), kCoinFall);
    coin->SetMoveOn(true, 1);
    return true;
}

engine::Routine Gimmick_meteor::Break(engine::GameObject* landed) {
    gimmicksound::PlayOnce(kSoundLand);
    GameManager* run = GameManager::instance;
    if (landed->tag == "Ground") {
        // Each answer counts as 0 or 1, so the report carries the number of coins really left,
        // from 0 to 2.
        int coins = int{Scatter(-0.5f)};
        coins += int{Scatter(0.5f)};
        if (run) run->ReportGimmick("meteorLand", "meteor", coins, "ground");
    } else {
        // The two smashable kinds keep their floor in different colliders, an edge for
        // EdgeBlockObj and a box for TrapBlockObj. On other blocks the pointer stays null, and the
        // landing is reported without coins or damage to the block.
        FallingBlockObj* block = landed->GetComponent<EdgeBlockObj>();
        engine::Collider2D* collider = nullptr;
        if (block) {
            collider = landed->GetComponent<engine::EdgeCollider2D>();
        } else if ((block = landed->GetComponent<TrapBlockObj>())) {
            collider = landed->GetComponent<engine::BoxCollider2D>();
        }
        if (block) {
            // The list is copied so that the loop stays valid even if overturning an enemy changes
            // collideEnemyList.
            const std::vector<engine::GameObject*> standing = block->collideEnemyList;
            for (engine::GameObject* enemy : standing) {
                if (auto* body = enemy ? enemy->GetComponent<EnemyObject>() : nullptr) body->OverTurnOn(1, 1, false);
            }
            if (block->collidePlayer && run && run->playerObj && run->playerObj->m_rigidbody)
                run->playerObj->m_rigidbody->AddForce({0, kStandingPush}, engine::Rigidbody2D::ForceMode::Force);
            if (collider) collider->SetEnabled(false);
            const BlockBase* tiles = block->GetComponent<BlockBase>();
            int coins = 0;
            // SmashCoins is evaluated once, as the start of the countdown. The coins share one
            // starting point and spread through the random speeds set in Scatter.
            for (int i = SmashCoins(tiles ? tiles->width : 0); i > 0; --i) coins += int{Scatter(0)};
            block->Broken();
            if (run) run->ReportGimmick("meteorSmash", "meteor", coins, landed->tag);
        } else if (run) {
            run->ReportGimmick("meteorLand", "meteor", 0, "block");
        }
    }
    // Only the body is hidden here. The meteor itself is held back for kBreakTime so that the
    // effect can be seen before it is returned.
    if (meteorObj) meteorObj->SetActive(false);
    if (breakEffect) {
        breakEffect->gameObject()->SetActive(true);
        breakEffect->Play();
    }
    co_await engine::WaitForSeconds(kBreakTime);
    if (run) run->ReturnGimmickMeteor(this);
}
