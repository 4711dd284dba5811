/*
 * Decides what happens when an enemy's attack box, body or shot meets the player or a decoy.
 * EnemyAttack handles boxes that switch on and off. EnemyBodyContact can stand in for such a box:
 * it remembers what touches the body, passes contacts on while the box is active, and replays them
 * when the box comes on. StandAlone hands detection to the box's own collider and Merge takes it
 * back. Shots fly in FixedUpdate and end through DisableObj, while thrown objects simply switch
 * off on a hit.
 */
#include "enemies/EnemyLongAtk.h"

#include "bosses/TmGoblinbossP3Sub.h"
#include "character/CharacterCollideSensor.h"
#include "character/CharacterObject.h"
#include "character/PlayerDecoyObj.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using AttackType = AttackEffectObject::AttackType;

CharacterObject* CharacterHit(engine::Collider2D* other) {
    if (other == nullptr || other->gameObject()->tag != "Player") return nullptr;
    auto* sensor = other->gameObject()->GetComponent<CharacterCollideSensor>();
    if (sensor == nullptr) return nullptr;
    // The sensor's own link is preferred; a CharacterObject on the same object is the fallback.
    return sensor->characterObject != nullptr ? sensor->characterObject : other->gameObject()->GetComponent<CharacterObject>();
}

PlayerDecoyObj* DecoyHit(engine::Collider2D* other) {
    if (other == nullptr || other->gameObject()->tag != "PlayerDecoy") return nullptr;
    PlayerDecoyObj* decoy = other->gameObject()->GetComponent<PlayerDecoyObj>();
    // The tagged collider may sit on a child of the decoy.
    return decoy != nullptr ? decoy : other->gameObject()->GetComponentInParent<PlayerDecoyObj>();
}

// Takes other's handle out of a list of colliders met; whether it was there.
bool TakeOut(std::vector<engine::Handle<engine::Collider2D>>& met, engine::Collider2D* other) {
    const auto it = std::find(met.begin(), met.end(), engine::Handle<engine::Collider2D>(other));
    if (it == met.end()) return false;
    met.erase(it);
    return true;
}

void Hurt(CharacterObject& character, const AttackEffectObject& box, AttackType type, bool bossAttack) {
    // Compares x positions only: a character at x 5 and a box at x 3 give true, whichever way
    // either faces.
    const bool fromBehind = character.transform().position().x > box.transform().position().x;
    character.CharacterDamaged(box.userObj, engine::Decimal::FromFloat(box.power), false, type, fromBehind, bossAttack);
}

}  // namespace

void EnemyAttack::OnEnable() {
    // Contacts that began while the box was off are delivered now, as they bring no new enter of
    // their own.
    if (standIn != nullptr) standIn->BoxOn();
}

void EnemyAttack::OnDisable() { alreadyIn.clear(); }

void EnemyAttack::OnTriggerEnter2D(engine::Collider2D* other) {
    // Each collider listed by StandAlone was already handed to this box, so its first enter from
    // the box's own collider is swallowed once. Otherwise one touch would hit twice.
    if (!alreadyIn.empty() && TakeOut(alreadyIn, other)) return;
    if (CharacterObject* character = CharacterHit(other)) {
        EnemyObject* owner = userObj != nullptr ? userObj->GetComponent<EnemyObject>() : nullptr;
        // A body box deals no damage here; it leaves the response to its owner.
        if (bodyAttack) {
            if (owner != nullptr) owner->BodyAttack();
            return;
        }
        const bool dashPiece = userObj != nullptr && userObj->GetComponent<TmGoblinbossP3Sub>() != nullptr;
        // A frozen enemy's box does nothing. A user without an EnemyObject can hurt only if it
        // carries TmGoblinbossP3Sub.
        if ((owner != nullptr && !owner->freezeOn) || dashPiece) Hurt(*character, *this, attackType, false);
        return;
    }
    if (PlayerDecoyObj* decoy = DecoyHit(other)) {
        decoy->Damaged();
        // A decoy uses up the box, whereas a hit on the character leaves it on.
        gameObject()->SetActive(false);
    }
}

EnemyBodyContact* EnemyBodyContact::Of(const engine::GameObject* body) {
    return body != nullptr ? body->GetComponent<EnemyBodyContact>() : nullptr;
}

