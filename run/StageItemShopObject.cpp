/*
 * Handles the touch of a shop stop. It first gives the character back its state, then tells the
 * tutorial, then opens the reward screen that suits the stage mode, and finally switches off its
 * own collider. Unlike the other items it does not go back to the pool on being touched; enabling
 * the object again is what re-arms it.
 */
#include "run/StageItemShopObject.h"

#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "lobby/TutorialObj.h"
#include "online/LoginManager.h"
#include "run/GameManager.h"
#include "run/MapData.h"
#include "run/MapObject.h"

namespace {


}  // namespace

void StageItemShopObject::Awake() {
    itemType = StageItemData::ItemType::SHOP;
    if (effectAnimator != nullptr) effectAnimator->Play("Buffdori");
}

void StageItemShopObject::OnEnable() {
    if (boxCollider2D != nullptr) boxCollider2D->SetEnabled(true);
}

void StageItemShopObject::GetItem() {
    GameManager* run = GameManager::instance;
    CharacterObject* character = run != nullptr ? run->playerObj : nullptr;
    // An item without a map counts as not being on the start map.
    const bool startMap = mapObject != nullptr && mapObject->GetStartMap();
    if (character != nullptr) {
        if (startMap) {
            // Ends the opening and hands over control.
            character->opening = false;
            character->control = true;
            character->reward = false;
        } else if (mapObject != nullptr && mapObject->GetMapData() != nullptr &&
                   mapObject->GetMapData()->mapType == MapData::MapType::REWARD) {
            // On a reward map only the reward flag is cleared; on other maps the character is left
            // as it is.
            character->reward = false;
        }
    }
    if (run != nullptr) {
        if (run->tutorialObj != nullptr) run->tutorialObj->CheckTutorial(TutorialObj::TutoCheck::BUFFSHOP);
        switch (LoginManager::stageMode) {
            // Gold dungeons open no reward screen, though the tutorial check above has still run.
            case StageMode::GOLDDUNGEON:
                break;
            case StageMode::SCROLLDUNGEON:
                run->MultiRewardOn({});
                break;
            default:
                // The first argument tells the start map's shop (1) from a later one (0).
                run->RewardShopOn(startMap ? 1 : 0, {});
                break;
        }
    }
    // Touched once: the stop stays in sight, but nothing reaches it again.
    if (boxCollider2D != nullptr) boxCollider2D->SetEnabled(false);
}
