/*
 * Runs an endless round of wait, roll, icon spin, result and effect for as long as the buff is
 * active. The outcome is settled before the spin, which is only a show, and Apply hands it to the
 * matching effect object or method. Sword auras are pooled in swordAuraList and come back through
 * ReturnSwordAura.
 */
#include "buffs/RandomEffectBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/IdlePool.h"
#include "buffs/RandomEffectBombObj.h"
#include "buffs/RandomEffectEarthquakeObj.h"
#include "buffs/RandomEffectHolySwordObj.h"
#include "buffs/RandomEffectSwordAuraObj.h"
#include "buffs/RandomEffectUpBuffObj.h"
#include "character/CharacterObject.h"
#include "character/CharacterRunHooks.h"
#include "client/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/render/SpriteRenderer.h"

namespace {

bool Alive(const CharacterObject* character) { return character != nullptr && character->GetLife() > engine::Decimal(0); }

}  // namespace

void RandomEffectBuffObj::BuffEffect() {
    // Only the first raise may start the coroutine; a second one would run its own rounds beside
    // it.
    if (!FirstRaise()) return;
    resultEffect = -1;
    fixedEffect = -1;
    StartCoroutine(RandomEffect());
}

// Maps a roll to an outcome: 7 returns third unchanged, 30 is a bomb, 80 is a heal. A roll of 55
// is a meteor when that raise is held and otherwise a heal.
int RandomEffectBuffObj::OutcomeOf(int roll, int third, bool meteor) {
    if (roll < 10) return third;
    if (roll < 55) return BOMB;
    if (roll == 55 && meteor) return METEOR;
    return HEAL;
}

void RandomEffectBuffObj::ShowIcon(int picture) {
    if (iconSpriteRenderer == nullptr) return;
    iconSpriteRenderer->gameObject()->SetActive(true);
    // A picture number outside the list, such as the initial -1, leaves the previous sprite in
    // place.
    if (picture >= 0 && picture < static_cast<int>(iconSprites.size())) iconSpriteRenderer->sprite = iconSprites[static_cast<std::size_t>(picture)];
}

engine::Routine RandomEffectBuffObj::RandomEffect() {
    // Tested only between rounds, so a round already begun runs to its end after the flag is
    // cleared.
    while (buffActive) {
        // A delay of 10 waits 8 seconds, with the spin and result display coming on top. A delay
        // of 2 or less is used whole, so the subtraction can never reach zero or below.
        co_await engine::WaitForSeconds(delay > 2 ? delay - 2 : delay);
        while (!Alive(Character())) co_await engine::WaitForSeconds(kDeadRetry);
        engine::Random& random = engine::Random::Global();
        const int roll = random.Range(0, 100);
        // The second roll is made only when the first falls below 10, the one case that uses it.
        const int third = roll < 10 ? random.Range(0, 3) : 0;
        resultEffect = OutcomeOf(roll, third, randomEffectUpBuffObj != nullptr);
        SoundManager* sound = SoundManager::instance;
        // The slot is kept so that this very sound can be stopped when the spin ends.
        const int slot = sound != nullptr ? sound->SoundPlay(SoundManager::SoundType::SE, kSpinSound) : -1;
        // Each picture's end is kept against the spin's start, so that frames longer than a step
        // do not make the spin longer.
        const engine::Time::Ticks spun = engine::Time::TimeTicks();
        // The bound is inclusive, so kSpinSteps + 1 pictures are shown, going round the outcomes
        // in order.
        for (int step = 0; step <= kSpinSteps; ++step) {
            ShowIcon(step % kOutcomes);
            // With a step of 0.1 seconds, the third picture is due to end at 0.3; if 0.25 have
            // passed, it waits only 0.05.
            const double due = (step + 1) * kSpinStep - engine::Time::ToSeconds(engine::Time::TimeTicks() - spun);
            co_await engine::WaitForSeconds(static_cast<float>(due));
        }
        if (sound != nullptr) sound->SoundStop(slot, SoundManager::SoundType::SE, kSpinSound);
        buffhits::PlaySound(kResultSound);
        ShowIcon(resultEffect);
        if (iconTweenAlpha != nullptr) {
            iconTweenAlpha->ResetToBeginning();
            iconTweenAlpha->PlayForward();
        }
        co_await engine::WaitForSeconds(kResultShown);
        if (iconSpriteRenderer != nullptr) iconSpriteRenderer->gameObject()->SetActive(false);
        // An outcome rolled alive but due after a death is dropped.
        if (Alive(Character())) Apply(resultEffect);
    }
}

// An effect whose object is not set is passed over, and the round simply ends without one.
void RandomEffectBuffObj::Apply(int outcome) {
    switch (outcome) {
        case HOLYSWORD:
            if (randomEffectHolySwordObj != nullptr) randomEffectHolySwordObj->EffectOn();
            break;
        case SWORDAURA: SwordAuraOn(); break;
        case EARTHQUAKE:
            if (randomEffectEarthquakeObj != nullptr) randomEffectEarthquakeObj->EffectOn();
            break;
        case BOMB:
            if (randomEffectBombObj != nullptr) randomEffectBombObj->EffectOn();
            break;
        case HEAL: Heal(); break;
        case METEOR:
            if (randomEffectUpBuffObj != nullptr) randomEffectUpBuffObj->BuffEffect();
            break;
        default: break;
    }
}

void RandomEffectBuffObj::SwordAuraOn() {
    buffhits::PlaySound(kBladeSound);
    const CharacterObject* character = Character();
    // The blade hangs beside this buff under the same parent, which is why its place is this
    // buff's local position plus an offset.
    engine::Transform* parent = transform().parent();
    if (character == nullptr || parent == nullptr) return;
    RandomEffectSwordAuraObj* blade = TakeIdle(swordAuraList, swordAuraPrefab, parent->gameObject());
    if (blade == nullptr) return;
    // Set on reused blades as well as new ones.
    blade->randomEffectBuffObj = this;
    blade->transform().SetParent(parent, false);
    blade->transform().SetLocalScale({2.5f, 2.5f, 1});
    blade->transform().SetLocalPosition(transform().localPosition() + engine::Vector3{0.55f, 1, 0});
    blade->gameObject()->SetActive(true);
    // Integer percent of the final attack: 200 becomes 300.
    blade->Init({1, 0, 0}, static_cast<float>(character->GetFinalAtk() * 150 / 100), {7, 0}, 10, 0);
    blade->AnimationOn();
}

void RandomEffectBuffObj::ReturnSwordAura(RandomEffectSwordAuraObj* aura) { ReturnIdle(swordAuraList, aura); }

void RandomEffectBuffObj::Heal() {
    CharacterObject* character = Character();
    if (character == nullptr) return;
    buffhits::PlaySound(kHealSound);
    const float heal = static_cast<float>(character->GetMaxLife()) * kHealShare;
    if (character->runHooks != nullptr)
        character->runHooks->ShowHealString(static_cast<int>(heal), transform().position() + engine::Vector3{0, 2.5f, 0});
    character->AddLife(heal);
    character->ShowHealEffect();
}
