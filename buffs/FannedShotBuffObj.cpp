/*
 * Launches one pooled shot per stack and takes each back when its flight ends. BuffEffect gets its
 * shots from TakeShot, which lists them in usingShots, and a finished shot comes back through
 * BulletReturn, which moves it to idleShots. The attack and the start are worked out once, so the
 * whole fan shares them.
 */
#include "buffs/FannedShotBuffObj.h"

#include "buffs/BuffHits.h"
#include "buffs/FannedShotObj.h"
#include "character/CharacterObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"

#include <algorithm>

void FannedShotBuffObj::Init(const StageBuffData& data, SIDE ownerSide, engine::GameObject* targetObject, int newOverlap) {
    StageBuffEffectObject::Init(data, ownerSide, targetObject, newOverlap);
    transform().SetLocalPosition({0.2f, 1, 0});
    const CharacterObject* character = buffhits::Character();
    // Only ever raised here, so a later Init keeps a master that was already set.
    if (!master && character != nullptr && buffhits::RunOwns(*character, kKunaiMasterUid)) master = true;
}

void FannedShotBuffObj::BuffEffect() {
    const CharacterObject* character = buffhits::Character();
    if (character == nullptr) return;
    buffhits::PlaySound(kSound);
    const int attack = buffhits::ThrowingAttack(*character, GetPower());
    const engine::Vector3 start = transform().position();
    for (int i = 0; i < overlap; ++i) {
        FannedShotObj* shot = TakeShot();
        // Ends the launch but leaves the shots already sent in flight.
        if (shot == nullptr) return;
        shot->gameObject()->SetActive(true);
        shot->Shot(this, i, start, attack, master);
        buffhits::ReportShot(stageBuffData.uid, ShotName());
    }
}

void FannedShotBuffObj::BulletReturn(FannedShotObj* shot) {
    // A shot returned twice must not be listed twice, or two later launches could be handed the
    // same object while it is still flying.
    if (std::find(idleShots.begin(), idleShots.end(), shot) == idleShots.end()) idleShots.push_back(shot);
    usingShots.erase(std::remove(usingShots.begin(), usingShots.end(), shot), usingShots.end());
    shot->gameObject()->SetActive(false);
}

FannedShotObj* FannedShotBuffObj::TakeShot() {
    FannedShotObj* shot = nullptr;
    if (!idleShots.empty()) {
        shot = idleShots.front();
        idleShots.erase(idleShots.begin());
    } else {
        engine::Application* app = engine::Application::Current();
        const CharacterObject* character = buffhits::Character();
        if (app == nullptr || character == nullptr || !app->templates().Contains(shotPrefab)) return nullptr;
        // New shots go beside the character, under its parent, so they do not move along with it
        // in flight.
        engine::Transform* parent = character->transform().parent();
        engine::GameObject* made = app->templates().Instantiate(shotPrefab, parent != nullptr ? parent->gameObject() : nullptr);
        shot = made != nullptr ? made->GetComponent<FannedShotObj>() : nullptr;
        if (shot == nullptr) return nullptr;
        // Set only on creation; a reused shot is not scaled again here.
        made->transform().SetLocalScale({1.1f, 1.1f, 1.1f});
    }
    usingShots.push_back(shot);
    return shot;
}
