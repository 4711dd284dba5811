/*
 * Flies a piercing enemy straight left through the character, after a warning at the screen's
 * edge. Sight shows the warning and attack range starts the flight, with attackOn set from the
 * first moment so that body contact hurts. It reuses the diver's movement state and contact damage
 * but neither climbs nor settles, and hits do not push it from here.
 */
#include "enemies/FlyingPierceEnemyObj.h"

#include "character/CharacterObject.h"
#include "client/SoundManager.h"
#include "enemies/EnemyKindsCommon.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/anim/TweenScale.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Screen.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameManager.h"

namespace {

using AttackType = AttackEffectObject::AttackType;

bool IsZero(engine::Vector2 v) { return v.x * v.x + v.y * v.y < 1e-10f; }

// Rewinds before playing, so a repeated warning shows its tweens from the start.
void Restart(engine::Tweener* tween) {
    if (tween == nullptr) return;
    tween->ResetToBeginning();
    tween->PlayForward();
}

// Where the warning stands: the screen's width in points over 200, less 0.8.
float WarningX() {
    const float w = static_cast<float>(engine::Screen::width());
    const float h = static_cast<float>(engine::Screen::height());
    // Screens wider than 16:9 are scaled to a height of 1080: 3120 by 1440 gives 2340, so x is
    // 11.7 - 0.8 = 10.9. Others use the raw width: 1920 gives 8.8. The height test avoids a
    // division by zero.
    const float width = h > 0 && w / h > 1.7777778f ? w / h * 1080 : w;
    return width / 200 - 0.8f;
}

}  // namespace

void FlyingPierceWarningObj::TweenOn() {
    Restart(lineTweenAlpha);
    Restart(markTweenScale);
}

void FlyingPierceEnemyObj::Awake() {
    // The piercer sets no outline steps of its own.
    const auto colors = outlineColor;
    const auto sizes = outlineSize;
    // The base Awake overwrites the outline colours and sizes, so they are saved before it and put
    // back after.
    FlyingEnemyObj::Awake();
    outlineColor = colors;
    outlineSize = sizes;
    // Without these, Dive would start a climb at the floor and the end of a knockback would set a
    // settle.
    climbs = false;
    settles = false;
    if (flyingPierceWarningObj != nullptr) {
        // The warning keeps its place on screen while the stage scrolls.
        if (GameManager* run = GameManager::instance) flyingPierceWarningObj->transform().SetParent(&run->transform(), false);
        flyingPierceWarningObj->gameObject()->SetActive(false);
    }
}

void FlyingPierceEnemyObj::SetData(std::shared_ptr<EnemyData> row) { FlyingEnemyObj::SetData(std::move(row)); }

void FlyingPierceEnemyObj::Update() {
    // Only the leftward flight is applied, so a moveY set by the inherited landing code has no
    // effect.
    if (moveOn && !freezeOn) {
        transform().SetLocalPosition(transform().localPosition() -
                                     engine::Vector3{moveSpeed * engine::Time::deltaTime(), 0, 0});
    }
}

void FlyingPierceEnemyObj::RangeCheck() {
    if (rangeCheckObj != nullptr) rangeCheckObj->SetActive(false);
    // Sight only warns; the flight waits for AttackRangeCheck.
    if (!overTurnOn) WarningOn();
}

void FlyingPierceEnemyObj::WarningOn() {
    enemykinds::PlaySound(kWarningSound);
    Player* player = LoginManager::player.get();
    if (player != nullptr && player->CheckFirstAppearEnemy(kCardUid)) {
        // Recorded as seen when the card is shown, so later piercers skip it.
        player->SetEnemyFirstAppear(kCardUid);
        if (GameManager* run = GameManager::instance) run->ShowNewAppearInfo(0, kCardUid);
    }
    if (flyingPierceWarningObj == nullptr) return;
    // Takes the enemy's height at this moment, marking the line it will fly along.
    flyingPierceWarningObj->transform().SetPosition({WarningX(), transform().position().y, 0});
    flyingPierceWarningObj->gameObject()->SetActive(true);
    flyingPierceWarningObj->TweenOn();
}

void FlyingPierceEnemyObj::AttackRangeCheck() {
    if (attackRangeCheckObj != nullptr) attackRangeCheckObj->SetActive(false);
    if (Alive()) MoveStart();
}

void FlyingPierceEnemyObj::MoveStart() {
    if (flyingPierceWarningObj != nullptr) flyingPierceWarningObj->gameObject()->SetActive(false);
    SoundManager* sound = SoundManager::instance;
    audioNum = sound != nullptr ? sound->SoundPlay(SoundManager::SoundType::SE, kPierceSound, false) : -1;
    PlayState("Run");
    moveOn = true;
    // The diver starts its flight with this off; here the flight itself is the attack.
    attackOn = true;
}

void FlyingPierceEnemyObj::ColliderCheck(engine::Collider2D* collider) {
    // Ground and blocks are ignored, so they never end the flight.
    if (collider == nullptr || collider->gameObject()->tag != "Player") return;
    // It keeps flying after the hit; only its attack ends.
    TouchCharacter(collider, false);
}

void FlyingPierceEnemyObj::DamageReaction(AttackType /*attackType*/, bool /*immune*/, engine::Vector2 knockback) {
    // No reaction beyond cutting the sound, whatever the attack type; -1 means it was already cut.
    if (IsZero(knockback) || audioNum == -1) return;
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundStop(audioNum, SoundManager::SoundType::SE, kPierceSound);
    audioNum = -1;
}

void FlyingPierceEnemyObj::Freeze(bool on) {
    EnemyObject::Freeze(on);
    // The body turns solid when frozen; thawing does not turn it back into a trigger here.
    if (on && bodyCollider != nullptr) bodyCollider->SetTrigger(false);
}

void FlyingPierceEnemyObj::OverTurnOn(int turnCount, float speed, bool forced) {
    EnemyObject::OverTurnOn(turnCount, speed, forced);
    if (bodyCollider != nullptr) bodyCollider->SetTrigger(false);
}

bool FlyingPierceEnemyObj::Dead() {
    StopFlightSound();
    // Calls the common base directly, skipping the diver's Dead, so the diver's kill count does
    // not rise.
    return EnemyObject::Dead();
}
