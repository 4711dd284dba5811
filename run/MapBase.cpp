/*
 * Builds the object tree that a map is filled into and records its parts in a MapBase on the root.
 * The check and stop points hold the map logic, while child objects carry their trigger boxes and
 * point back to that logic. The end and clear points carry their boxes themselves. Blocks and
 * enemies get empty parents to be placed under.
 */
#include "run/MapBase.h"

#include "engine/GameObject.h"
#include "engine/anim/TweenPosition.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "run/RunLayers.h"
#include "run/UnitObject.h"

namespace {

constexpr float kNearCheckWidth = 8;
constexpr float kNearCheckHeight = 40;
// Triggers the character reaches span the screen's height, so a jump never passes over them.
constexpr float kTriggerWidth = 0.4f;
constexpr float kSignY = 3.6f;
constexpr float kSignBob = 0.3f;
constexpr float kSignBobSeconds = 0.6f;

// The box is centred on the offset, so its height of 40 reaches 20 units above and below the
// object. The layer set here is the one CreateTemplate limits to the character.
engine::BoxCollider2D* TriggerBox(engine::GameObject* object, float width, float offsetX) {
    object->layer = runlayers::kCharacterTrigger;
    auto* area = object->AddComponent<engine::BoxCollider2D>();
    area->SetSize({width, kNearCheckHeight});
    area->SetOffset({offsetX, 0});
    area->SetTrigger(true);
    return area;
}

}  // namespace

engine::GameObject* MapBase::CreateTemplate(engine::GameObject* parent) {
    runlayers::MeetOnly(runlayers::kCharacterTrigger, {runlayers::kCharacter});
    auto* root = engine::GameObject::Create("MapRoot", parent, false);
    auto* base = root->AddComponent<MapBase>();
    base->bgSpriteRenderer = engine::GameObject::Create("Background", root)->AddComponent<engine::SpriteRenderer>();
    base->checkPointObj = engine::GameObject::Create("CheckPoint", root);
    auto* nextMap = base->checkPointObj->AddComponent<NextMapCheckObj>();
    nextMap->unitType = UnitObject::UnitType::NEXTMAP;
    // Arms the trigger from the screen's height, a few tiles before the character reaches it.
    auto* near = engine::GameObject::Create("NearCheck", base->checkPointObj);
    // A width of 8 shifted by -4 covers local x from -8 to 0, so a character coming from the left
    // enters it up to 8 units before the point.
    TriggerBox(near, kNearCheckWidth, -kNearCheckWidth / 2);
    near->AddComponent<NextMapNearCheck>()->nextMapCheckObj = nextMap;
    base->stopPointObj = engine::GameObject::Create("StopPoint", root);
    auto* stop = base->stopPointObj->AddComponent<StopMapCheck>();
    stop->unitType = UnitObject::UnitType::STOPMAP;
    stop->rewardObj = engine::GameObject::Create("RewardSign", base->stopPointObj);
    // The sign bobs over the stop from where it is shown.
    stop->rewardObjTween = stop->rewardObj->AddComponent<engine::TweenPosition>();
    stop->rewardObjTween->from = {0, kSignY, 0};
    stop->rewardObjTween->to = {0, kSignY + kSignBob, 0};
    stop->rewardObjTween->duration = kSignBobSeconds;
    stop->rewardObjTween->style = engine::Tweener::Style::PING_PONG;
    // The tween stays off until other code enables it; it then swings the sign between y 3.6 and
    // 3.9.
    stop->rewardObjTween->SetEnabled(false);
    stop->characterNearCheckObj = engine::GameObject::Create("NearCheck", base->stopPointObj);
    TriggerBox(stop->characterNearCheckObj, kNearCheckWidth, -kNearCheckWidth / 2);
    stop->characterNearCheckObj->AddComponent<StopMapNearCheck>()->stopMapCheck = stop;
    stop->characterArriveCheckObj = engine::GameObject::Create("ArriveCheck", base->stopPointObj);
    // With no offset the narrow box reaches 0.2 to each side, so it reports the arrival at the
    // stop itself, after the near check.
    TriggerBox(stop->characterArriveCheckObj, kTriggerWidth, 0);
    stop->characterArriveCheckObj->AddComponent<StopMapArriveCheck>()->stopMapCheck = stop;
    base->endPointObj = engine::GameObject::Create("EndPoint", root);
    TriggerBox(base->endPointObj, kTriggerWidth, 0);
    base->endPointObj->AddComponent<EndMapCheckObj>()->unitType = UnitObject::UnitType::ENDMAP;
    base->mapClearObj = engine::GameObject::Create("MapClear", root);
    TriggerBox(base->mapClearObj, kTriggerWidth, 0);
    base->mapClearObj->AddComponent<MapClearCheck>();
    base->blockRoot = engine::GameObject::Create("BlockRoot", root);
    base->enemyRoot = engine::GameObject::Create("EnemyRoot", root);
    // The root was created with false as its last argument and is activated here, once the links
    // between the parts are set.
    root->SetActive(true);
    return root;
}
