/*
 * Ends the run of either swordsman by clearing run before switching to Idle.
 */
#include "character/PlayerSwordMan.h"

#include "engine/anim/Animator.h"

void PlayerSwordMan1::RunStop() {
    run = false;
    PlayState("Idle");
}

void PlayerSwordMan2::RunStop() {
    run = false;
    PlayState("Idle");
}
