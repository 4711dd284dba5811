/*
 * Shows a column's threshold on a background that tells open from closed; Init binds the widgets
 * once and may run again when Layout reuses the marker.
 */
#include "shop/passes/PassLevelObj.h"

#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/PanelParts.h"

void PassLevelObj::Bind() {
    if (bound) return;
    bound = true;
    levelBgSprite = lobbyparts::Widget<engine::UISprite>(gameObject(), "BG");
    levelLabel = lobbyparts::Widget<engine::UILabel>(gameObject(), "Level");
}

void PassLevelObj::Init(int threshold, bool open) {
    Bind();
    levelLabel->SetText(std::to_string(threshold));
    levelBgSprite->SetSpriteName(open ? "pass_level_bg_on" : "pass_level_bg_off");
}
