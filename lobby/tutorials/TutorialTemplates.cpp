/*
 * Turns the content's tutorial entries into templates and builds a tutorial's object tree when one
 * is instantiated. RegisterTutorials matches each entry's class name against the table in Classes
 * and registers a factory holding the matching maker. The factory calls Build, which creates the
 * root with its tutorial component, reads the pages, then adds the talk box, the tap block and the
 * pointing pages, and leaves the class's own parts for last. The talk box, the block and the pages
 * start hidden.
 */
#include "lobby/tutorials/TutorialTemplates.h"

#include "data/EnumNames.h"
#include "engine/Action.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/content/Content.h"
#include "engine/content/Templates.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/tutorials/FirstDeadTuorial.h"
#include "lobby/tutorials/LobbyTutorial1.h"
#include "lobby/tutorials/LobbyTutorial10.h"
#include "lobby/tutorials/LobbyTutorial11.h"
#include "lobby/tutorials/LobbyTutorial2.h"
#include "lobby/tutorials/LobbyTutorial3.h"
#include "lobby/tutorials/LobbyTutorial4.h"
#include "lobby/tutorials/LobbyTutorial5.h"
#include "lobby/tutorials/LobbyTutorial6.h"
#include "lobby/tutorials/LobbyTutorial7.h"
#include "lobby/tutorials/LobbyTutorial8.h"
#include "lobby/tutorials/LobbyTutorial9.h"
#include "lobby/tutorials/StageTutorial1Obj.h"
#include "lobby/tutorials/TutorialMessagePopup.h"
#include "lobby/tutorials/TutorialPage.h"
#include "online/StartScreenParts.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <utility>

