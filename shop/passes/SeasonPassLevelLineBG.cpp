/*
 * Draws the band behind the reached levels from one number: SetLevel turns the level into a pixel
 * width and fits the centre line and both backgrounds to it, binding the sprites first if needed.
 */
#include "shop/passes/SeasonPassLevelLineBG.h"

#include "engine/ui/UISprite.h"
#include "lobby/PanelParts.h"
#include "shop/passes/SeasonPassUI.h"

void SeasonPassLevelLineBG::Bind() {
    if (bound) return;
    bound = true;
    engine::GameObject* root = gameObject();
    centerLineSprite = lobbyparts::Widget<engine::UISprite>(root, "CenterLine");
    passBgSprite = lobbyparts::Widget<engine::UISprite>(root, "PassBG", {0, 154, 0});
    passBgSprite2 = lobbyparts::Widget<engine::UISprite>(root, "PassBG2", {0, 154, 0});
    freeBgSprite = lobbyparts::Widget<engine::UISprite>(root, "FreeBG", {0, -226, 0});
    freeBgSprite2 = lobbyparts::Widget<engine::UISprite>(root, "FreeBG2", {0, -226, 0});
}

void SeasonPassLevelLineBG::SetLevel(int level) {
    Bind();
    const int width = SeasonPassUI::kLevelWidth * level;
    const engine::Vector3 line = centerLineSprite->transform().localPosition();
    // The line moves left by the full width, so level 3 puts it at x = -900; its y and z stay as
    // laid out.
    centerLineSprite->transform().SetLocalPosition({static_cast<float>(-width), line.y, line.z});
    passBgSprite->SetWidth(width);
    freeBgSprite->SetWidth(width);
    // The second halves only fit from level 2 on.
    const bool wide = width >= 424;
    engine::Show(passBgSprite2, wide);
    engine::Show(freeBgSprite2, wide);
}
