/*
 * Runs a boss fight that alternates a series of bullet volleys with a groggy window in which the
 * character can reach the boss. The frame starts Pattern1Charge, which glides, throws and ends in
 * PatternGroggy; clip events can drive a second series that ends there too. Groggy ties the boss
 * root to the moving stage, and NearPlayer halts stage and character on contact. The GroggyEnd
 * event undoes both, and ReturnPosition brings the body back and starts the next cycle. The flags
 * bossRootMoveOn and moveStop mark the two halves of the window, and Dead reads them to clean up.
 */
#include "bosses/MageBossObj.h"

#include "bosses/BossValues.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyKindsCommon.h"
#include "enemies/EnemyLongAtk.h"
#include "enemies/EnemyShots.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenPosition.h"
#include "engine/physics/Collider2D.h"
#include "run/GameManager.h"
#include "run/GameSceneManager.h"
#include "run/StageRoot.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBigChargeSound = 147;
constexpr float kAfterGlide = 0.1f;
constexpr engine::Vector3 kBigShotPlace{-1.5f, -0.5f, 0};
constexpr float kBigShotStartScale = 0.1f;
constexpr engine::Vector3 kDashItemBelow{0, -0.8f, 0};
// The drift of the groggy boss against the scroll, units a second.
constexpr float kGroggyDrift = 8;
constexpr engine::Vector3 kReturnEffect{0, 2, 0};
// The height 0.6 is also what Pattern1Attack takes off the body's height, so the two numbers have
// to change together.
constexpr engine::Vector3 kBodyHome{0, 0.6f, 0};
// The clip-driven series end after this many Pattern1End events.
constexpr int kClipThrows = 3;

GameSceneManager* Scene() { return GameManager::instance != nullptr ? GameManager::instance->gameSceneManager : nullptr; }

}  // namespace

// --- content ---

const std::vector<std::string>& MageBossFight::ContentFields() {
    static const std::vector<std::string> fields{
        "basicPosition", "bossRootPosition", "bulletObj", "attackBodyPositions", "attackPositions", "standbyTime",
        "p1ThrowNum", "p1MoveSpeed", "p1ThrowDelay", "p1ThrowSpeed", "p1BigChance", "p1BigChargeMaxCount",
        "groggyTime", "returnTime", "p1BigChargeScale", "p1BigChargeTime", "p1BigThrowSpeed", "p1AfterDelay"};
    return fields;
}

void MageBossFight::Configure(MageBossFight& b, const nlohmann::json& d) {
    bossvalues::ReadPlaces(b, d);
    bossvalues::Read(d, "bulletObj", b.bulletObj);
    bossvalues::Read(d, "attackBodyPositions", b.attackBodyPositions);
    bossvalues::Read(d, "attackPositions", b.attackPositions);
    bossvalues::Read(d, "standbyTime", b.standbyTime);
    // The list starts with the present pair, so a read that leaves it alone changes nothing. A
    // list of any length other than two is ignored, as the series needs a lowest and a highest
    // count.
    std::vector<int> throws{b.p1ThrowNum[0], b.p1ThrowNum[1]};
    bossvalues::Read(d, "p1ThrowNum", throws);
    if (throws.size() == 2) b.p1ThrowNum = {throws[0], throws[1]};
    bossvalues::Read(d, "p1MoveSpeed", b.p1MoveSpeed);
    bossvalues::Read(d, "p1ThrowDelay", b.p1ThrowDelay);
    bossvalues::Read(d, "p1ThrowSpeed", b.p1ThrowSpeed);
    bossvalues::Read(d, "p1BigChance", b.p1BigChance);
    bossvalues::Read(d, "p1BigChargeMaxCount", b.p1BigChargeMaxCount);
    bossvalues::Read(d, "groggyTime", b.groggyTime);
    bossvalues::Read(d, "returnTime", b.returnTime);
    bossvalues::Read(d, "p1BigChargeScale", b.p1BigChargeScale);
    bossvalues::Read(d, "p1BigChargeTime", b.p1BigChargeTime);
    bossvalues::Read(d, "p1BigThrowSpeed", b.p1BigThrowSpeed);
    bossvalues::Read(d, "p1AfterDelay", b.p1AfterDelay);
}

// --- frame ---