namespace {

// Over every screen of the run and the lobby, the shop's and popups' included.
constexpr int kTutorialDepth = 100;
constexpr int kClickPointDepth = 50;

engine::UISprite* Sprite(const char* name, engine::GameObject* parent, engine::Vector3 at, int width, int height,
                         const char* picture = "common_box_101") {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().SetLocalPosition(at);
    auto* sprite = object->AddComponent<engine::UISprite>();
    sprite->SetAtlas("UI");
    sprite->SetSpriteName(picture);
    sprite->SetDimensions(width, height);
    return sprite;
}

engine::UILabel* Label(const char* name, engine::GameObject* parent, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().SetLocalPosition(at);
    return object->AddComponent<engine::UILabel>();
}

// T is deduced from both the target and the method, so both must name the same class; a method
// inherited from a base does not match a pointer to the derived class.
template <typename T>
engine::UIButton* Button(const char* name, engine::GameObject* parent, engine::Vector3 at, const std::string& code,
                         T* target, void (T::*click)(), int width = 300, int height = 110) {
    engine::UIButton* button = StartScreenParts::Button(name, parent, at, code, width, height);
    button->onClick.Add(engine::Action::Of(target, click));
    return button;
}

// A full-screen touch area that takes every tap while it shows.
engine::GameObject* Block(const char* name, engine::GameObject* parent) {
    // One above the depth of the talk box and the pages, so the block covers them too.
    engine::GameObject* block = StartScreenParts::Panel(name, parent, kTutorialDepth + 1);
    block->AddComponent<engine::UIBoxCollider>()->size = {1920, 1080, 0};
    block->SetActive(false);
    return block;
}

void MakeTalkBox(TutorialObj& tutorial) {
    engine::GameObject* object = engine::GameObject::Create("TutorialMessagePopup", tutorial.gameObject());
    auto* popup = object->AddComponent<TutorialMessagePopup>();
    // The visible part is a child of the component's object, so PopupOff can hide it while the
    // object that carries the component stays active.
    engine::GameObject* ui = StartScreenParts::Panel("UI", object, kTutorialDepth);
    popup->ui = ui;
    popup->bgSprite = Sprite("Bg", ui, {0, 0, 0}, 1400, 300);
    // The button sits on the background sprite itself, which makes the whole 1400 by 300 box the
    // area for completing the text.
    popup->boxCollider = popup->bgSprite->gameObject()->AddComponent<engine::UIButton>();
    popup->boxCollider->onClick.Add(engine::Action::Of(static_cast<TutorialMessagePopup*>(popup), &TutorialMessagePopup::PopupClick));
    popup->iconSprite = Sprite("Icon", ui, {-600, 100, 0}, 80, 80);
    popup->leftCharacterSprite = Sprite("LeftCharacter", ui, {-800, 0, 0}, 300, 400);
    popup->rightCharacterSprite = Sprite("RightCharacter", ui, {800, 0, 0}, 300, 400);
    popup->textLabel = Label("Label", ui, {0, 20, 0});
    popup->confirmButton =
        Button("ConfirmButton", ui, {560, -110, 0}, "word_confirm", popup, &TutorialMessagePopup::ConfirmButtonClick)->gameObject();
    popup->confirmButton->SetActive(false);
    popup->markerButton =
        Button("MarkerButton", ui, {0, -250, 0}, "", popup, &TutorialMessagePopup::MarkerClick)->gameObject();
    popup->markerButton->SetActive(false);
    // The marker shares the marker button's place, 250 below the centre.
    popup->targetMarker.push_back(Sprite("Marker", ui, {0, -250, 0}, 160, 160)->gameObject());
    popup->blockObj = nullptr;
    ui->SetActive(false);
    tutorial.messagePopup = popup;
}

// A page without a click point is closed by its tutorial (the buff shop's, by the pick).
TutorialPage* MakePage(TutorialObj& tutorial, int index, int markers, bool click) {
    engine::GameObject* object = engine::GameObject::Create("Page" + std::to_string(index), tutorial.gameObject());
    auto* page = object->AddComponent<TutorialPage>();
    engine::GameObject* ui = StartScreenParts::Panel("UI", object, kTutorialDepth);
    page->ui = ui;
    page->index = index;
    for (int i = 0; i < markers; ++i) {
        // Markers are named from Marker0 up and all start at the centre; SetData moves them to
        // their targets.
        page->targetMarker.push_back(Sprite(("Marker" + std::to_string(i)).c_str(), ui, {0, 0, 0}, 160, 160)->gameObject());
    }
    page->textLabel = Label("Label", ui, {0, 300, 0});
    if (click) {
        page->clickPoint = Button("ClickPoint", ui, {0, 0, 0}, "", page, &TutorialPage::ClickPoint, 160, 160);
        // Over the button a page may take in to show with it: the tap is the page's.
        page->clickPoint->GetComponent<engine::UISprite>()->SetDepth(kClickPointDepth);
    }
    ui->SetActive(false);
    return page;
}

using MakeClass = std::function<TutorialObj*(engine::GameObject*)>;

// Gives every tutorial class the same maker signature, so the table can hold them side by side.
template <typename T>
MakeClass Make() {
    return [](engine::GameObject* root) -> TutorialObj* { return root->AddComponent<T>(); };
}

// The first string of each pair is what an entry's "class" must spell exactly. A new tutorial
// class needs a pair here before content can use it.
std::vector<std::pair<const char*, MakeClass>> Classes() {
    return {{"TutorialObj", Make<TutorialObj>()},         {"StageTutorial1Obj", Make<StageTutorial1Obj>()},
            {"LobbyTutorial1", Make<LobbyTutorial1>()},   {"LobbyTutorial2", Make<LobbyTutorial2>()},
            {"LobbyTutorial3", Make<LobbyTutorial3>()},   {"LobbyTutorial4", Make<LobbyTutorial4>()},
            {"LobbyTutorial5", Make<LobbyTutorial5>()},   {"LobbyTutorial6", Make<LobbyTutorial6>()},
            {"LobbyTutorial7", Make<LobbyTutorial7>()},   {"LobbyTutorial8", Make<LobbyTutorial8>()},
            {"LobbyTutorial9", Make<LobbyTutorial9>()},   {"LobbyTutorial10", Make<LobbyTutorial10>()},
            {"LobbyTutorial11", Make<LobbyTutorial11>()}, {"FirstDeadTuorial", Make<FirstDeadTuorial>()}};
}

// Runs for each instantiation and looks the entry up afresh by name instead of keeping a pointer
// into the content. It gives null, before creating anything, when there is no application or no
// such entry.
engine::GameObject* Build(const std::string& name, const MakeClass& make, engine::GameObject* parent) {
    engine::Application* app = engine::Application::Current();
    const nlohmann::json* entry = app != nullptr ? app->content().Find(kTutorialContentKind, name) : nullptr;
    if (entry == nullptr) return nullptr;
    // The root is named after the last part of the path: "Tutorial/Stage1" gives "Stage1", and a
    // name without a slash is kept whole.
    const std::size_t cut = name.rfind('/');
    engine::GameObject* root = engine::GameObject::Create(cut == std::string::npos ? name : name.substr(cut + 1), parent);
    TutorialObj* tutorial = make(root);
    // A lobby template carries its name ("Tutorial/unlockItem"); a run names its own.
    if (const int named = EnumValue<TutorialManager::TutorialList>(root->name); named > 0) {
        tutorial->tutorialName = static_cast<TutorialManager::TutorialList>(named);
    }
    // The page table is read before the loop below asks for PageCount and fills tutoPage.
    tutorial->ReadPages(*entry);
    MakeTalkBox(*tutorial);
    tutorial->clearBlockObj = Block("ClearBlock", root);
    const nlohmann::json& pages = (*entry)["pages"];
    for (int i = 0; i < tutorial->PageCount(); ++i) {
        const nlohmann::json& page = pages[static_cast<std::size_t>(i)];
        const auto pointing = page.is_object() ? page.find("page") : page.end();
        // Only a page whose "page" is the boolean true gets a pointing page; a missing key, a
        // number or a string counts as no, and that index gets no page here.
        if (!page.is_object() || pointing == page.end() || !pointing->is_boolean() || !pointing->get<bool>()) continue;
        const auto count = page.find("markers");
        // Without a whole number in "markers" the page gets one marker; a negative count becomes
        // none in the call below.
        const int markers = count != page.end() && count->is_number_integer() ? count->get<int>() : 1;
        const auto click = page.find("click");
        // A page has a click point unless "click" is the boolean false.
        const bool clicked = click == page.end() || !click->is_boolean() || click->get<bool>();
        tutorial->tutoPage[static_cast<std::size_t>(i)] = MakePage(*tutorial, i, markers < 0 ? 0 : markers, clicked);
    }
    // Last, so that a class's BuildParts finds the talk box, the block and the pages already in
    // place.
    tutorial->BuildParts();
    return root;
}

}  // namespace

void RegisterTutorials(engine::Templates& templates) {
    engine::Application* app = engine::Application::Current();
    if (app == nullptr) return;
    const auto classes = Classes();
    for (const std::string& name : app->content().Names(kTutorialContentKind)) {
        if (templates.Contains(name)) continue;
        const nlohmann::json* entry = app->content().Find(kTutorialContentKind, name);
        // An entry that is no object or has no "class" gives an empty type, which matches no class
        // and ends in the error below.
        const std::string type = entry != nullptr && entry->is_object() ? entry->value("class", std::string()) : std::string();
        MakeClass make;
        for (const auto& [className, maker] : classes) {
            if (type == className) make = maker;
        }
        // The maker is still empty when no name matched. Skipping just this entry lets the
        // remaining tutorials register.
        if (!make) {
            engine::Log::Error("Tutorial {} names no tutorial class (\"{}\")", name, type);
            continue;
        }
        // The name and the maker are captured by value, because the factory runs after this loop's
        // variables are gone.
        templates.Register(name, [name, make](engine::GameObject* parent) { return Build(name, make, parent); });
    }
}
