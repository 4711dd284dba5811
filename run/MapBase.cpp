#include "run/MapBase.h"

#include "engine/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "run/UnitObject.h"

engine::GameObject* MapBase::CreateTemplate(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("MapRoot", parent, false);
    auto* base = root->AddComponent<MapBase>();
    base->bgSpriteRenderer = engine::GameObject::Create("Background", root)->AddComponent<engine::SpriteRenderer>();
    base->checkPointObj = engine::GameObject::Create("CheckPoint", root);
    base->checkPointObj->AddComponent<NextMapCheckObj>()->unitType = UnitObject::UnitType::NEXTMAP;
    base->stopPointObj = engine::GameObject::Create("StopPoint", root);
    base->stopPointObj->AddComponent<StopMapCheck>()->unitType = UnitObject::UnitType::STOPMAP;
    base->endPointObj = engine::GameObject::Create("EndPoint", root);
    base->endPointObj->AddComponent<EndMapCheckObj>()->unitType = UnitObject::UnitType::ENDMAP;
    base->mapClearObj = engine::GameObject::Create("MapClear", root);
    base->mapClearObj->AddComponent<MapClearCheck>();
    base->blockRoot = engine::GameObject::Create("BlockRoot", root);
    base->enemyRoot = engine::GameObject::Create("EnemyRoot", root);
    root->SetActive(true);
    return root;
}
