/*
 * Ends the barrier by hiding its object and clearing buffOn.
 */
#include "buffs/BarrierBuffObj.h"

#include "engine/GameObject.h"

void BarrierBuffObj::BuffEnd() {
    gameObject()->SetActive(false);
    buffOn = false;
}
