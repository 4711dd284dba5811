#pragma once
#include "engine/Component.h"

#include <string>

// The lobby's top bar. Only what the profile's rules call is here yet; the labels come with the
// lobby.
class PlayerInfoUI : public engine::Component {
public:
    static inline PlayerInfoUI* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;

    void SetLevelInfo() {}
    void SetJewelLabel() {}
    void SetStaminaLabel() {}
    void SetNickName(const std::string& name) { nickName = name; }
    std::string nickName;
};
