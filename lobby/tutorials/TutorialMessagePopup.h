#pragma once
#include "engine/Routine.h"
#include "lobby/TutorialObj.h"
#include "lobby/tutorials/TutorialPage.h"

namespace engine {
class UISprite;
}

// The talk box shared by a tutorial's talk pages: a speaker on the left or the right and a text that
// types itself out in real time; its confirm button shows once the text is complete.
class TutorialMessagePopup : public TutorialPage {
public:
    // Real seconds between two typed characters.
    static constexpr float kTypingStep = 0.05f;

    // A tap on the box.
    engine::UIButton* boxCollider = nullptr;
    engine::UISprite* bgSprite = nullptr;
    engine::UISprite* iconSprite = nullptr;
    engine::GameObject* blockObj = nullptr;
    engine::GameObject* markerButton = nullptr;
    bool markerButtonOn = false;
    engine::GameObject* confirmButton = nullptr;
    std::string tutoText;
    // 0 while typing, 1 once the whole text shows.
    int typingState = 0;
    engine::RoutineHandle typingCoroutine;
    engine::UISprite* leftCharacterSprite = nullptr;
    engine::UISprite* rightCharacterSprite = nullptr;

    // The background size is not used.
    void SetData(engine::Vector3 position, engine::Vector2 backgroundSize, const std::string& iconName,
                 const std::string& value);
    void SetTextType(TutorialObj::TutoType kind, const std::string& picture);
    void PopupClick();
    void ConfirmButtonClick();
    void MarkerClick();

private:
    engine::Routine Typing();
    void StopTyping();
    void ShowWholeText();
};