void MageBossFight::Awake() {
    EnemyObject::Awake();
    // There is a single pattern, so the draw is fixed and the number handed to startPattern is
    // ignored.
    frame.nextPattern = [] { return 1; };
    frame.startPattern = [this](int) { Pattern1Start(); };
    RegisterAnimationEvent("AppearEnd", [this] { AppearEnd(); });
    RegisterAnimationEvent("GroggyEnd", [this] { GroggyEnd(); });
    RegisterAnimationEvent("Pattern1Attack", [this] { Pattern1Attack(); });
    RegisterAnimationEvent("Pattern1End", [this] { Pattern1End(); });
    RegisterAnimationEvent("Pattern1ReAttack", [this] { Pattern1ReAttack(); });
    RegisterAnimationEvent("Pattern1SetPosition", [this] { Pattern1SetPosition(); });
    if (groggyDashItemObj != nullptr) groggyDashItemObj->SetActive(false);
}

void MageBossFight::Init() {
    // The mage's own Init stands in for the base's.
    frame.Reset();
    // No spot has the index -1, so the first draw may land on any of them.
    lastAttackPosition = -1;
    moveStop = false;
    bossRootMoveOn = false;
    frame.standbyTime = standbyTime;
    frame.Open(false);
}

void MageBossFight::AppearEnd() { frame.AppearEnd(true); }

void MageBossFight::PatternStart() {
    // Pattern1End counts the clip-driven throws from here, so every cycle has to start through
    // this method and not through the frame directly.
    attackCount = 0;
    frame.PatternStart();
}

void MageBossFight::Update() {
    if (!bossRootMoveOn || frame.Dead()) return;
    if (GameSceneManager* scene = Scene(); scene != nullptr && scene->bossRoot != nullptr) {
        engine::Vector3 place = scene->bossRoot->transform().localPosition();
        place.x += kGroggyDrift * engine::Time::deltaTime();
        scene->bossRoot->transform().SetLocalPosition(place);
    }
}

// --- throw series ---

void MageBossFight::GlideBody(engine::Vector3 to, float seconds) {
    if (pattern1TweenPosition == nullptr || bodyObj == nullptr) return;
    // Starting from where the body is now lets a new glide take over from an unfinished one
    // without a jump. The duration stays in the tween, and Pattern1SetPosition uses it again for
    // its own glide.
    pattern1TweenPosition->from = bodyObj->transform().localPosition();
    pattern1TweenPosition->to = to;
    pattern1TweenPosition->duration = seconds;
    pattern1TweenPosition->ResetToBeginning();
    pattern1TweenPosition->SetEnabled(true);
    pattern1TweenPosition->PlayForward();
}

void MageBossFight::Pattern1Start() {
    if (frame.Dead()) return;
    frame.patternOn = true;
    // The limit on big shots counts per series, so it starts over here.
    p1BigChargeCount = 0;
    if (gameEnd) return;
    PlayState("Pattern1Charge");
    GlideBody(kChargePlace, kChargeGlide);
    chargeCorotine = frame.Start(Pattern1Charge());
}

