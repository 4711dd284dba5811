#pragma once
#include "client/SpriteManager.h"
#include "engine/Component.h"
#include "engine/Math.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class TweenScale;
class UIButton;
class UILabel;
class UISprite;
}  // namespace engine

// The card that presents an enemy, boss, map gimmick or item the first time it shows up in a run.
// Its opener stops time; the card can be closed once its opening has played, which runs in real
// time for that reason. Its parts are made in code under fixed names when the screen has none.
class NewInfoUI : public engine::Component {
public:
    engine::GameObject* ui = nullptr;
    engine::TweenScale* tween = nullptr;
    engine::UILabel* nameLabel = nullptr;
    engine::UILabel* explainLabel = nullptr;
    engine::UISprite* iconSprite1 = nullptr;
    engine::UISprite* iconSprite2 = nullptr;
    engine::GameObject* closeLabelObj = nullptr;
    engine::UIButton* closeButton = nullptr;
    bool tweenEnd = false;
    bool outlineOn = false;
    std::string basicShader = "Sprites/Default";
    std::string superArmorShader = "Sprites/Outline";
    // The shader the first picture is drawn with.
    std::string iconShader = basicShader;
    float uiOnTime = 0;

    void Awake() override;

    void SetInfo(const std::string& name, const std::string& explain, const std::optional<SpriteManager::Sprite>& sprite,
                 int width, engine::Vector3 spritePosition1, const std::optional<SpriteManager::Sprite>& sprite2,
                 int width2, engine::Vector3 spritePosition2, bool superArmor);
    void UIOn();
    void TweenEndEvent();
    // Closes once the opening has played, or at once while the run is paused.
    void UIOff();
    void OutlineOn(bool on);
    bool IsOpen() const;

private:
    void BuildParts();
    void Close();
};
