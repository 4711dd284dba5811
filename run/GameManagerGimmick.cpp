// The run's map gimmicks: the spawner that launches the gimmick of the stage's background at random
// intervals, and the bonus box's launch and count.
#include "engine/GameObject.h"

#include <algorithm>
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/content/Templates.h"
#include "engine/Application.h"
#include "online/LoginManager.h"
#include "run/GameManager.h"
#include "run/GameSceneManager.h"
#include "run/Gimmick_bonusBox.h"
#include "run/Gimmick_leaf.h"
#include "run/Gimmick_meteor.h"
#include "run/Gimmick_rock.h"
#include "run/Gimmick_sandstorm.h"
#include "run/Gimmick_water.h"
#include "run/StageRoot.h"
#include "run/StageData.h"

namespace {

// Compared with the stage's uid in BonusBoxGimmickCheck alone. It holds back the bonus box there,
// and MapGimmick does not look at it.
constexpr int kStageWithoutGimmicks = 1003;
const engine::Vector3 kBonusBoxStart{15, 0, 0};
// Background indexes by their gimmick.
constexpr int kLeaf = 1;
constexpr int kSandstorm = 2;
constexpr int kRock = 3;
constexpr int kWater = 4;
constexpr int kMeteor = 5;
constexpr float kRockShakeTime = 0.3f;
constexpr float kRockShakeStrength = 0.15f;
constexpr float kNewRockHeight = 7;
constexpr float kReusedRockHeight = 5;
constexpr float kMeteorHeight = 7;
constexpr float kWaterHeight = 6;
const engine::Vector3 kSandstormScale{3, 3, 1.7f};
constexpr float kAfterLaunch = 0.1f;

float Between(const std::array<float, 2>& range) { return engine::Random::Global().Range(range[0], range[1]); }

engine::GameObject* Make(const std::string& prefab, engine::GameObject* parent) {
    engine::Application* app = engine::Application::Current();
    // Null without a running application. The callers test the result before they use it, and a
    // failed launch is simply left out.
    return app ? app->templates().Instantiate(prefab, parent) : nullptr;
}

}  // namespace

void GameManager::ReportGimmick(std::string event, std::string gimmick, double value, std::string item) {
    // Does nothing when no one listens, so callers can report without asking first.
    if (onGimmick) onGimmick({std::move(event), std::move(gimmick), value, std::move(item)});
}

int GameManager::GimmickBackgroundIndex() const {
    const StageMode mode = LoginManager::stageMode;
    if (mode == StageMode::INFINITE) return infiniteBGIndex;
    if (mode == StageMode::TOURNAMENT) return tournamentBGIndex;
    // LaunchGimmick has no case for 0, so a run without stage data launches nothing.
    if (!stageData) return 0;
    return stageData->mapType == StageData::MapType::STAGE ? stageData->backgroundIndex : stageData->GetSpecialBackgroundIndex();
}

engine::Routine GameManager::MapGimmick() {
    const StageMode mode = LoginManager::stageMode;
    // The gold and scroll dungeons have no map gimmicks, and the routine ends for them before its
    // first wait.
    if (mode != StageMode::CHAPTER && mode != StageMode::DAILYDUNGEON && mode != StageMode::INFINITE && mode != StageMode::TOURNAMENT) co_return;
    co_await engine::WaitForSeconds(gimmick_startDelay);
    gimmickOn = true;
    int background = GimmickBackgroundIndex();
    while (gimmickOn) {
        // The infinite mode's background can change during the run, so it is read afresh each
        // round. The other modes keep the one found after the start delay.
        if (mode == StageMode::INFINITE) background = infiniteBGIndex;
        if (bossOn) {
            // Nothing comes during a boss; looked at again next frame.
            co_await engine::NextFrame();
            continue;
        }
        // Waits for the whole launch, so the pause that follows begins only after the last rock of
        // a shower.
        co_await LaunchGimmick(background);
        co_await engine::WaitForSeconds(Between(gimmick_delay));
    }
}