engine::Routine MageBossFight::Pattern1Charge() {
    auto& random = engine::Random::Global();
    bool bigShot = true;
    co_await engine::WaitForSeconds(kChargeWait);
    // The upper bound of the draw is excluded, so the 1 is added to make the highest count
    // possible: a pair of 3 and 5 gives 3, 4 or 5 throws.
    const int throws = random.Range(p1ThrowNum[0], p1ThrowNum[1] + 1);
    for (int i = 0; i < throws; ++i) {
        // The spot is the gap in the volley: the body glides to it while Shot fires from all the
        // other spots.
        const int spot = GetRandomPosition();
        const int randomBig = random.Range(0, 100);
        const bool big = bigShot && p1BigChance > static_cast<float>(randomBig);
        // A big shot is fired from the third body position, whatever spot was drawn. The check
        // below skips the glide when the list is too short, but the waits still run.
        const std::size_t stop = big ? 2 : static_cast<std::size_t>(spot);
        if (stop < attackBodyPositions.size()) GlideBody(attackBodyPositions[stop], p1MoveSpeed);
        co_await engine::WaitForSeconds(p1MoveSpeed);
        co_await engine::WaitForSeconds(kAfterGlide);
        if (!big) {
            Shot(spot);
            PlayState("Idle");
            co_await engine::NextFrame();
        } else {
            // The count is checked only after a big shot was chosen, so a maximum of 2 allows two
            // in a series, while a maximum of 0 still lets one through. Only a p1BigChance of 0
            // rules them out.
            if (++p1BigChargeCount >= p1BigChargeMaxCount) bigShot = false;
            Pattern1BigShotCharge();
            // Pattern1BigShotCharge returns nothing, so its bullet is picked up as the last one in
            // the list. This has to follow the call directly, before anything else can add a
            // bullet.
            engine::GameObject* bullet = usedBulletList.empty() ? nullptr : usedBulletList.back();
            // The growth per frame is worked out once, from the frame in which the charge begins.
            // A scale of 2 over 1 s at 0.02 s a frame gives 0.04 a frame, about 50 frames.
            // p1BigChargeTime has to be above 0.
            const float grow = p1BigChargeScale / p1BigChargeTime * engine::Time::deltaTime();
            float scale = 0;
            while (scale < p1BigChargeScale) {
                scale += grow;
                if (bullet != nullptr) bullet->transform().SetLocalScale({scale, scale, 1});
                co_await engine::NextFrame();
            }
            // The bullet was made without being fired, and only this call sends it off at full
            // size.
            if (auto* box = bullet != nullptr ? bullet->GetComponent<EnemyLongAtk>() : nullptr) box->ActiveEffect();
            PlayState("Idle");
            co_await engine::NextFrame();
        }
        PlayState("Pattern1AttackStart");
        co_await engine::WaitForSeconds(p1ThrowDelay);
    }
    PlayState("Idle");
    co_await engine::WaitForSeconds(p1AfterDelay);
    chargeCorotine = {};
    PatternGroggy();
}

int MageBossFight::GetRandomPosition() const {
    const int spots = static_cast<int>(attackPositions.size());
    // With fewer than two spots the redraw below could never find a different one. An empty list
    // also gives 0, so callers have to check the index against the size.
    if (spots < 2) return 0;
    // Redrawing leaves the other spots equally likely: with three spots and 1 as the last, the
    // result is 0 or 2.
    int n = engine::Random::Global().Range(0, spots);
    while (n == lastAttackPosition) n = engine::Random::Global().Range(0, spots);
    return n;
}

engine::GameObject* MageBossFight::Bullet(engine::Vector3 place, float scale, float range, float speed, bool pierce, bool fire) {
    engine::GameObject* bullet =
        enemyshots::Take(*this, bulletObj, enemyshots::Kind::BULLET, place - transform().localPosition());
    auto* box = bullet != nullptr ? bullet->GetComponent<EnemyLongAtk>() : nullptr;
    if (box == nullptr) return nullptr;
    bullet->transform().SetLocalScale({scale, scale, 1});
    box->userObj = gameObject();
    box->SetEnemyObject(this);
    box->Init(enemyshots::Direction(atkAngle), atk.ToFloat(), {range, 1}, speed, atkAngle);
    box->pierce = pierce;
    if (fire) box->ActiveEffect();
    return bullet;
}

float MageBossFight::RowRange() const { return enemyData != nullptr ? static_cast<float>(enemyData->range) : atkRange; }

// The buff is a percentage on top: a speed of 10 with a buff of 20 gives 12.
float MageBossFight::Buffed(float speed) const { return speed * (1 + static_cast<float>(buffBulletSpeedPercent) / 100); }

void MageBossFight::Shot(int positionIndex) {
    frame.PlayLong(throwSoundNum);
    const float range = RowRange();
    const float speed = Buffed(p1ThrowSpeed);
    for (int k = 0; k < static_cast<int>(attackPositions.size()); ++k) {
        if (k != positionIndex) Bullet(attackPositions[static_cast<std::size_t>(k)] + kVolleyOffset, 1, range, speed, false, true);
    }
}

void MageBossFight::Pattern1BigShotCharge() {
    const float speed = Buffed(p1BigThrowSpeed);
    Bullet(transform().localPosition() + kBigShotPlace, kBigShotStartScale, atkRange, speed, true, false);
    BossFrame::Play(kBigChargeSound);
}

