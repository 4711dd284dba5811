/*
 * Checks the pointer on every Update and deactivates its own object.
 */
#include "client/PressCloseObj.h"

#include "engine/GameObject.h"
#include "engine/Input.h"

void PressCloseObj::Update() {
    if (engine::Input::GetPointerDown()) gameObject()->SetActive(false);
}
