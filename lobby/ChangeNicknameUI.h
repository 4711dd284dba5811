#pragma once
#include "lobby/LobbyPanel.h"

#include <string>

namespace backend {
struct DisplayNameResult;
struct ErrorReport;
}  // namespace backend
namespace engine {
class UIInput;
class UILabel;
class UISprite;
}  // namespace engine

// The nickname change: the first change, while the name is still the given "User_" one, is free,
// later ones cost "nickname_change_cost" jewels, charged once the back end has taken the name.
class ChangeNicknameUI : public LobbyPanel {
public:
    engine::UIInput* input = nullptr;
    engine::UILabel* priceLabel = nullptr;
    engine::UISprite* priceIcon = nullptr;
    engine::GameObject* blockObj = nullptr;
    bool useJewel = false;

    void Awake() override;
    void UIOn() override;
    // Prices this change.
    void Init() override;
    void InputClick();
    void ChangeButtonClick();
    void ChangeSuccess(const backend::DisplayNameResult& result);
    void ChangeFail(const backend::ErrorReport& error);

    // The name a new account is given: "User_" and its back-end player id.
    static std::string GivenName();

private:
    void Message(const char* code);
};
