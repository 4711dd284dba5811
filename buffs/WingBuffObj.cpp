/*
 * Ending the buff switches its object off and clears buffOn.
 */
#include "buffs/WingBuffObj.h"

#include "engine/GameObject.h"

void WingBuffObj::BuffEnd() {
    gameObject()->SetActive(false);
    buffOn = false;
}
