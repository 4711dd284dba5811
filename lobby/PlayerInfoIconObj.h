#pragma once
#include "engine/Component.h"
#include "lobby/PlayerInfoIconData.h"

namespace engine {
class UISprite;
}  // namespace engine
class PlayerInfoPopup;

// One cell of the profile popup's icon or frame list: the picture, and the in-use, chosen, lock and
// new marks.
class PlayerInfoIconObj : public engine::Component {
public:
    PlayerInfoPopup* playerInfoPopup = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::UISprite* frameSprite = nullptr;
    engine::GameObject* useObj = nullptr;
    engine::GameObject* selectObj = nullptr;
    engine::GameObject* lockObj = nullptr;
    engine::GameObject* redDotObj = nullptr;
    PlayerInfoIconData data;
    PlayerInfoIconData::IconType iconType = PlayerInfoIconData::IconType::NONE;
    int index = 0;

    void Init(PlayerInfoIconData::IconType type, const PlayerInfoIconData& row, int at);
    void SetSelectObj(bool on);
    void SetUseObj(bool on);
    // Locked while the profile holds none of it.
    void SetLockObj();
    // The first touch of a new one marks it seen; then the cell is chosen.
    void IconClick();
};
