#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
class UILabel;
class UIButton;
}  // namespace engine

class TutorialObj;

// A pointing page: an overlay with markers, a text and a click point over the button the player is
// to press.
class TutorialPage : public engine::Component {
public:
    TutorialObj* tutorialObj = nullptr;
    // The visible part.
    engine::GameObject* ui = nullptr;
    std::vector<engine::GameObject*> targetMarker;
    engine::UILabel* textLabel = nullptr;
    engine::UIButton* clickPoint = nullptr;
    // The page number shown.
    int index = 0;
    bool lobby = false;

    void PopupOn();
    void PopupOff();
    bool IsOpen() const;
    // Closes the page on its tutorial, with the tap sound.
    void ClickPoint();
    void SetIndex(int value) { index = value; }
    void SetData(const std::string& value);
    // Marker i goes to world position i and takes size i, each rounded toward zero.
    void SetData(const std::string& value, const std::vector<engine::Vector3>& positions,
                 const std::vector<engine::Vector2>& sizes);
};
