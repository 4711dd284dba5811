/*
 * Builds simple UI objects in code: a helper creates a game object under the given parent, adds
 * its components and, apart from the caption helper, hands back the part the caller goes on to
 * configure. Buttons and toggles start from the same sprite box and get their caption as a child
 * object. Nothing is remembered between calls, so calling twice with one name makes two objects,
 * and click or change handlers are left to the caller.
 */
#include "online/StartScreenParts.h"

#include "client/MultiStringLabel.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIToggle.h"

namespace StartScreenParts {

namespace {

engine::UISprite* Box(const std::string& name, engine::GameObject* parent, engine::Vector3 at, int width, int height,
                      const char* sprite) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().SetLocalPosition(at);
    auto* box = object->AddComponent<engine::UISprite>();
    box->SetAtlas("UI");
    box->SetSpriteName(sprite);
    box->SetDimensions(width, height);
    return box;
}

void Label(engine::GameObject* parent, const std::string& code) {
    engine::GameObject* object = engine::GameObject::Create("Label", parent);
    // The bare code goes in as text first; an empty code leaves a blank label without a
    // MultiStringLabel.
    object->AddComponent<engine::UILabel>()->SetText(code);
    // A screen made after its parent panel put its labels' texts in still shows texts, not codes.
    if (!code.empty()) object->AddComponent<MultiStringLabel>()->inputCode = code;
}

}  // namespace

engine::GameObject* Panel(const std::string& name, engine::GameObject* parent, int depth) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->AddComponent<engine::UIPanel>()->SetDepth(depth);
    return object;
}

engine::UIButton* Button(const std::string& name, engine::GameObject* parent, engine::Vector3 at,
                         const std::string& labelCode, int width, int height) {
    engine::UISprite* box = Box(name, parent, at, width, height, "common_box_101");
    Label(box->gameObject(), labelCode);
    // The button joins the sprite on the box's own object, not on the label child.
    return box->gameObject()->AddComponent<engine::UIButton>();
}

engine::UIToggle* Toggle(const std::string& name, engine::GameObject* parent, engine::Vector3 at,
                         const std::string& labelCode) {
    engine::UISprite* box = Box(name, parent, at, 80, 80, "common_box_101");
    Label(box->gameObject(), labelCode);
    // The 60 by 60 mark is a child of the 80 by 80 box, so it moves with it, and it has to exist
    // before the toggle can take it as its active sprite.
    engine::UISprite* mark = Box("Check", box->gameObject(), {}, 60, 60, "common_box_102");
    auto* toggle = box->gameObject()->AddComponent<engine::UIToggle>();
    toggle->SetActiveSprite(mark);
    return toggle;
}

}  // namespace StartScreenParts
