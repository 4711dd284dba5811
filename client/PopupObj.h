#pragma once
#include "engine/Action.h"
#include "engine/Component.h"

#include <functional>
#include <string>

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

// The common popup: a title, a body and one or two buttons with optional actions. An open popup
// puts its own close on the back-key list of the screen below it (the lobby's, else the run's).
// Parts left unset are found under the popup's object by their names: "UI", "UI/BG", "UI/Title",
// "UI/Body", "UI/Button1", "UI/Button1/Label", "UI/Button2", "UI/Button2/Label".
class PopupObj : public engine::Component {
public:
    engine::GameObject* ui = nullptr;
    engine::UISprite* bgSprite = nullptr;
    engine::UILabel* titleLabel = nullptr;
    engine::UILabel* bodyLabel = nullptr;
    engine::UILabel* button1TextLabel = nullptr;
    engine::UILabel* button2TextLabel = nullptr;
    engine::GameObject* button1Obj = nullptr;
    engine::GameObject* button2Obj = nullptr;
    std::string title, body, button1Text, button2Text;
    std::function<void()> button1Action;
    std::function<void()> button2Action;
    int buttonNum = 1;

    void Awake() override;
    // A popup destroyed while open takes its close off the back-key list, so the key never calls it.
    void OnDestroy() override;

    virtual void Init() {}
    virtual void UIOn();
    virtual void UIOff();
    virtual void Button1Click();
    virtual void Button2Click();
    virtual void SetButton1Sprite(const std::string& name);
    virtual void SetButton2Sprite(const std::string& name);

    void SetPopupButtonNum(int num);
    void SetButtonNum(int num) { buttonNum = num; }
    void SetTitle(const std::string& text);
    void SetBody(const std::string& text);
    void SetButton1Text(const std::string& text);
    void SetButton2Text(const std::string& text);
    void SetButton1Action(std::function<void()> action) { button1Action = std::move(action); }
    void SetButton2Action(std::function<void()> action) { button2Action = std::move(action); }

    // This popup's close as the back-key lists hold it: the same for every opening.
    engine::Action CloseAction() { return engine::Action::Of(this, &PopupObj::UIOff); }

private:
    void BindParts();
};
