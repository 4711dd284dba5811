/*
 * Starts a tutorial step when the character reaches a marker on the map. The near sensor built by
 * CreateTemplate calls CharacterNear, which arms the point; Update then feeds the character's x to
 * CheckPosition until it reaches the point, and the point switches itself off.
 */
#include "run/TutorialPointObj.h"

#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "lobby/TutorialObj.h"
#include "run/GameManager.h"
#include "run/RunLayers.h"
#include "run/StageRoot.h"
#include "run/TutorialPointData.h"
#include "run/TutorialPointNearCheck.h"

namespace {

// The near area spans the screen's height, so a jump never passes over it.
constexpr float kNearCheckWidth = 8;
constexpr float kNearCheckHeight = 40;

}  // namespace

void TutorialPointObj::SetPosition() {
    if (tutorialPointData != nullptr) {
        transform().SetLocalPosition({tutorialPointData->localX, tutorialPointData->localY, 0});
    }
}

void TutorialPointObj::CharacterNear() {
    if (GameManager::instance != nullptr && GameManager::instance->tutorialObj != nullptr) checkPositionOn = true;
}

void TutorialPointObj::CheckPosition(float characterX) {
    if (!checkPositionOn) return;
    const float pointX = transform().position().x;
    if (characterX < pointX) return;
    // Disarmed before the step starts, so a further call cannot start it twice.
    checkPositionOn = false;
    GameManager* run = GameManager::instance;
    // A tutorial that has ended since the point was armed has no step to start.
    if (run != nullptr && run->tutorialObj != nullptr && tutorialPointData != nullptr) {
        // Reached a little late at the stage's speed: the step starts exactly at the point.
        if (StageRoot* root = run->TheStageRoot()) {
            // With the character at 5.3 and the point at 5.0 the stage moves 0.3 to the right. The
            // point, riding the stage, then stands at 5.3 too.
            engine::Transform& t = root->transform();
            t.SetLocalPosition(t.localPosition() + engine::Vector3{characterX - pointX, 0, 0});
        }
        run->tutorialObj->TutorialOn(tutorialPointData->tutorialIndex, 0);
    }
    // Done outside the test above, so a point whose tutorial has ended is used up as well.
    gameObject()->SetActive(false);
}

void TutorialPointObj::Update() {
    if (!checkPositionOn) return;
    const GameManager* run = GameManager::instance;
    if (run != nullptr && run->playerObj != nullptr) CheckPosition(run->playerObj->transform().position().x);
}

engine::GameObject* TutorialPointObj::CreateTemplate(engine::GameObject* parent) {
    auto* object = engine::GameObject::Create("TutorialPoint", parent);
    auto* point = object->AddComponent<TutorialPointObj>();
    runlayers::MeetOnly(runlayers::kCharacterTrigger, {runlayers::kCharacter});
    auto* near = engine::GameObject::Create("NearCheck", object);
    near->layer = runlayers::kCharacterTrigger;
    auto* area = near->AddComponent<engine::BoxCollider2D>();
    area->SetSize({kNearCheckWidth, kNearCheckHeight});
    // Shifted by half its width, the area covers x from -8 to 0 relative to the point, so a
    // character coming from the left is noticed up to 8 units ahead.
    area->SetOffset({-kNearCheckWidth / 2, 0});
    area->SetTrigger(true);
    near->AddComponent<TutorialPointNearCheck>()->tutorialPointObj = point;
    return object;
}
