/*
 * Writes a number into the child named "Label", which is looked up on first use and then kept.
 */
#include "equipment/ScrollObj.h"

#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"

#include <string>

void ScrollObj::SetNum(int num) {
    if (numLabel == nullptr) numLabel = engine::FindChildComponent<engine::UILabel>(gameObject(), "Label");
    if (numLabel != nullptr) numLabel->SetText(std::to_string(num));
}
