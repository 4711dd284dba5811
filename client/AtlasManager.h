#pragma once
#include "engine/Component.h"

#include <string>

// The UI sprite atlases screens switch a sprite to before naming a sprite in it. Lives from the
// start scene on.
class AtlasManager : public engine::Component {
public:
    static inline AtlasManager* instance = nullptr;
    static AtlasManager* s_instance() { return instance; }

    std::string uiAtlas = "UI";
    std::string uiAtlas_new = "UI";
    std::string iconAtlas = "Icon";
    std::string shopAtlas = "Shop";
    std::string playerInfoAtlas = "Profile";

    void Awake() override;
    void OnDestroy() override;

    const std::string& GetUIAtlas() const { return uiAtlas; }
    const std::string& GetUIAtlasNew() const { return uiAtlas_new; }
    const std::string& GetIconAtlas() const { return iconAtlas; }
    const std::string& GetShopAtlas() const { return shopAtlas; }
    const std::string& GetPlayerInfoAtlas() const { return playerInfoAtlas; }
};
