// Boss fights: the approach, the entrance, the timer and its time-out, the end of a fight.
#include "character/CharacterObject.h"
#include "client/SoundManager.h"
#include "data/MultiString.h"
#include "enemies/EnemyData.h"
#include "enemies/EnemyObject.h"
#include "engine/Action.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "lobby/TutorialObj.h"
#include "online/LoginManager.h"
#include "profile/Player.h"
#include "run/BossMapObj.h"
#include "run/BossTimer.h"
#include "run/GameInfoUI.h"
#include "run/GameManager.h"
#include "run/GameSceneManager.h"
#include "run/GameUI.h"
#include "run/MapObject.h"
#include "run/StageData.h"
#include "run/StageRoot.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMidBossTime = 120;
constexpr float kTournamentFinalBossTime = 30;
// The music hurries while the time-out's damage runs.
constexpr float kTimeOutPitch = 1.2f;

bool Tournament() { return LoginManager::stageMode == StageMode::TOURNAMENT; }

std::string Text(const std::string& code) {
    return MultiString::instance != nullptr ? MultiString::instance->GetString(code) : code;
}

// After a mid boss the stage's own track comes back, unless it still plays.
void RestoreStageMusic() {
    SoundManager* sound = SoundManager::instance;
    const int track = GameSceneManager::StageMusicTrack();
    if (sound == nullptr || track < 0) return;
    if (sound->GetPlayedBGM() != sound->GetSound(SoundManager::SoundType::BGM, track)) {
        sound->SoundPlay(SoundManager::SoundType::BGM, track, true);
    }
}

}  // namespace

int GameManager::TimeOutDamage(int maxLife, int stageNumber) {
    const int divisor = stageNumber > 90 ? 50 : 100;
    return std::max(1, maxLife / divisor);
}

float GameManager::TournamentTimeOutDamage(float autoDamage, int seconds) {
    return autoDamage + static_cast<float>(seconds) * std::trunc(autoDamage);
}

void GameManager::EnterBossMap() {
    bossOn = true;
    if (playerObj != nullptr) playerObj->EnterBossMap();
    CreateLoopMap();
    BossStageReady();
}

void GameManager::BossStageReady() {
    if (bossWarningOn) return;
    bossWarningOn = true;
    stop = true;
    if (playerObj != nullptr) playerObj->SetInvincibleOn(true);
    gimmickOn = false;
    if (gameSceneManager != nullptr) gameSceneManager->StopMapGimmickRoutine();
    // The field is cleared before the boss can come in, so the boss is never sent away with it.
    ClearEnemy();
    // Without a run screen there is no warning to wait for.
    if (GameUI::instance != nullptr) {
        GameUI::instance->WarningStart(engine::Action::Of(this, &GameManager::BossAppear));
    } else {
        BossAppear();
    }
}

void GameManager::BossAppear() {
    bossWarningOn = false;
    stop = false;
    if (playerObj != nullptr) playerObj->SetInvincibleOn(false);
    const int current = mapUseNum - 1;
    MapObject* map = current >= 0 && current < static_cast<int>(mapObjects.size()) ? mapObjects[current] : nullptr;
    if (map == nullptr) return;
    map->MapEventStart();
    auto* bossMap = dynamic_cast<BossMapObj*>(map);
    if (bossMap == nullptr || bossMap->GetBossObj() != nullptr) return;
    if (bossMap->midBoss) {
        PassMidBoss(*bossMap);
        return;
    }
    // A final boss that cannot be made: the stage ends at its end trigger, as one without a boss.
    engine::Log::Warning("Boss map {} has no boss to bring in", bossMap->mapName);
    bossOn = false;
    if (StageRoot* root = TheStageRoot()) root->MoveStart();
    // The character took the approach; it runs on as after a boss, under the player's hand.
    if (playerObj != nullptr) {
        playerObj->bossOn = false;
        playerObj->control = true;
        playerObj->RunStart();
    }
    bossMap->EndMapCheckObjOn();
}

void GameManager::PassMidBoss(BossMapObj& map) {
    engine::Log::Warning("Mid-boss map {}: boss {} cannot be made; the run goes on as after its defeat", map.mapName, map.bossUid);
    // What the mid boss's death does for the run: the reward map after the loop maps and the
    // scroll free again; the loop map's next-map trigger then fills the next slot.
    CreateRewardMap(true);
    bossOn = false;
    if (StageRoot* root = TheStageRoot()) {
        root->stopBoss = false;
        root->MoveStart();
    }
    // The approach left the character at its base place: it runs on there with the scroll, under
    // the player's hand again, as no fight starts to give it back.
    if (playerObj != nullptr) {
        playerObj->bossOn = false;
        playerObj->stopBoss = false;
        playerObj->control = true;
        playerObj->RunStart();
    }
    if (bossTimeOut) BossTimerOff();
    ClearBoss(true, map.chapter);
}

