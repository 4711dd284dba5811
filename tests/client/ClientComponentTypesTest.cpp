/*
 * Builds game objects from JSON templates and checks that the client's component types arrive with
 * their fields filled in. The fixture registers the types and loads the shipped templates; each
 * test then adds a small document of its own, instantiates from it and reads the components back.
 * Logged warnings and errors are part of the result: a good document must cause none, and a bad
 * one must be reported while the object itself is still made.
 */
#include "ClientFixture.h"

#include "client/ClientComponentTypes.h"
#include "client/LabelSetting.h"
#include "client/MultiStringLabel.h"
#include "client/NormalPopup.h"
#include "client/PopupManager.h"
#include "client/SpriteAnimation.h"
#include "engine/content/ComponentTypes.h"

using engine::GameObject;

namespace {

class ClientComponentTypesTest : public clienttest::ClientTest {
protected:
    void SetUp() override {
        // The type names used in the documents must be registered before a template is
        // instantiated.
        RegisterClientComponentTypes(app.templates().componentTypes());
        LoadContent("templates");
    }
};

TEST_F(ClientComponentTypesTest, TemplatesCarryTheComponentsWithTheirSettings) {
    ASSERT_TRUE(app.content().LoadDocument("test", R"({"templates": {
        "Test/Popup": {"components": [{"type": "NormalPopup"}],
                       "children": [{"name": "UI", "active": false, "children": [
                           {"name": "Button2", "components": [{"type": "UIButton"}]}]}]},
        "Test/Smoke": {"components": [{"type": "SpriteRenderer"},
                                      {"type": "SpriteAnimation", "sprites": ["s1", "s2"], "delay": 0.05, "cooltime": 1}]},
        "Test/Managers": {"components": [{"type": "PopupManager", "lobbyPopupPrefabs": ["Popup/Stamina"]}],
                          "children": [{"name": "Label", "components": [
                              {"type": "UILabel", "text": "word_notice"}, {"type": "LabelSetting", "fontNum": 2, "bold": true}]}]}
    }})"));
    GameObject* popupObj = app.templates().Instantiate("Test/Popup");
    ASSERT_NE(popupObj, nullptr);
    auto* popup = popupObj->GetComponent<NormalPopup>();
    ASSERT_NE(popup, nullptr);
    // The UI child is inactive in the template and is found all the same. Button2 sits below it,
    // so the search has to go through inactive objects.
    ASSERT_NE(popup->ui, nullptr);  // parts found once the tree stands
    EXPECT_NE(popup->button2Obj, nullptr);

    GameObject* smoke = app.templates().Instantiate("Test/Smoke");
    auto* animation = smoke->GetComponent<SpriteAnimation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->sprites, (std::vector<std::string>{"s1", "s2"}));
    EXPECT_FLOAT_EQ(animation->delay, 0.05f);
    // Linked by the component itself: the template names no renderer, but lists one on the same
    // object.
    EXPECT_NE(animation->spriteRenderer, nullptr);

    GameObject* managers = app.templates().Instantiate("Test/Managers");
    EXPECT_EQ(managers->GetComponent<PopupManager>()->GetLobbyPopupPrefab(0), "Popup/Stamina");
    auto* setting = managers->transform().Find("Label")->gameObject()->GetComponent<LabelSetting>();
    ASSERT_NE(setting, nullptr);
    EXPECT_EQ(setting->fontNum, 2);
    EXPECT_TRUE(setting->bold);
    // The counts also cover SetUp, so a complaint about the shipped templates while loading would
    // fail here too.
    EXPECT_EQ(CountLogs(engine::LogType::ERROR), 0);
    EXPECT_EQ(CountLogs(engine::LogType::WARNING), 0);
}

// The two faults have different costs. An unknown field name gives a warning and the component
// stays; a value of the wrong type gives an error and the component is dropped.
TEST_F(ClientComponentTypesTest, AMisspeltOrMistypedFieldIsReported) {
    ASSERT_TRUE(app.content().LoadDocument("test", R"({"templates": {
        "Test/Bad": {"components": [{"type": "SpriteAnimation", "delai": 0.1},
                                    {"type": "LabelSetting", "fontNum": "two"}]}
    }})"));
    GameObject* o = app.templates().Instantiate("Test/Bad");
    // One dropped component does not cost the whole object, nor the other component beside it.
    ASSERT_NE(o, nullptr);
    EXPECT_NE(o->GetComponent<SpriteAnimation>(), nullptr);
    EXPECT_EQ(o->GetComponent<LabelSetting>(), nullptr);  // left out whole
    EXPECT_GE(CountLogs(engine::LogType::WARNING), 1);
    EXPECT_GE(CountLogs(engine::LogType::ERROR), 1);
}

}  // namespace