engine::Routine GameManager::LaunchGimmick(int background) {
    StageRoot* stage = TheStageRoot();
    engine::GameObject* stageObject = stage ? stage->gameObject() : nullptr;
    engine::Random& random = engine::Random::Global();
    switch (background) {
        case kLeaf: {
            // One leaf object serves the whole run: it is made at the first launch and started
            // again afterwards. If making it fails, the pointer stays null and a later round tries
            // again.
            if (!gimmick_leaf) {
                engine::GameObject* made = Make(gimmick_leafPrefab, stageObject);
                gimmick_leaf = made ? made->GetComponent<Gimmick_leaf>() : nullptr;
                if (!gimmick_leaf) co_return;
                made->transform().SetLocalScale(engine::Vector3::One());
            }
            gimmick_leaf->gameObject()->SetActive(true);
            gimmick_leaf->StartMove();
            ReportGimmick("gimmickLaunch", "leaf", 1);
            break;
        }
        case kSandstorm: {
            Gimmick_sandstorm* storm = nullptr;
            // This list keeps every storm made, whether moving or idle, and picks an inactive one
            // for reuse. The lists of rocks and meteors work the other way and hold only idle
            // ones.
            for (Gimmick_sandstorm* listed : gimmick_sandstormList) {
                if (!listed->gameObject()->activeSelf()) {
                    storm = listed;
                    break;
                }
            }
            if (!storm) {
                engine::GameObject* made = Make(gimmick_sandstormPrefab, stageObject);
                storm = made ? made->GetComponent<Gimmick_sandstorm>() : nullptr;
                if (!storm) co_return;
                made->transform().SetLocalScale(kSandstormScale);
                gimmick_sandstormList.push_back(storm);
            }
            storm->gameObject()->SetActive(true);
            storm->StartMove();
            ReportGimmick("gimmickLaunch", "sandstorm", 1);
            break;
        }
        case kRock: {
            // Range leaves out its upper bound for whole numbers, so the added 1 lets the largest
            // count occur: limits of 2 and 4 give 2, 3 or 4 rocks.
            const int count = random.Range(gimmick_rock_randomNum[0], gimmick_rock_randomNum[1] + 1);
            CameraShakeStart(kRockShakeTime, kRockShakeStrength);
            ReportGimmick("gimmickLaunch", "rock", count);
            for (int i = 0; i < count; ++i) {
                const float x = Between(gimmick_rock_randomX);
                Gimmick_rock* rock = nullptr;
                if (gimmick_rockList.empty()) {
                    engine::GameObject* made = Make(gimmick_rockPrefab, stageObject);
                    rock = made ? made->GetComponent<Gimmick_rock>() : nullptr;
                    if (rock) rock->transform().SetPosition({x, kNewRockHeight, 0});
                } else {
                    rock = gimmick_rockList.front();
                    // A rock leaves the list while it falls, so the next one in the same shower
                    // cannot take it. ReturnGimmickRock puts it back.
                    gimmick_rockList.erase(gimmick_rockList.begin());
                    rock->transform().SetPosition({x, kReusedRockHeight, 0});
                }
                if (rock) {
                    rock->gameObject()->SetActive(true);
                    rock->FallStart();
                }
                // The pause follows each rock, even one that could not be made, which spreads the
                // shower out over time.
                co_await engine::WaitForSeconds(Between(gimmick_rock_randomDelay));
            }
            break;
        }
        case kWater: {
            if (!gimmick_water) {
                engine::GameObject* made = Make(gimmick_waterPrefab, stageObject);
                gimmick_water = made ? made->GetComponent<Gimmick_water>() : nullptr;
                if (!gimmick_water) co_return;
                made->transform().SetLocalScale(engine::Vector3::One());
            }
            // Placed before it is switched on, so it does not appear for a moment where the last
            // launch left it.
            gimmick_water->transform().SetPosition({Between(gimmick_water_randomX), kWaterHeight, 0});
            gimmick_water->gameObject()->SetActive(true);
            gimmick_water->ResetList();
            gimmick_water->StartMove();
            ReportGimmick("gimmickLaunch", "water", 1);
            co_await engine::WaitForSeconds(kAfterLaunch);
            break;
        }
        case kMeteor: {
            const float x = Between(gimmick_meteor_randomX);
            const float speedX = Between(gimmick_meteor_randomSpeedX);
            const float speedY = Between(gimmick_meteor_randomSpeedY);
            Gimmick_meteor* meteor = nullptr;
            if (gimmick_meteorList.empty()) {
                engine::GameObject* made = Make(gimmick_meteorPrefab, stageObject);
                meteor = made ? made->GetComponent<Gimmick_meteor>() : nullptr;
            } else {
                meteor = gimmick_meteorList.front();
                gimmick_meteorList.erase(gimmick_meteorList.begin());
            }
            if (meteor) {
                // Place and speed are set before the meteor is activated and FallStart runs, since
                // a reused one still carries the values of its last fall.
                meteor->transform().SetPosition({x, kMeteorHeight, 0});
                meteor->SetDropSpeed(speedX, speedY);
                meteor->gameObject()->SetActive(true);
                meteor->FallStart();
                ReportGimmick("gimmickLaunch", "meteor", 1);
            }
            co_await engine::WaitForSeconds(kAfterLaunch);
            break;
        }
        default: break;
    }
}