void EnemyBodyContact::Serve(EnemyAttack* servedBox, engine::Collider2D* boxCollider) {
    box = servedBox;
    ownCollider = boxCollider;
    // The rows stand from the enemies' wiring on: the box takes what its layer meets then.
    uint32_t layers = 0;
    // Builds a mask with one bit per layer: if only layers 3 and 8 are not ignored, the result is
    // 8 + 256 = 264. The box must not be null here.
    for (int layer = 0; layer < 32; ++layer) {
        if (!engine::Physics2D::GetIgnoreLayerCollision(box->gameObject()->layer, layer)) layers |= 1u << layer;
    }
    ActOnLayers(layers);
}

bool EnemyBodyContact::Meets(const engine::Collider2D* other) const {
    // Asks the layer table again at each contact, because the mask was fixed when Serve ran.
    return other != nullptr && box != nullptr &&
           !engine::Physics2D::GetIgnoreLayerCollision(box->gameObject()->layer, other->gameObject()->layer);
}

void EnemyBodyContact::OnTriggerEnter2D(engine::Collider2D* other) {
    if (alone || !Meets(other)) return;
    // Recorded even while the box is off, so that BoxOn can deliver it later.
    touching.emplace_back(other);
    if (box->gameObject()->activeInHierarchy()) box->OnTriggerEnter2D(other);
}

void EnemyBodyContact::OnTriggerExit2D(engine::Collider2D* other) { TakeOut(touching, other); }

void EnemyBodyContact::BoxOn() {
    if (alone || box == nullptr) return;
    // A hit may end contacts (a decoy bursts, the box goes off again): the list as it stood.
    const std::vector<engine::Handle<engine::Collider2D>> there = touching;
    for (const auto& handle : there) {
        // Checked before each delivery, since the previous one may have switched the box off.
        if (!box->gameObject()->activeInHierarchy()) return;
        if (engine::Collider2D* other = handle.Get()) box->OnTriggerEnter2D(other);
    }
}

void EnemyBodyContact::StandAlone() {
    if (alone || box == nullptr || ownCollider == nullptr) return;
    alone = true;
    // Must be filled before the collider is enabled below, or its first enters would count as new
    // hits. An inactive box gets no list, so contacts it has not yet answered still count.
    if (box->gameObject()->activeInHierarchy()) box->alreadyIn = touching;
    touching.clear();
    ownCollider->SetEnabled(true);
}

void EnemyBodyContact::Merge() {
    if (!alone) return;
    alone = false;
    // Entries left here would make the box ignore the next contact passed on for the same
    // collider.
    box->alreadyIn.clear();
    ownCollider->SetEnabled(false);
}

void EnemyLongAtk::ActiveEffect() {
    // Only releases the shot: direction, speed, range and startPosition must already be set, as
    // FixedUpdate reads them from its next step on.
    shot = true;
    stop = false;
}

void EnemyLongAtk::FixedUpdate() {
    if (!shot || stop) return;
    engine::Vector3 place = transform().position();
    place = place + direction * (speed * engine::Time::deltaTime());
    transform().SetPosition(place);
    // A shot with no motion along x ends after its range of flight, at once when it does not move.
    const float flown = std::fabs(direction.x) > 1e-6f ? std::fabs(place.x - startPosition.x)
                                                       : engine::Vector3::Distance(place, startPosition);
    // Range counts sideways travel only: with range.x 6 and direction (0.6, 0.8), the shot covers
    // 10 units before it ends.
    if (flown >= range.x || (speed <= 0 || direction.Magnitude() <= 0)) DisableObj();
}

void EnemyLongAtk::OnTriggerEnter2D(engine::Collider2D* other) {
    if (CharacterObject* character = CharacterHit(other)) {
        // Unlike EnemyAttack, this does not ask whether the owner is frozen, so a shot already in
        // flight still hurts.
        Hurt(*character, *this, AttackType::RANGED, bossAttack);
        // A piercing bullet flies on to its range and returns to the pool there.
        if (!pierce) DisableObj();
        return;
    }
    if (PlayerDecoyObj* decoy = DecoyHit(other)) {
        decoy->Damaged();
        // Pierce is not consulted here: a decoy stops piercing bullets too.
        DisableObj();
    }
}

void EnemyLongAtk::DisableObj() {
    shot = false;
    // The owner gets its bullet back before the object goes inactive; a shot without an owner is
    // only switched off.
    if (enemyObject != nullptr) enemyObject->DisableBulletObj(gameObject());
    gameObject()->SetActive(false);
}

// Reacts to the character alone and switches itself off without reporting to an owner.
void EnemyThrowAtk::OnTriggerEnter2D(engine::Collider2D* other) {
    if (CharacterObject* character = CharacterHit(other)) {
        Hurt(*character, *this, AttackType::RANGED, false);
        gameObject()->SetActive(false);
    }
}
