/*
 * Shows and hides a tutorial page's visible part, fills in its text and markers, and hands a tap
 * on to the tutorial, which does the closing.
 */
#include "lobby/tutorials/TutorialPage.h"

#include "client/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/TutorialObj.h"

#include <algorithm>

void TutorialPage::PopupOn() {
    if (ui != nullptr) ui->SetActive(true);
}

void TutorialPage::PopupOff() {
    if (ui != nullptr) ui->SetActive(false);
}

// False also when `ui` itself is on but one of its parents is inactive.
bool TutorialPage::IsOpen() const { return ui != nullptr && ui->activeInHierarchy(); }

void TutorialPage::ClickPoint() {
    if (tutorialObj != nullptr) tutorialObj->TutorialOff(index, -1);
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, 1);
}

void TutorialPage::SetData(const std::string& value) {
    if (textLabel != nullptr) textLabel->SetText(value);
}

void TutorialPage::SetData(const std::string& value, const std::vector<engine::Vector3>& positions,
                           const std::vector<engine::Vector2>& sizes) {
    SetData(value);
    // The shorter list decides: three positions for two markers place two, and markers without a
    // position stay where they are.
    const std::size_t count = std::min(positions.size(), targetMarker.size());
    for (std::size_t i = 0; i < count; ++i) {
        engine::GameObject* marker = targetMarker[i];
        if (marker == nullptr) continue;
        marker->transform().SetPosition(positions[i]);
        // A marker with a position but no size is moved and keeps its dimensions.
        if (i >= sizes.size()) continue;
        if (auto* box = marker->GetComponent<engine::UISprite>()) {
            box->SetDimensions(static_cast<int>(sizes[i].x), static_cast<int>(sizes[i].y));
        }
    }
}
