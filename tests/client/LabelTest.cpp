/*
 * Checks how labels turn text codes into the current language's words and fonts, and how input
 * fields drop their placeholder. A MultiStringLabel looks up the label's text in the shared
 * MultiString table, keeps the code once it is found, and uses that code again when the language
 * changes. An optional LabelSetting on the same object decides font, position and bold; without
 * one, the login manager's bold default applies. Table, language and fonts are static state, so
 * the fixture sets them before each test and puts them back or clears them after it.
 */
#include "ClientFixture.h"

#include "client/FontManager.h"
#include "client/InputObj.h"
#include "client/LabelSetting.h"
#include "client/MultiStringLabel.h"
#include "data/MultiString.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "online/LoginManager.h"

#include <memory>

using engine::GameObject;
using engine::UILabel;
using engine::Vector3;

namespace {

class LabelTest : public clienttest::ClientTest {
protected:
    void SetUp() override {
        auto texts = std::make_shared<MultiString::Texts>();
        // Each code has eight texts, and languages count from 1: language 2 picks the second,
        // "Notice", and language 8 the last, "Aviso".
        texts->Add("word_notice", {"알림", "Notice", "N3", "N4", "N5", "Avis", "Hinweis", "Aviso"});
        texts->Add("word_quit", {"종료", "Quit", "Q3", "Q4", "Q5", "Quitter", "Beenden", "Salir"});
        texts->Add("word_nick", {"닉네임", "Nickname", "", "", "", "", "", ""});
        table = std::make_unique<MultiString>();
        table->multiString = texts;
        // Creating the table makes it the shared instance the labels read. Without that, every
        // lookup below would go elsewhere.
        ASSERT_EQ(MultiString::instance, table.get());
        savedLanguage = LoginManager::language;
        LoginManager::language = 2;
        LoginManager::fonts = {"Main", "Number"};
        LoginManager::fontBold = false;
    }
    void TearDown() override {
        LoginManager::language = savedLanguage;
        LoginManager::fonts.clear();
        LoginManager::fontBold = false;
    }
    // A label made inactive, so its settings are in place before anything wakes.
    UILabel* Label(const std::string& text, GameObject* parent = nullptr, int fontNum = -2, bool bold = false) {
        GameObject* o = GameObject::Create("Label", parent, false);
        o->transform().SetLocalPosition(kAuthored);
        UILabel* label = o->AddComponent<UILabel>();
        label->SetText(text);
        label->SetFont("Authored");
        // -2 stands for no LabelSetting at all. That is different from -1, which adds a setting
        // that leaves font and position alone but still decides bold.
        if (fontNum != -2) {
            LabelSetting* s = o->AddComponent<LabelSetting>();
            s->fontNum = fontNum;
            s->bold = bold;
        }
        return label;
    }
    // Waking the object after the adapter is added is what applies the text, with any LabelSetting
    // already filled in. Callers can read the result straight away.
    static MultiStringLabel* Adapt(UILabel* label) {
        MultiStringLabel* a = label->gameObject()->AddComponent<MultiStringLabel>();
        label->gameObject()->SetActive(true);
        return a;
    }
    static constexpr Vector3 kAuthored{10, 20, 0};
    std::unique_ptr<MultiString> table;
    int savedLanguage = 2;
};

TEST_F(LabelTest, ACodeShowsTheLanguageTextAndIsKeptForTheNextLanguage) {
    for (bool bold : {false, true}) {
        SCOPED_TRACE(bold ? "bold default" : "normal default");
        LoginManager::fontBold = bold;
        // Needed on each round, since the one before left the language at 8.
        LoginManager::language = 2;
        UILabel* label = Label("word_notice");
        MultiStringLabel* adapter = Adapt(label);
        EXPECT_EQ(label->text(), "Notice");
        EXPECT_EQ(adapter->inputCode, "word_notice");
        EXPECT_EQ(label->bold(), bold);
        EXPECT_EQ(label->font(), "Authored");
        EXPECT_EQ(label->transform().localPosition(), kAuthored);
        LoginManager::language = 8;
        // The label now reads "Notice", which is no code in the table. The change to "Aviso" can
        // work only through the code kept in inputCode.
        MultiStringLabel::LanguageChangeAllLabels(label->gameObject());
        EXPECT_EQ(label->text(), "Aviso");
    }
}

TEST_F(LabelTest, TextThatIsNotACodeStaysAndIsTriedAgainNextTime) {
    UILabel* label = Label("1,250");
    MultiStringLabel* adapter = Adapt(label);
    EXPECT_EQ(label->text(), "1,250");
    // A failed lookup keeps no code, so the next SetLabel reads the label's text afresh and can
    // pick up a code written there later.
    EXPECT_EQ(adapter->inputCode, "");
    label->SetText("word_quit");  // the screen wrote a code into it later
    adapter->SetLabel();
    EXPECT_EQ(label->text(), "Quit");
    EXPECT_EQ(adapter->inputCode, "word_quit");
    UILabel* empty = Label("");
    EXPECT_EQ(Adapt(empty)->inputCode, "");
    EXPECT_EQ(empty->text(), "");
}

TEST_F(LabelTest, FontNumbersChooseFontPositionAndBold) {
    struct Case {
        const char* name;
        int fontNum;
        bool bold;
        const char* font;
        Vector3 position;
    };
    const Case cases[] = {
        {"-1 leaves font and position", -1, true, "Authored", kAuthored},
        {"2 is the built-in font, three units down", 2, false, "Arial", kAuthored + Vector3{0, -3, 0}},
        {"0 is the login manager's first font", 0, true, "Main", kAuthored},
        {"1 is its second", 1, false, "Number", kAuthored},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The default is the opposite of the case's own value, so a label that ignored its setting
        // would end with the wrong boldness.
        LoginManager::fontBold = !c.bold;  // a label setting overrides the default
        UILabel* label = Label("word_notice", nullptr, c.fontNum, c.bold);
        MultiStringLabel* adapter = Adapt(label);
        adapter->SetLabel();  // applying twice moves from the first position, not further
        EXPECT_EQ(label->font(), c.font);
        // For font 2 the authored y of 20 becomes 17. Moving again from the current place on the
        // second SetLabel would give 14.
        EXPECT_EQ(label->transform().localPosition(), c.position);
        EXPECT_EQ(label->bold(), c.bold);
        EXPECT_EQ(label->text(), "Notice");
    }
}

TEST_F(LabelTest, AddToAllLabelsAddsOnlyWhereMissingAndLanguageChangeAddsNone) {
    GameObject* panel = GameObject::Create("Panel");
    GameObject* hidden = GameObject::Create("Hidden", panel, false);
    UILabel* a = Label("word_notice", panel);
    UILabel* b = Label("word_quit", hidden);
    a->gameObject()->SetActive(true);
    // Active in itself, yet still asleep because its parent is hidden. Its text must therefore be
    // applied by AddToAllLabels and not by waking.
    b->gameObject()->SetActive(true);
    MultiStringLabel::LanguageChangeAllLabels(panel);
    EXPECT_EQ(a->GetComponent<MultiStringLabel>(), nullptr);
    // A language change works through adapters already there. Without one the raw code stays on
    // screen.
    EXPECT_EQ(a->text(), "word_notice");
    MultiStringLabel::AddToAllLabels(panel);
    MultiStringLabel* first = a->GetComponent<MultiStringLabel>();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(a->text(), "Notice");
    EXPECT_EQ(b->text(), "Quit");  // under an inactive object too
    EXPECT_EQ(b->GetComponent<MultiStringLabel>()->inputCode, "word_quit");
    MultiStringLabel::AddToAllLabels(panel);
    EXPECT_EQ(a->gameObject()->GetComponents<MultiStringLabel>().size(), 1u);
    // The second pass must find and keep the same adapter; a replacement would lose the code it
    // holds.
    EXPECT_EQ(a->GetComponent<MultiStringLabel>(), first);
    hidden->SetActive(true);  // waking applies nothing twice
    EXPECT_EQ(b->text(), "Quit");
}

TEST_F(LabelTest, SelectingClearsOnlyTheExactPlaceholder) {
    struct Case {
        const char* name;
        std::string basicKey, basicText, value, after;
    };
    // The comparison is exact, so one trailing space makes the value the player's own. When
    // basicKey is set its translated text is the placeholder and basicText is not looked at, so
    // "Type here" stays in the fourth case.
    const Case cases[] = {
        {"code placeholder", "word_nick", "", "Nickname", ""},
        {"placeholder with a trailing space stays", "word_nick", "", "Nickname ", "Nickname "},
        {"literal placeholder", "", "Type here", "Type here", ""},
        {"the code wins over the literal", "word_nick", "Type here", "Type here", "Type here"},
        {"no placeholder at all", "", "", "", ""},
        {"another value stays", "", "Type here", "Hero", "Hero"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* o = GameObject::Create("Input", nullptr, false);
        auto* input = o->AddComponent<engine::UIInput>();
        auto* obj = o->AddComponent<InputObj>();
        obj->basicKey = c.basicKey;
        obj->basicText = c.basicText;
        // Woken after both placeholder fields are set, so they are in place whenever the component
        // reads them.
        o->SetActive(true);
        input->SetValue(c.value);
        obj->OnSelect(true);
        EXPECT_EQ(input->value(), c.after);
    }
}

TEST_F(LabelTest, FontHolderAnswersTheFirstFontPastItsList) {
    FontManager* fonts = GameObject::Create("FontManager")->AddComponent<FontManager>();
    fonts->font = {"Main", "Number"};
    EXPECT_EQ(fonts->GetFont(1), "Number");
    EXPECT_EQ(fonts->GetFont(5), "Main");
    // A negative number falls back to the first font just as one past the end does, so both bounds
    // need checking before the list is indexed.
    EXPECT_EQ(fonts->GetFont(-1), "Main");
    // The holder puts itself in the scene that survives loading another one.
    EXPECT_EQ(fonts->gameObject()->SceneName(), "DontDestroyOnLoad");
}

}  // namespace