void MageBossFight::Pattern1Attack() {
    if (frame.Over()) return;
    const float range = RowRange();
    // The shot follows the body's height: with the body at 0.6 it leaves level with the boss's own
    // position, with the body at 1.6 it leaves 1 unit higher.
    const float bodyY = bodyObj != nullptr ? bodyObj->transform().localPosition().y : 0;
    Bullet(transform().localPosition() + engine::Vector3{-0.5f, bodyY - 0.6f, 0}, 1, range, p1ThrowSpeed, false, true);
}

void MageBossFight::Pattern1End() {
    if (frame.Dead()) return;
    // The count goes up before the test, so the first three events replay the attack and the
    // fourth moves on to the groggy window.
    if (++attackCount > kClipThrows) {
        frame.Start(MoveGroggyStartY());
    } else if (!gameEnd) {
        PlayState("Pattern1ReAttack");
    }
}

void MageBossFight::Pattern1SetPosition() {
    if (frame.Dead()) return;
    lastAttackPosition = GetRandomPosition();
    if (pattern1TweenPosition != nullptr && lastAttackPosition < static_cast<int>(attackPositions.size())) {
        GlideBody(attackPositions[static_cast<std::size_t>(lastAttackPosition)], pattern1TweenPosition->duration);
    }
}

// --- groggy window ---

void MageBossFight::PatternGroggy() {
    if (frame.Dead()) return;
    PlayState("Idle");
    frame.Start(Groggy());
}

engine::Routine MageBossFight::Groggy() {
    // The charge series has already waited this delay once at its end, so it passes twice on that
    // path and once on the clip-driven one.
    co_await engine::WaitForSeconds(p1AfterDelay);
    GlideBody(kChargePlace, kChargeGlide);
    frame.PlayLong(groggySoundNum);
    PlayState("Groggy");
    GameSceneManager* scene = Scene();
    if (scene != nullptr && scene->bossRoot != nullptr && scene->stageRoot != nullptr) {
        // As a child of the stage root the boss is carried along with the stage, and keeping the
        // world position avoids a visible jump. The pick-up is attached the same way and placed
        // just below the boss.
        scene->bossRoot->transform().SetParent(&scene->stageRoot->transform(), true);
        if (groggyDashItemObj != nullptr) {
            groggyDashItemObj->transform().SetParent(&scene->stageRoot->transform(), true);
            groggyDashItemObj->transform().SetPosition(scene->bossRoot->transform().position() + kDashItemBelow);
            groggyDashItemObj->SetActive(true);
        }
    }
    bossRootMoveOn = true;
    // The window lasts groggyTime whether or not the character arrives, since NearPlayer does not
    // shorten it. The clip played next ends it through its GroggyEnd event.
    co_await engine::WaitForSeconds(groggyTime);
    PlayState("GroggyEnd");
}

void MageBossFight::NearPlayer() {
    // moveStop lets this run once per window, so the sensor may report the character again without
    // stopping the stage twice.
    if (moveStop || frame.Dead()) return;
    GameManager* run = GameManager::instance;
    CharacterObject* character = run != nullptr ? run->playerObj : nullptr;
    bossRootMoveOn = false;
    // The pick-up's dash ends where the mage stops the stage, or it would carry on at dash speed.
    // Its own flag decides: another skill's end clears the shared skill flag mid-dash.
    if (character != nullptr && character->windFieldOn) character->DashItemOff();
    moveStop = true;
    if (StageRoot* root = run != nullptr ? run->TheStageRoot() : nullptr) {
        root->stopBoss = true;
        root->MoveStop();
    }
    if (character == nullptr) return;
    character->RunStop();
    character->moveOn = false;
    // Only a running character is set to idle, so another animation in progress is not cut off.
    // ReleaseStage makes the same check in the other direction.
    if (character->m_Anim != nullptr && character->m_Anim->GetCurrentAnimatorStateInfo(0).IsName("Run")) character->m_Anim->Play("Idle");
    character->stopBoss = true;
}

void MageBossFight::ReleaseStage() {
    GameManager* run = GameManager::instance;
    CharacterObject* character = run != nullptr ? run->playerObj : nullptr;
    StageRoot* root = run != nullptr ? run->TheStageRoot() : nullptr;
    // The stage's boss flag is cleared even when the character is gone or dead, but in that case
    // nothing is set moving again.
    if (root != nullptr) root->stopBoss = false;
    if (character == nullptr || character->GetLife() <= engine::Decimal(0)) return;
    if (root != nullptr) root->MoveStart();
    character->RunStart();
    character->moveOn = true;
    if (character->m_Anim != nullptr && character->m_Anim->GetCurrentAnimatorStateInfo(0).IsName("Idle")) character->m_Anim->Play("Run");
    character->stopBoss = false;
}

