/*
 * Finds the popup's parts, passes button clicks to the stored actions and keeps the popup's close
 * on a screen's back-key list while it is open. Awake binds the parts and hooks the buttons; UIOn
 * and UIOff then toggle the "UI" child and add or remove the same CloseAction, so that the two
 * match. When both screens exist, the lobby is used and the run is not.
 */
#include "client/PopupObj.h"

#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/LobbyUI.h"
#include "run/GameUI.h"

using engine::GameObject;

namespace {

GameObject* FindChild(GameObject* from, const char* path) {
    // A path that does not resolve gives nullptr and leaves the part unset, which is why the
    // methods below test a part before using it.
    engine::Transform* t = from->transform().Find(path);
    return t ? t->gameObject() : nullptr;
}

template <typename T>
T* FindPart(GameObject* from, const char* path) {
    GameObject* o = FindChild(from, path);
    return o ? o->GetComponent<T>() : nullptr;
}

}  // namespace

void PopupObj::Awake() { BindParts(); }

void PopupObj::BindParts() {
    GameObject* self = gameObject();
    // Lookups fill unset parts only, so a reference assigned beforehand wins over the name path.
    if (ui == nullptr) ui = FindChild(self, "UI");
    if (bgSprite == nullptr) bgSprite = FindPart<engine::UISprite>(self, "UI/BG");
    if (titleLabel == nullptr) titleLabel = FindPart<engine::UILabel>(self, "UI/Title");
    if (bodyLabel == nullptr) bodyLabel = FindPart<engine::UILabel>(self, "UI/Body");
    if (button1Obj == nullptr) button1Obj = FindChild(self, "UI/Button1");
    if (button2Obj == nullptr) button2Obj = FindChild(self, "UI/Button2");
    if (button1TextLabel == nullptr) button1TextLabel = FindPart<engine::UILabel>(self, "UI/Button1/Label");
    if (button2TextLabel == nullptr) button2TextLabel = FindPart<engine::UILabel>(self, "UI/Button2/Label");
    if (auto* b = button1Obj ? button1Obj->GetComponent<engine::UIButton>() : nullptr) {
        b->onClick.Add(engine::Action::Of(this, &PopupObj::Button1Click));
    }
    if (auto* b = button2Obj ? button2Obj->GetComponent<engine::UIButton>() : nullptr) {
        b->onClick.Add(engine::Action::Of(this, &PopupObj::Button2Click));
    }
}

void PopupObj::OnDestroy() {
    // Both lists are tried, unlike in UIOff, because the lobby may have appeared or gone since the
    // popup was opened.
    if (LobbyUI::instance != nullptr) LobbyUI::instance->RemoveEscActionList(CloseAction());
    if (GameUI::instance != nullptr) GameUI::instance->DelEscActionList(CloseAction());
}

void PopupObj::UIOn() {
    if (ui != nullptr) ui->SetActive(true);
    if (LobbyUI::instance != nullptr) {
        LobbyUI::instance->AddEscActionList(CloseAction());
    } else if (GameUI::instance != nullptr) {
        GameUI::instance->AddEscActionList(CloseAction());
    }
}

void PopupObj::UIOff() {
    if (ui != nullptr) ui->SetActive(false);
    if (LobbyUI::instance != nullptr) {
        LobbyUI::instance->RemoveEscActionList(CloseAction());
    } else if (GameUI::instance != nullptr) {
        GameUI::instance->DelEscActionList(CloseAction());
    }
}

void PopupObj::Button1Click() {
    // The action runs while the popup is still open. The UIOff that follows has the last word, so
    // an action cannot keep this popup open by calling UIOn on it.
    if (button1Action) button1Action();
    UIOff();
}

void PopupObj::Button2Click() {
    if (button2Action) button2Action();
    UIOff();
}

void PopupObj::SetButton1Sprite(const std::string& name) {
    if (auto* b = button1Obj ? button1Obj->GetComponent<engine::UIButton>() : nullptr) b->SetNormalSprite(name);
}

void PopupObj::SetButton2Sprite(const std::string& name) {
    if (auto* b = button2Obj ? button2Obj->GetComponent<engine::UIButton>() : nullptr) b->SetNormalSprite(name);
}

void PopupObj::SetPopupButtonNum(int num) {
    buttonNum = num;
    // With 2 buttons the first sits at x 180 and the second is shown; any other number centres the
    // first at x 0 and hides the second.
    if (button1Obj != nullptr) button1Obj->transform().SetLocalPosition({num == 2 ? 180.0f : 0.0f, -233, 0});
    if (button2Obj != nullptr) button2Obj->SetActive(num == 2);
}

void PopupObj::SetTitle(const std::string& text) {
    title = text;
    if (titleLabel != nullptr) titleLabel->SetText(text);
}

void PopupObj::SetBody(const std::string& text) {
    body = text;
    if (bodyLabel != nullptr) bodyLabel->SetText(text);
}

void PopupObj::SetButton1Text(const std::string& text) {
    button1Text = text;
    if (button1TextLabel != nullptr) button1TextLabel->SetText(text);
}

void PopupObj::SetButton2Text(const std::string& text) {
    button2Text = text;
    if (button2TextLabel != nullptr) button2TextLabel->SetText(text);
}
