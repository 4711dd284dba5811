/*
 * Builds a minimap mark as one object with three sprite children and shows the child that matches
 * an index. Create attaches all the icons before its first SetIcon call, which skips any icon that
 * is null.
 */
#include "run/MiniMapCheckPoint.h"

#include "engine/GameObject.h"
#include "engine/ui/UISprite.h"

#include <string>

namespace {
engine::GameObject* MakeIcon(engine::GameObject* mark, const char* name, const char* sprite) {
    engine::GameObject* icon = engine::GameObject::Create(name, mark);
    icon->AddComponent<engine::UISprite>()->SetSpriteName(sprite);
    return icon;
}
}  // namespace

MiniMapCheckPoint* MiniMapCheckPoint::Create(engine::GameObject* parent, int index) {
    engine::GameObject* mark = engine::GameObject::Create("CheckPoint" + std::to_string(index), parent);
    auto* point = mark->AddComponent<MiniMapCheckPoint>();
    point->rewardIcon = MakeIcon(mark, "RewardIcon", "minimap_box");
    point->emptyRewardIcon = MakeIcon(mark, "EmptyRewardIcon", "minimap_box_empty");
    point->midBossIcon = MakeIcon(mark, "MidBossIcon", "minimap_boss");
    // MinimapObj relies on this starting icon when it shows a mark without choosing one.
    point->SetIcon(REWARD);
    return point;
}

// An index outside Icon, such as -1, would hide all three, so ShowMark does not pass negative
// values on.
void MiniMapCheckPoint::SetIcon(int index) {
    if (rewardIcon) rewardIcon->SetActive(index == REWARD);
    if (emptyRewardIcon) emptyRewardIcon->SetActive(index == EMPTY_REWARD);
    if (midBossIcon) midBossIcon->SetActive(index == MID_BOSS);
}
