/*
 * Throws a pooled bomb from just ahead of the character when a jump attack comes and the
 * activation check passes. The bomb is prepared under this object, released to the stage by its
 * Shot, then pushed; after its blast it comes back through ReturnBomb.
 */
#include "buffs/JumpAttackSubBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/JumpAttackSubObj.h"
#include "character/CharacterObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "engine/physics/Rigidbody2D.h"

#include <algorithm>

void JumpAttackSubBuffObj::BuffEffect() {
    const CharacterObject* character = buffhits::Character();
    if (character == nullptr || !TryActivate()) return;
    buffhits::PlaySound(kSound);
    const int attack = buffhits::ThrowingAttack(*character, GetPower());
    JumpAttackSubObj* bomb = TakeBomb();
    if (bomb == nullptr) return;
    // Parenting here first makes the start offset relative to this buff; Shot then moves the bomb
    // under the stage root.
    bomb->transform().SetParent(&transform(), false);
    bomb->transform().SetLocalPosition({0.5f, 1, 0});
    bomb->gameObject()->SetActive(true);
    // Init must come before the impulse, because a reused bomb is still frozen from its last
    // blast.
    bomb->Init(attack, duration);
    bomb->Shot();
    buffhits::ReportShot(stageBuffData.uid, "bomb");
    if (bomb->body != nullptr) {
        // Clearing the speed first makes the impulse alone decide the throw.
        bomb->body->SetVelocity({0, 0});
        bomb->body->AddForce(shotVelocity, engine::Rigidbody2D::ForceMode::Impulse);
    }
}

void JumpAttackSubBuffObj::ReturnBomb(JumpAttackSubObj* bomb) {
    // A bomb listed twice could be handed out for two throws at once.
    if (std::find(unusedJumpAttackSubObj.begin(), unusedJumpAttackSubObj.end(), bomb) == unusedJumpAttackSubObj.end())
        unusedJumpAttackSubObj.push_back(bomb);
}

JumpAttackSubObj* JumpAttackSubBuffObj::TakeBomb() {
    if (!unusedJumpAttackSubObj.empty()) {
        JumpAttackSubObj* bomb = unusedJumpAttackSubObj.front();
        unusedJumpAttackSubObj.erase(unusedJumpAttackSubObj.begin());
        return bomb;
    }
    engine::Application* app = engine::Application::Current();
    if (app == nullptr || !app->templates().Contains(bombPrefab)) return nullptr;
    engine::GameObject* made = app->templates().Instantiate(bombPrefab, gameObject());
    auto* bomb = made != nullptr ? made->GetComponent<JumpAttackSubObj>() : nullptr;
    // Needed only for a new bomb; a reused one keeps its owner.
    if (bomb != nullptr) bomb->buffRoot = this;
    return bomb;
}