void MageBossFight::PlayEffect(engine::Vector3 place) {
    if (teleportEffect == nullptr) return;
    teleportEffect->transform().SetLocalPosition(place);
    teleportEffect->gameObject()->SetActive(true);
    teleportEffect->Play();
}

void MageBossFight::GroggyEnd() {
    if (frame.Dead()) return;
    if (bodyObj != nullptr) bodyObj->SetActive(false);
    PlayEffect({});
    bossRootMoveOn = false;
    if (GameSceneManager* scene = Scene(); scene != nullptr && scene->bossRoot != nullptr && scene->objectRoot != nullptr) {
        // The root has to be back under the object root before ReturnPosition sets
        // bossRootPosition, because that is a local position and would mean another place under
        // the moving stage.
        scene->bossRoot->transform().SetParent(&scene->objectRoot->transform(), true);
    }
    ReleaseStage();
    frame.Start(ReturnPosition());
}

engine::Routine MageBossFight::ReturnPosition() {
    frame.PlayLong(teleportSoundNum);
    co_await engine::WaitForSeconds(returnTime);
    if (GameSceneManager* scene = Scene(); scene != nullptr && scene->bossRoot != nullptr) {
        scene->bossRoot->transform().SetLocalPosition(bossRootPosition);
    }
    PlayEffect(kReturnEffect);
    if (bodyObj != nullptr) {
        bodyObj->transform().SetLocalPosition(kBodyHome);
        bodyObj->SetActive(true);
    }
    // Released only after the body is back in place, so the sensor cannot stop the stage again
    // while the boss is away.
    moveStop = false;
    PatternStart();
}

engine::Routine MageBossFight::MoveGroggyStartY() {
    float y = transform().localPosition().y;
    while (y != 0) {
        const float step = engine::Time::deltaTime();
        // The height moves toward 0 at 1 unit a second, so 1.5 takes 1.5 s. Cutting the last step
        // off at exactly 0 is what lets the loop end, as an uncut step would swing from one side
        // to the other.
        y = y > 0 ? std::max(0.0f, y - step) : std::min(0.0f, y + step);
        transform().SetLocalPosition({0, y, 0});
        if (y != 0) co_await engine::NextFrame();
    }
    PatternGroggy();
}

// --- enemy base ---

bool MageBossFight::Dead() {
    // Read before anything is cleared. Both flags are needed because NearPlayer turns
    // bossRootMoveOn off as it sets moveStop. Later calls find both false and stop at the early
    // return below.
    const bool inWindow = bossRootMoveOn || moveStop;
    if (!frame.Dead(kKillAchievement)) return false;
    chargeCorotine = {};
    bossRootMoveOn = false;
    if (groggyDashItemObj != nullptr) groggyDashItemObj->SetActive(false);
    if (!inWindow) return true;
    // A death in the groggy window gives the boss root back to the scene, for the boss to come, and
    // a mid boss's stage and character their run.
    if (GameSceneManager* scene = Scene(); scene != nullptr && scene->bossRoot != nullptr && scene->objectRoot != nullptr) {
        scene->bossRoot->transform().SetParent(&scene->objectRoot->transform(), true);
    }
    // The stage was held only if moveStop is set, so a boss killed before the character reached it
    // has nothing to release.
    if (moveStop && midBoss) ReleaseStage();
    moveStop = false;
    return true;
}

void MageBossFight::GameEnd() { frame.GameEnd({&throwSoundNum, &groggySoundNum, &teleportSoundNum}, {&chargeCorotine}); }

// --- pick-up and sensor ---

void MageDashItem::OnEnable() {
    // The pick-up is switched on anew in each groggy window, and the animation starts with it.
    if (effectAnimator != nullptr) effectAnimator->Play("item_winddash");
}

void MageDashItem::GetItem() {
    if (CharacterObject* character = Player()) character->GetDashItem();
    // The item disappears even when there is no character to receive it.
    gameObject()->SetActive(false);
}

void MageBossNearSensor::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other != nullptr && mageBossObj != nullptr && other->gameObject()->tag == "Player") mageBossObj->NearPlayer();
}
