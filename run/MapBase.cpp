#include "run/MapBase.h"

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "run/UnitObject.h"

namespace {

constexpr float kNearCheckWidth = 8;
constexpr float kNearCheckHeight = 40;

}  // namespace

engine::GameObject* MapBase::CreateTemplate(engine::GameObject* parent) {
    auto* root = engine::GameObject::Create("MapRoot", parent, false);
    auto* base = root->AddComponent<MapBase>();
    base->bgSpriteRenderer = engine::GameObject::Create("Background", root)->AddComponent<engine::SpriteRenderer>();
    base->checkPointObj = engine::GameObject::Create("CheckPoint", root);
    auto* nextMap = base->checkPointObj->AddComponent<NextMapCheckObj>();
    nextMap->unitType = UnitObject::UnitType::NEXTMAP;
    // Arms the trigger from the screen's height, a few tiles before the character reaches it.
    auto* near = engine::GameObject::Create("NearCheck", base->checkPointObj);
    auto* area = near->AddComponent<engine::BoxCollider2D>();
    area->SetSize({kNearCheckWidth, kNearCheckHeight});
    area->SetOffset({-kNearCheckWidth / 2, 0});
    area->SetTrigger(true);
    near->AddComponent<NextMapNearCheck>()->nextMapCheckObj = nextMap;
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
