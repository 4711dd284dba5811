/*
 * Passes a ball's trigger contacts to its owner, if set.
 */
#include "buffs/MagicBallHitObj.h"

#include "buffs/MagicBallSelfObj.h"

void MagicBallHitObj::OnTriggerEnter2D(engine::Collider2D* other) {
    if (owner != nullptr) owner->BallHit(other);
}