void GameManager::ReturnGimmickRock(Gimmick_rock* rock) {
    if (!rock) return;
    // A rock handed back twice is listed once. Two entries would let two launches take the same
    // rock at the same time.
    if (std::find(gimmick_rockList.begin(), gimmick_rockList.end(), rock) == gimmick_rockList.end()) gimmick_rockList.push_back(rock);
    rock->StopBreak();
    rock->gameObject()->SetActive(false);
}

void GameManager::ReturnGimmickMeteor(Gimmick_meteor* meteor) {
    if (!meteor) return;
    // Listed once for the same reason as the rocks: a double entry would send one meteor on two
    // falls.
    if (std::find(gimmick_meteorList.begin(), gimmick_meteorList.end(), meteor) == gimmick_meteorList.end())
        gimmick_meteorList.push_back(meteor);
    meteor->gameObject()->SetActive(false);
}

void GameManager::BonusBoxGimmickCheck() {
    // Two limits apply: bonusBoxCount counts the boxes launched, bonusBoxGetNum those collected.
    // Reaching either one ends the launches.
    if (LoginManager::stageMode != StageMode::CHAPTER || hard || bonusBoxCount >= maxBonusBox || bonusBoxGetNum >= bonusBoxGetMax) return;
    if (!stageData || stageData->uid == kStageWithoutGimmicks) return;
    // A box in view may still be collected. With a limit of 3 and 2 collected, that box could fill
    // the limit, so no further one is sent.
    if (gimmick_bonusBox && gimmick_bonusBox->inCamera && bonusBoxGetNum + 1 >= bonusBoxGetMax) return;
    // The chance is in thousandths: a bonusBoxChance of 250 lets the draws 0 to 249 through, one
    // in four.
    if (engine::Random::Global().Range(0, 1000) >= bonusBoxChance) return;
    // A launch still waiting is replaced by the new one. It costs nothing from the limit, because
    // BonusBoxOn counts only after its delay.
    StopCoroutine(bonusBoxCoroutine);
    bonusBoxCoroutine = StartCoroutine(BonusBoxOn());
}

engine::Routine GameManager::BonusBoxOn() {
    co_await engine::WaitForSeconds(Between(bonusBoxDelay));
    ++bonusBoxCount;
    if (!gimmick_bonusBox) {
        // The box hangs on the scene's object root and not on the stage root, where the map
        // gimmicks are placed.
        engine::GameObject* root = gameSceneManager ? gameSceneManager->objectRoot : nullptr;
        engine::GameObject* made = Make(gimmick_bonusBoxPrefab, root);
        gimmick_bonusBox = made ? made->GetComponent<Gimmick_bonusBox>() : nullptr;
        if (!gimmick_bonusBox) co_return;
        made->transform().SetLocalScale(engine::Vector3::One());
    }
    engine::Transform& box = gimmick_bonusBox->transform();
    // The same box is used for each launch, so it is put back at the start position, at a newly
    // drawn height, before it moves.
    box.SetLocalPosition({kBonusBoxStart.x, Between(bonusBoxRandomY), 0});
    gimmick_bonusBox->gameObject()->SetActive(true);
    gimmick_bonusBox->SetSpeed();
    gimmick_bonusBox->MoveStart();
    ReportGimmick("bonusBoxLaunch", "bonusBox", bonusBoxCount);
}

void GameManager::GetBonusBox() {
    // The limit also bounds the payout, since DrawBonusBoxes draws once for each box counted here.
    if (bonusBoxGetNum < bonusBoxGetMax) ++bonusBoxGetNum;
}

void GameManager::StopGimmickRoutines() {
    StopCoroutine(bonusBoxCoroutine);
    bonusBoxCoroutine = {};
    // The scene manager holds the map gimmick's routine and has to stop it, while the box's
    // routine belongs to this object. Gimmicks already launched are not touched here.
    if (gameSceneManager) gameSceneManager->StopMapGimmickRoutine();
}
