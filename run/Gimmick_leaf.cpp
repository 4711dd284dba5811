/*
 * Lets a leaf sway down from a fixed start point until it lands on the bottom ground or the player
 * catches it for a heal. StartMove reads the settings, places the leaf under the stage and starts
 * the MoveDown coroutine, which runs while moveOn is set. The trigger handler ends the movement by
 * clearing moveOn.
 */
#include "run/Gimmick_leaf.h"

#include "character/CharacterObject.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider2D.h"
#include "run/BlockBase.h"
#include "run/GameManager.h"
#include "run/MapGimmickSound.h"
#include "run/StageRoot.h"

namespace {
constexpr int kSoundRustle = 131;
constexpr int kSoundCaught = 132;
const engine::Vector3 kStart{20, 7, 0};

float Thousandths(const char* key) { return static_cast<float>(GameManager::GetSettingInt(key)) / 1000.0f; }
}  // namespace

void Gimmick_leaf::StartMove() {
    moveX = Thousandths("gimmick_leaf_speedX");
    moveDownMax = Thousandths("gimmick_leaf_speedY");
    moveDownAccel = Thousandths("gimmick_leaf_accelY");
    heal = GameManager::GetSettingInt("gimmick_leaf_heal");
    GameManager* run = GameManager::instance;
    if (StageRoot* stage = run ? run->TheStageRoot() : nullptr) transform().SetParent(&stage->transform(), true);
    transform().SetPosition(kStart);
    moveOn = true;
    moveDown = moveDownMax;
    // Stops the coroutine of an earlier start, otherwise two of them would move the leaf at once.
    StopCoroutine(moveDownDoroutine);
    moveDownDoroutine = StartCoroutine(MoveDown());
}

engine::Routine Gimmick_leaf::MoveDown() {
    if (inCamera) gimmicksound::StartLoop(moveAudioNum, kSoundRustle, false);
    while (moveOn) {
        const float dt = engine::Time::deltaTime();
        engine::Transform& t = transform();
        t.SetPosition(t.position() + engine::Vector3{moveX * 5 * dt, moveDown * dt, 0});
        moveDown += moveDownAccel * dt;
        // The sway needs a negative moveDownMax and a positive moveDownAccel. With -2 and 4 the
        // fall slows to 0 in half a second, then the leaf turns the other way and drops at -2
        // again. A moveDownMax of 0 would turn it on every frame.
        if (moveDown >= 0) {
            moveX = -moveX;
            moveDown = moveDownMax;
        }
        co_await engine::NextFrame();
    }
}

void Gimmick_leaf::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    engine::GameObject* object = other->gameObject();
    if (object->tag == "Ground") {
        // Only the bottom ground holds it; it falls through raised blocks.
        const BlockBase* block = object->GetComponentInParent<BlockBase>();
        // A block with floor 3 and height 1 gives 2 and is passed through, while floor 1 and
        // height 1 gives 0 and holds the leaf.
        if (!block || block->floor - block->height > 0) return;
        gimmicksound::Stop(moveAudioNum, kSoundRustle);
        // The object stays active and the player branch does not test moveOn, so a leaf lying on
        // the ground can still be caught.
        moveOn = false;
        return;
    }
    if (object->tag != "Player") return;
    moveOn = false;
    gimmicksound::Stop(moveAudioNum, kSoundRustle);
    gimmicksound::PlayOnce(kSoundCaught);
    GameManager* run = GameManager::instance;
    // The division is between integers, so a setting of 255 heals 25 and drops the remainder.
    if (run && run->playerObj) run->playerObj->GetHPPotion(heal / 10);
    if (run) run->ReportGimmick("leafHeal", "leaf", heal / 10);
    gameObject()->SetActive(false);
}

void Gimmick_leaf::OnBecameVisible() {
    inCamera = true;
    if (moveOn) gimmicksound::StartLoop(moveAudioNum, kSoundRustle, false);
}

void Gimmick_leaf::OnBecameInvisible() {
    inCamera = false;
    gimmicksound::Stop(moveAudioNum, kSoundRustle);
}
