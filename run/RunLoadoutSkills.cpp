// The run's side of the character's main skill, its starting gold and its camera shakes.
#include "character/CharacterSkillData.h"
#include "engine/GameObject.h"
#include "run/EnemyItemObj.h"
#include "run/GameManager.h"
#include "run/RunLoadout.h"

namespace {
// The hooks hand the effect over as a plain int; it is cast back to the enum here because the
// run's listeners take its name.
std::string KindName(int effect) { return EnumName(static_cast<CharacterSkillData::EFFECT>(effect)); }
}  // namespace

// Without a run controller the skill counts as usable, unlike the other yes-or-no queries here,
// which then answer false.
bool RunLoadout::SkillAble() const { return GameManager::instance == nullptr || GameManager::instance->SkillAbleCheck(); }

bool RunLoadout::Cleared() const { return GameManager::instance != nullptr && GameManager::instance->clear; }

void RunLoadout::SkillUsed(int effect) {
    const GameManager* run = GameManager::instance;
    // The callback may be unset, so it is tested before the call; with no listener or no run the
    // event is dropped.
    if (run && run->onSkillUse) run->onSkillUse(KindName(effect));
}

void RunLoadout::SkillEnded(int effect) {
    const GameManager* run = GameManager::instance;
    if (run && run->onSkillEnd) run->onSkillEnd(KindName(effect));
}

// Without a run controller the answer is a default-constructed Decimal.
engine::Decimal RunLoadout::SkillPoint() const { return GameManager::instance ? GameManager::instance->sp : engine::Decimal(); }

bool RunLoadout::UseSkillPoint(float amount) {
    // Without a run controller nothing is spent and the answer is false, so a skill that SkillAble
    // lets through can still be refused here.
    return GameManager::instance != nullptr && GameManager::instance->UseSkillPoint(amount);
}

bool RunLoadout::UseSkillPoint(int amount) {
    return GameManager::instance != nullptr && GameManager::instance->UseSkillPoint(amount);
}

void RunLoadout::SetRunTimeScale(float scale) {
    if (GameManager::instance) GameManager::instance->timeScale = scale;
}

bool RunLoadout::RewardScreenOn() const { return GameManager::instance != nullptr && GameManager::instance->rewardOn; }

void RunLoadout::OpenBuffShop() {
    if (GameManager::instance) GameManager::instance->RewardOn(false, {});
}

bool RunLoadout::HardMode() const { return GameManager::instance != nullptr && GameManager::instance->hard; }

void RunLoadout::ThrowGoldCoin(engine::GameObject* parent, engine::Vector3 localPosition, engine::Vector2 force) {
    GameManager* run = GameManager::instance;
    EnemyItemObj* gold = run != nullptr ? run->EnemyGoldObjOn() : nullptr;
    // No run controller, or no coin object from it, means no throw.
    if (gold == nullptr) return;
    // The parent is set before the position and scale because both are local to it. With a null
    // parent the coin stays under the one it already has, and localPosition is read in that space.
    if (parent != nullptr) gold->transform().SetParent(&parent->transform(), false);
    gold->transform().SetLocalPosition(localPosition);
    gold->transform().SetLocalScale(engine::Vector3::One());
    gold->SetValue(1);
    gold->MoveRight(force.x, force.y);
}

void RunLoadout::CameraShakeStart(float duration, float strength) {
    if (GameManager::instance) GameManager::instance->CameraShakeStart(duration, strength);
}
