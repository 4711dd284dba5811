/*
 * Shows the second button when buttonNum is above 1 and hides it otherwise.
 */
#include "client/NormalPopup.h"

#include "engine/GameObject.h"

void NormalPopup::Init() {
    if (button2Obj != nullptr) button2Obj->SetActive(buttonNum > 1);
}
