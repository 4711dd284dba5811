/*
 * Passes the player's entry into this trigger on to the linked tutorial point, which decides
 * whether to arm.
 */
#include "run/TutorialPointNearCheck.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "run/TutorialPointObj.h"

void TutorialPointNearCheck::OnTriggerEnter2D(engine::Collider2D* other) {
    if (tutorialPointObj != nullptr && other != nullptr && other->gameObject()->tag == "Player") {
        tutorialPointObj->CharacterNear();
    }
}
