#include "run/UnitObject.h"

#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "run/GameManager.h"
#include "run/MapData.h"
#include "run/MapObject.h"

void NextMapCheckObj::CharacterNear(bool ignore) {
    checkPositionOn = true;
    ignoreCheckPoint = ignore;
}

void NextMapCheckObj::CheckPosition(float characterX) {
    if (!checkPositionOn || ignoreCheckPoint || characterX < transform().position().x) return;
    const auto& record = parentMapObj != nullptr ? parentMapObj->GetMapData() : nullptr;
    if (record != nullptr && record->mapType == MapData::MapType::REWARD) {
        gameObject()->SetActive(false);
        return;
    }
    GameManager* run = GameManager::instance;
    if (run == nullptr || parentMapObj == nullptr) return;
    if (run->GetBossOn()) {
        run->CreateLoopMap();
        gameObject()->SetActive(false);
    } else if (run->mapUseNum == parentMapObj->mapIndex + 1) {
        run->CreateMap();
        gameObject()->SetActive(false);
    }
}

void NextMapCheckObj::Update() {
    if (!checkPositionOn) return;
    const GameManager* run = GameManager::instance;
    if (run != nullptr && run->playerObj != nullptr) CheckPosition(run->playerObj->transform().position().x);
}

void NextMapNearCheck::OnTriggerEnter2D(engine::Collider2D* other) {
    if (nextMapCheckObj == nullptr || other->gameObject()->tag != "Player") return;
    if (const auto* character = other->gameObject()->GetComponentInParent<CharacterObject>()) {
        nextMapCheckObj->CharacterNear(character->ignoreCheckPoint);
    }
}

void StopMapCheck::SetSprite() {
    if (rewardObj == nullptr || parentMapObj == nullptr || parentMapObj->GetMapData() == nullptr) return;
    const MapData::MapType type = parentMapObj->GetMapData()->mapType;
    if (type != MapData::MapType::BOSS) {
        rewardObj->SetActive(type == MapData::MapType::REWARD);
    } else if (GameManager::instance == nullptr || !GameManager::instance->StageHasBoss()) {
        rewardObj->SetActive(false);
    }
    // A boss stop shows its sign only for the before-boss abilities, which set it themselves.
}
