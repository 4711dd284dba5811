/*
 * Moves pulled items toward the character and applies what each kind gives when collected. A
 * magnet field sets the pull going, the fixed update closes the distance, and on reaching the
 * character it calls the kind's own GetItem. The kinds here stop the pull, pass their value to the
 * run or the character, and end by returning to the run's pool. The item type set at set-up
 * decides which pool that is, so it must be right before the first pick-up.
 */
#include "run/StageItemObject.h"

#include "buffs/BuffData.h"
#include "character/CharacterObject.h"
#include "client/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "run/GameManager.h"

#include <cmath>

namespace {
constexpr int kSoundGold = 84;
constexpr int kSoundPotion = 85;
constexpr int kSoundExp = 86;
constexpr int kSoundWindField = 173;
constexpr int kGoldAttack = static_cast<int>(BuffData::EFFECT::GOLDATTACK);
}  // namespace

CharacterObject* StageItemObject::Player() {
    // Looked up on each call instead of stored, so an item follows whichever character the run has
    // now.
    return GameManager::instance != nullptr ? GameManager::instance->playerObj : nullptr;
}

void StageItemObject::PlaySound(int index) {
    if (SoundManager::instance) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, index);
}

void StageItemObject::Pool() {
    moveOn = false;
    // Hidden before the run takes it, and hidden even when there is no run to take it.
    gameObject()->SetActive(false);
    if (GameManager::instance != nullptr) GameManager::instance->SaveEnactiveMapItem(itemType, gameObject());
}

void StageItemObject::PlayEffectState(engine::Animator* animator, const char* state) {
    if (animator != nullptr) animator->Play(state);
}

void StageItemObject::FixedUpdate() {
    if (!moveOn) return;
    CharacterObject* player = Player();
    // The pull stays switched on, so the item moves again as soon as there is a character.
    if (player == nullptr) return;
    const engine::Vector3 to = player->transform().position();
    const engine::Vector3 from = transform().position();
    const engine::Vector3 delta{to.x - from.x, to.y - from.y, to.z - from.z};
    const float d = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    // This test also keeps d away from zero for the division below.
    if (d < kReachDistance) {
        moveOn = false;
        GetItem();
        return;
    }
    // A fraction of the remaining way, not a distance: at speed 4, a 0.02 s tick and d = 2 it is
    // 0.04, which moves the item 0.08 units.
    const float step = moveSpeed * engine::Time::deltaTime() / d;
    transform().SetPosition({from.x + delta.x * step, from.y + delta.y * step, from.z + delta.z * step});
}

void StageItemObject::SetMoveOn(bool on, int overlap) {
    // A shop stop has to stay where the map put it, so magnet fields do not move it.
    if (itemType == StageItemData::ItemType::SHOP) return;
    moveOn = on;
    // Worked out from the basic speed each time, so repeated calls do not pile up: an overlap of 2
    // gives 4 + 3 = 7.
    moveSpeed = basicMoveSpeed + 1.5f * static_cast<float>(overlap);
}

void StageItemObject::SetPosition(const StageItemData& row) {
    transform().SetLocalPosition({row.localX, row.localY, 0});
    if (iconSprite != nullptr) iconSprite->sortingOrder = 290;
}

void StageItemGoldObj::Awake() {
    itemType = StageItemData::ItemType::GOLD;
    PlayEffectState(effectAnimator, "item_gold_new");
    SetScale();
}

void StageItemGoldObj::GetItem() {
    moveOn = false;
    PlaySound(kSoundGold);
    // A coin of value 2 in a run with 3 gold per coin adds 6.
    if (GameManager* run = GameManager::instance) run->AddGold(value * run->goldPerCoin);
    if (CharacterObject* player = Player()) {
        // Picking up a coin is also the trigger for equipment buffs of the gold-attack effect.
        player->ActiveEquipmentBuff(kGoldAttack);
        // The effect is placed where the item lies, so it has to come before the item is pooled.
        player->GetItemEffectOn(transform().position());
    }
    Pool();
}

void StageItemGoldObj::SetScale() {
    // Reads the value at the moment of the call; a later change of value needs another call to
    // show.
    const float scale = value >= 2 ? 2.0f : 1.0f;
    transform().SetLocalScale({scale, scale, scale});
}

void StageItemPotionObject::Awake() {
    itemType = StageItemData::ItemType::POTION;
    PlayEffectState(effectAnimator, "item_heart");
}

void StageItemPotionObject::GetItem() {
    moveOn = false;
    PlaySound(kSoundPotion);
    if (CharacterObject* player = Player()) {
        // The value is handed over as it is; the character works out the healing.
        player->GetHPPotion(value);
        player->GetItemEffectOn(transform().position());
    }
    Pool();
}

void StageItemCollectionObject::Awake() { itemType = StageItemData::ItemType::COLLECTION; }

void StageItemCollectionObject::GetItem() {
    moveOn = false;
    // The value goes to the run, not the character, so this pick-up works without one.
    if (GameManager* run = GameManager::instance) run->AddCollection(value);
    Pool();
}

void StageItemSPObj::Awake() {
    itemType = StageItemData::ItemType::SP;
    PlayEffectState(effectAnimator, "item_mana");
}

void StageItemSPObj::GetItem() {
    moveOn = false;
    if (CharacterObject* player = Player()) {
        // Goes through the same call as an experience orb, so both feed one total.
        player->GetExp(value);
        player->GetItemEffectOn(transform().position());
    }
    Pool();
}

void StageItemExpObj::Awake() {
    itemType = StageItemData::ItemType::EXP;
    PlayEffectState(effectAnimator, "item_mana");
}

void StageItemExpObj::GetItem() {
    moveOn = false;
    PlaySound(kSoundExp);
    if (CharacterObject* player = Player()) {
        player->GetExp(value);
        player->GetItemEffectOn(transform().position());
    }
    Pool();
}

// Leaves the type alone; Pool files the item under it, so it must be written during set-up.
void StageItemDashObj::Awake() { PlayEffectState(effectAnimator, "item_winddash"); }

void StageItemDashObj::GetItem() {
    moveOn = false;
    if (CharacterObject* player = Player()) player->GetDashItem();
    Pool();
}

void StageItemJumpObj::Awake() { PlayEffectState(effectAnimator, "item_winddash"); }

void StageItemJumpObj::GetItem() {
    moveOn = false;
    if (CharacterObject* player = Player()) player->GetJumpItem();
    Pool();
}

void StageItemWindFieldObj::Awake() {
    itemType = StageItemData::ItemType::WINDFIELD;
    // Resets whatever scale the object was built with.
    transform().SetLocalScale({1, 1, 1});
}

void StageItemWindFieldObj::GetItem() {
    moveOn = false;
    PlaySound(kSoundWindField);
    // A value of 2 with 5 per item adds 10. The factor starts at 0, so an item whose factor was
    // not set adds nothing.
    if (GameManager* run = GameManager::instance) run->AddWindFieldItem(value * perItem);
    Pool();
}