void GameManager::BossMapRunStart(bool midBoss, bool run) {
    midBossFight = midBoss;
    moveBoss = run;
    if (bossObj != nullptr && bossObj->enemyData != nullptr && tutorialObj == nullptr) {
        if (Player* player = LoginManager::player.get(); player && player->CheckFirstAppearEnemy(bossObj->enemyData->uid)) {
            player->SetEnemyFirstAppear(bossObj->enemyData->uid);
            ShowNewAppearInfo(1, bossObj->enemyData->uid);
        }
    }
    if (playerObj != nullptr) playerObj->control = true;
    if (Tournament()) {
        if (midBoss) {
            bossAutoDamage = static_cast<float>(TimeOutDamage(playerObj ? playerObj->GetMaxLife() : 0, stage));
            bossTimer = kMidBossTime;
        } else {
            bossAutoDamage = stageData != nullptr ? stageData->autoDamage : 0;
            bossTimer = kTournamentFinalBossTime;
        }
    }
    BossTimerOn();
    if (run) {
        if (StageRoot* root = TheStageRoot()) root->MoveStart();
    }
    if (tutorialObj != nullptr) tutorialObj->CheckTutorial(TutorialObj::TutoCheck::BOSSAPPEAR);
}

void GameManager::BossTimerOn() {
    bossTimeOut = false;
    if (bossTimerUI != nullptr) {
        bossTimerUI->SetTimer(bossTimer, engine::Action::Of(this, &GameManager::TimeOver));
        bossTimerUI->TimerOn();
    }
}

void GameManager::TimeOver() {
    bossTimeOut = true;
    redSkinOn = true;
    redTimerSkinOn = true;
    ShowRedSkins();
    if (SoundManager::instance) SoundManager::instance->SetBgmPitch(kTimeOutPitch);
    if (GameInfoUI* info = GameUI::instance != nullptr ? GameUI::instance->gameInfoUI : nullptr) info->LifeTweenOn();
    if (playerObj != nullptr) {
        playerObj->autoDamageOn = true;
        if (!Tournament() || midBossFight) {
            playerObj->AddAutoDamage(static_cast<float>(TimeOutDamage(playerObj->GetMaxLife(), stage)));
        } else {
            tournametBossAutoDamageUpTime = engine::Time::fixedTime();
            tournametBossAutoDamage = static_cast<int>(bossAutoDamage);
            playerObj->AddAutoDamage(bossAutoDamage);
            StopCoroutine(timeoutDamageRoutine);
            timeoutDamageRoutine = StartCoroutine(TournamentAddTimeoutDamage());
        }
    }
    if (bossTimerUI != nullptr) bossTimerUI->SetTimerLabel(Text("word_timeOut"));
}

engine::Routine GameManager::TournamentAddTimeoutDamage() {
    if (!Tournament() || midBossFight) co_return;
    while (!clear) {
        if (playerObj != nullptr && engine::Time::fixedTime() >= tournametBossAutoDamageUpTime + 1) {
            playerObj->AddAutoDamage(static_cast<float>(tournametBossAutoDamage));
            tournametBossAutoDamageUpTime = engine::Time::fixedTime();
        }
        co_await engine::NextFrame();
    }
}

void GameManager::BossTimerOff() {
    bossTimeOut = false;
    redSkinOn = false;
    redTimerSkinOn = false;
    ShowRedSkins();
    if (SoundManager::instance) SoundManager::instance->SetBgmPitch(1);
    if (GameInfoUI* info = GameUI::instance != nullptr ? GameUI::instance->gameInfoUI : nullptr) info->LifeTweenOff();
    if (playerObj == nullptr) return;
    playerObj->autoDamageOn = false;
    if (Tournament()) {
        playerObj->AddAutoDamage(-bossAutoDamage);
    } else {
        playerObj->AddAutoDamage(-static_cast<float>(TimeOutDamage(playerObj->GetMaxLife(), stage)));
    }
}

void GameManager::ClearBoss(bool midBoss, int bossChapter) {
    if (!midBoss) {
        if (StageRoot* root = TheStageRoot()) root->MoveStop();
        if (playerObj != nullptr) {
            playerObj->RunStop();
            playerObj->StopAllEvent();
            playerObj->SetInvincibleOn(true);
            playerObj->gameEnd = true;
        }
        // A tutorial that takes the boss's end over goes on with the scene itself.
        if (tutorialObj != nullptr && tutorialObj->CheckTutorial(TutorialObj::TutoCheck::BOSSEND)) return;
        ClearChapter(chapter + infiniteChapter, 0);
        GameEnd(true);
        return;
    }
    if (bossTimerUI != nullptr) bossTimerUI->TimerOff();
    const int index = infiniteChapter + chapter - 1;
    if (index >= 0) chapterMapWidth.Add(static_cast<std::size_t>(index), loopMapWidth);
    RestoreStageMusic();
    ClearChapter(bossChapter + infiniteChapter, 0);
    if (GameUI::instance != nullptr && GameUI::instance->gameInfoUI != nullptr) GameUI::instance->gameInfoUI->SetBossUIOff();
    gimmickOn = true;
    if (gameSceneManager != nullptr) gameSceneManager->StartMapGimmickRoutine();
    if (LoginManager::stageMode == StageMode::INFINITE) ResetStage();
}
