/*
 * Lays out a stage's minimap and moves the player's point along it. Init rebuilds the marks and
 * picks their icons from the stage and the player's progress, and RefreshBox later turns reward
 * marks into taken ones. The point's place comes from the scroll of the stage root, measured
 * against the chapter widths in GameManager. It is set once by SetPlayerPointPosition or frame by
 * frame by a coroutine, which runs while checkOn is true. Init has to come before either, since it
 * sets the interval they use.
 */
#include "run/MinimapObj.h"

#include "data/DBManager.h"
#include "engine/GameObject.h"
#include "engine/ui/UISprite.h"
#include "lobby/ChapterRewardData.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/GameManager.h"
#include "run/GameSceneManager.h"
#include "run/MiniMapCheckPoint.h"
#include "run/StageData.h"
#include "run/StageRoot.h"

#include <algorithm>

namespace {
constexpr float kHalf = MinimapObj::kWidth / 2;

// Ignores an index outside the list, so callers may pass computed indexes unchecked. A negative
// icon shows the mark with the icon it already has.
void ShowMark(std::vector<MiniMapCheckPoint*>& marks, int index, int icon) {
    if (index < 0 || index >= static_cast<int>(marks.size())) return;
    MiniMapCheckPoint* mark = marks[static_cast<std::size_t>(index)];
    mark->gameObject()->SetActive(true);
    if (icon >= 0) mark->SetIcon(icon);
}
}  // namespace

void MinimapObj::Awake() {
    // Keeps a point that is already assigned; a new one starts at the bar's left end, x = -455.
    if (playerPoint != nullptr) return;
    playerPoint = engine::GameObject::Create("PlayerPoint", gameObject());
    playerPoint->AddComponent<engine::UISprite>()->SetSpriteName("minimap_player");
    playerPoint->transform().SetLocalPosition({-kHalf, kPointY, 0});
}

void MinimapObj::Init(const StageData& stageData) {
    for (MiniMapCheckPoint* mark : shopPointList) engine::GameObject::Destroy(mark->gameObject());
    shopPointList.clear();
    // Stays null for stages other than STAGE, which makes RefreshBox do nothing there.
    rewardDataDic.reset();
    mapNum = stageData.mapNum;
    interval = mapNum > 0 ? kWidth / static_cast<float>(mapNum) : 0;
    for (int i = 1; i <= mapNum; ++i) {
        MiniMapCheckPoint* mark = MiniMapCheckPoint::Create(gameObject(), i);
        // The bar is centred on 0, so mark i stands at the right end of segment i. With 10 maps
        // the interval is 91: mark 1 is at 91 - 455 = -364 and mark 10 at 455.
        mark->transform().SetLocalPosition({interval * static_cast<float>(i) - kHalf, 0, 0});
        mark->transform().SetLocalScale(engine::Vector3::One());
        mark->gameObject()->SetActive(false);
        shopPointList.push_back(mark);
    }
    if (stageData.mapType == StageData::MapType::TOURNAMENT) {
        // A tournament's mid boss waits at the end of the map before its own.
        for (const int m : stageData.midBossMapIndex) {
            // Mark m - 2 belongs to map m - 1: for m = 3 that is index 1, the end of map 2. Map 1
            // has no map before it and gets no mark.
            if (m >= 2) ShowMark(shopPointList, m - 2, MiniMapCheckPoint::MID_BOSS);
        }
    } else if (stageData.mapType == StageData::MapType::STAGE) {
        const DBManager* store = DBManager::instance;
        rewardDataDic = store != nullptr ? store->GetChapterReward_StageData(stageData.stage) : nullptr;
        if (rewardDataDic != nullptr && rewardDataDic->Count() > 0) {
            const Player* player = LoginManager::player.get();
            const int nowStage = player != nullptr ? player->nowStage : 0;
            const int nowStageClear = player != nullptr ? player->nowStageClear : 0;
            for (const auto& [chapter, reward] : *rewardDataDic) {
                if (reward->chapter > mapNum) continue;
                int icon = -1;  // a later stage's reward keeps the mark's own icon
                if (reward->stage < nowStage) icon = MiniMapCheckPoint::EMPTY_REWARD;
                if (reward->stage == nowStage) {
                    // In the player's current stage, chapters below nowStageClear count as taken:
                    // with nowStageClear 5, chapter 4 shows the empty box and chapter 5 the full
                    // one.
                    icon = reward->chapter < nowStageClear ? MiniMapCheckPoint::EMPTY_REWARD : MiniMapCheckPoint::REWARD;
                }
                ShowMark(shopPointList, reward->chapter - 1, icon);
            }
            if (stageData.midBossUidString != "-1") {
                // Runs after the rewards, so on a map with both the boss icon replaces the box.
                for (const int m : stageData.midBossMapIndex) ShowMark(shopPointList, m - 1, MiniMapCheckPoint::MID_BOSS);
            }
        }
    }
    // A tracking loop still running from the previous stage ends at its next check.
    checkOn = false;
}

