/*
 * Places and starts the subclass's single explosion where an element landed. The explosion calls
 * BuffEnd when its clip ends, which hides it for the next use.
 */
#include "buffs/MasterExplosionBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/MasterExplosionObj.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"

void MasterExplosionBuffObj::BuffEffect(engine::GameObject* enemyObject) {
    const EnemyObject* enemy = buffhits::EnemyOf(enemyObject);
    const CharacterObject* character = buffhits::Character();
    MasterExplosionObj* explosion = Explosion();
    // TryActivate stands last, so it is not called when the enemy, character or explosion is
    // lacking.
    if (enemy == nullptr || character == nullptr || explosion == nullptr || !TryActivate()) return;
    buffhits::PlaySound(Sound());
    explosion->Init(character->GetAdditionalAtk(static_cast<float>(GetPower())), stageBuffData.chance1);
    engine::GameObject* object = explosion->gameObject();
    buffhits::MoveUnder(*object, buffhits::StageRootObject());
    const engine::GameObject* body = enemy->bodyObj != nullptr ? enemy->bodyObj : enemy->gameObject();
    // One unit above the enemy's body, or above the enemy object itself when it has no body.
    object->transform().SetPosition(body->transform().position() + engine::Vector3{0, 1, 0});
    object->SetActive(true);
    explosion->EffectOn();
}

void MasterExplosionBuffObj::BuffEnd() {
    if (MasterExplosionObj* explosion = Explosion()) explosion->gameObject()->SetActive(false);
}
