/*
 * Ties the clip's IceFinish event to destroying iceBuffObj, if one is set.
 */
#include "buffs/ElementIceObj.h"

#include "engine/GameObject.h"

void ElementIceObj::Awake() { RegisterAnimationEvent("IceFinish", [this] { IceFinish(); }); }

void ElementIceObj::IceFinish() {
    if (iceBuffObj != nullptr) engine::GameObject::Destroy(iceBuffObj);
}
