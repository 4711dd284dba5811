/*
 * Moves a thrown coin along its arc and pays it out when it is collected. SetSpeed gives the
 * flight its start values, FixedUpdate moves the coin while moveOn is set, and either GetItem or
 * the fall out of the stage switches it off.
 */
#include "run/DropItem.h"

#include "buffs/BuffData.h"
#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "run/GameManager.h"

namespace {
constexpr float kLowest = -8;
constexpr int kSoundGold = 84;
constexpr int kGoldAttack = static_cast<int>(BuffData::EFFECT::GOLDATTACK);
}  // namespace

void DropItem::Awake() {
    itemType = StageItemData::ItemType::GOLD;
    PlayEffectState(effectAnimator, "item_gold_new");
}

void DropItem::SetSpeed(float speedX, float speedY, float accelY) {
    moveSpeedX = speedX;
    moveSpeedY = speedY;
    accelSpeedY = accelY;
}

void DropItem::FixedUpdate() {
    if (!moveOn) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    t.SetLocalPosition(t.localPosition() + engine::Vector3{moveSpeedX * dt, moveSpeedY * dt, 0});
    // Changed after the move, so a step uses the speed it began with: at speed 5, fall -10 and dt
    // 0.02 the coin rises 0.1, then its speed is 4.8.
    moveSpeedY += accelSpeedY * dt;
    // The move is in local space, but this limit is a world height.
    if (t.position().y < kLowest) gameObject()->SetActive(false);
}

void DropItem::GetItem() {
    PlaySound(kSoundGold);
    if (GameManager* run = GameManager::instance) run->AddGold(run->goldPerCoin);
    if (CharacterObject* player = Player()) {
        player->ActiveEquipmentBuff(kGoldAttack);
        player->GetItemEffectOn(transform().position());
    }
    gameObject()->SetActive(false);
}