bool MinimapObj::CurrentShare(float& share) const {
    const GameManager* run = GameManager::instance;
    if (run == nullptr) return false;
    const int c = run->clearChapter;
    const ChapterWidths& w = run->chapterMapWidth;
    // An entry of 0 or less means the map ahead has no width yet, so there is no segment to
    // measure.
    if (c < 0 || c + 1 >= static_cast<int>(w.size()) || w[static_cast<std::size_t>(c + 1)] <= 0) return false;
    const StageRoot* root = run->gameSceneManager != nullptr ? run->gameSceneManager->stageRoot : nullptr;
    const float x = root != nullptr ? root->transform().localPosition().x : 0;
    const float start = w[static_cast<std::size_t>(c)];
    const float end = w[static_cast<std::size_t>(c + 1)];
    if (end - start <= 0) return false;
    // The widths are running totals and the root moves left, so -x is the distance scrolled. From
    // 2000 to 5000 with x = -2750 the share is 750 / 3000 = 0.25.
    share = (-x - start) / (end - start);
    return true;
}

void MinimapObj::SetPlayerPointPosition() {
    const GameManager* run = GameManager::instance;
    if (run == nullptr || playerPoint == nullptr) return;
    const float c = static_cast<float>(run->clearChapter);
    float share = 0;
    if (CurrentShare(share)) {
        playerPoint->transform().SetLocalPosition({interval * c - kHalf + share * interval, kPointY, 0});
    } else if (run->clearChapter < static_cast<int>(run->chapterMapWidth.size())) {
        // With no share to be had, the point goes to the start of the current segment.
        playerPoint->transform().SetLocalPosition({interval * c - kHalf, kPointY, 0});
    }
}

void MinimapObj::PlayerPointCheckStart() {
    checkOn = true;
    // Stops an earlier loop first, so that repeated starts leave one loop moving the point.
    StopCoroutine(checkRoutine);
    checkRoutine = StartCoroutine(CheckPlayerPoint());
}

void MinimapObj::StopMinimap() {
    checkOn = false;
    StopCoroutine(checkRoutine);
    checkRoutine = {};
}

engine::Routine MinimapObj::CheckPlayerPoint() {
    while (checkOn) {
        float share = 0;
        const GameManager* run = GameManager::instance;
        // Never past the current map's segment, and still while the scroll is short of its start.
        if (run != nullptr && playerPoint != nullptr && CurrentShare(share) && share >= 0) {
            share = std::min(share, 1.0f);
            const float c = static_cast<float>(run->clearChapter);
            playerPoint->transform().SetLocalPosition({interval * c - kHalf + share * interval, kPointY, 0});
        }
        co_await engine::NextFrame();
    }
}

void MinimapObj::RefreshBox() {
    const GameManager* run = GameManager::instance;
    if (rewardDataDic == nullptr || run == nullptr) return;
    for (const auto& [chapter, reward] : *rewardDataDic) {
        // The range check keeps chapter - 1 inside shopPointList, which holds exactly mapNum marks
        // after Init.
        if (reward->chapter < 1 || reward->chapter > mapNum || reward->chapter > run->clearChapter) continue;
        shopPointList[static_cast<std::size_t>(reward->chapter - 1)]->SetIcon(MiniMapCheckPoint::EMPTY_REWARD);
    }
}
