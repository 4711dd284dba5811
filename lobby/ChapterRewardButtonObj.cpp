/*
 * Shows one chapter reward as a button and decides what a click on it does. Init stores the stage,
 * chapter and claim state and derives the whole look from them; RewardClick later reads the same
 * fields to claim the reward, preview it or say it is already taken. Both ask Reached, so a box
 * that looks claimable also acts so. Payment and popups belong to ChapterRewardUI.
 */
#include "lobby/ChapterRewardButtonObj.h"

#include "data/DBManager.h"
#include "data/MultiString.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/anim/TweenRotation.h"
#include "engine/anim/TweenScale.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "lobby/ChapterRewardUI.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/StageData.h"

#include <string>

namespace {

constexpr int kClaimed = 2;
constexpr int kReached = 1;
constexpr int kPending = 0;

}  // namespace

// An earlier stage counts as reached with all its chapters, the current one only up to
// nowStageClear. With nowStage 3 and nowStageClear 4, 2-9 and 3-4 are reached but 3-5 is not. A
// claimed box can pass too, so callers test kClaimed first.
bool ChapterRewardButtonObj::Reached() const {
    const Player* player = LoginManager::player.get();
    if (clear == kReached) return true;
    if (player == nullptr) return false;
    return stage < player->nowStage || (stage == player->nowStage && player->nowStageClear >= chapter);
}

void ChapterRewardButtonObj::Init(int stageNumber, int chapterNumber, int clearState) {
    stage = stageNumber;
    chapter = chapterNumber;
    clear = clearState;
    const DBManager* store = DBManager::s_instance();
    if (store == nullptr || store->GetStageData(stage) == nullptr) {
        engine::Log::Error("Over stage data error");
        return;
    }
    if (chapterLabel != nullptr) {
        chapterLabel->SetText(MultiString::Format(MultiString::Text("word_chapterReward_stage"),
                                                  {std::to_string(stage) + " - " + std::to_string(chapter)}));
    }
    // The same box is filled again and again, so the dot, the tweens and any tilt or scale a
    // stopped wobble left behind are reset before the new state is applied.
    if (redDotObj != nullptr) redDotObj->SetActive(false);
    if (rewardRedDotTweenScale != nullptr) rewardRedDotTweenScale->SetEnabled(false);
    if (rewardRedDotTweenRotation != nullptr) rewardRedDotTweenRotation->SetEnabled(false);
    if (chapterSprite != nullptr) {
        chapterSprite->transform().SetLocalRotation(0);
        chapterSprite->transform().SetLocalScale({1, 1, 1});
    }
    engine::Color colour{1, 1, 1, 1};
    if (clear == kClaimed) {
        colour = {0.6f, 0.6f, 0.6f, 1};
    } else if (Reached()) {
        if (redDotObj != nullptr) redDotObj->SetActive(true);
        for (engine::Tweener* wobble : {static_cast<engine::Tweener*>(rewardRedDotTweenScale),
                                        static_cast<engine::Tweener*>(rewardRedDotTweenRotation)}) {
            if (wobble == nullptr) continue;
            wobble->SetEnabled(true);
            // Rewinding both tweens before playing starts the scale and the rotation together.
            wobble->ResetToBeginning();
            wobble->PlayForward();
        }
        colour = {1, 235.0f / 255, 4.0f / 255, 1};
    }
    if (rewardButton != nullptr) {
        // The three colours are set alike so that hovering or pressing does not hide the state.
        rewardButton->SetDefaultColor(colour);
        rewardButton->pressedColor = colour;
        rewardButton->hoverColor = colour;
    }
}

void ChapterRewardButtonObj::RewardClick() {
    if (chapterRewardUI == nullptr) return;
    switch (clear) {
        case kClaimed:
            chapterRewardUI->ShowTextPopup(MultiString::Text("message_chapterReward_getAll"));
            break;
        case kReached:
            chapterRewardUI->GetReward(stage, chapter);
            break;
        case kPending: {
            // clear holds the state given to Init, so a pending box may still be claimable by the
            // profile's progress; otherwise the click previews the contents.
            if (Reached()) {
                chapterRewardUI->GetReward(stage, chapter);
                break;
            }
            const DBManager* store = DBManager::s_instance();
            const auto rows = store != nullptr ? store->GetChapterReward_StageData(stage) : nullptr;
            const auto* row = rows != nullptr ? rows->Find(chapter) : nullptr;
            if (row != nullptr && *row != nullptr) chapterRewardUI->ShowRewardInfo(**row);
            break;
        }
        default:
            break;
    }
}
