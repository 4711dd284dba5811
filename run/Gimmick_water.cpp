/*
 * Runs a stream of water whose head falls, turns left on ground and falls again past an edge,
 * leaving a chain of stretched segments behind it. StartMove resets the counters and the head;
 * after that the head's trigger callbacks call MoveLeft or MoveDown, which take the next segment
 * from a reusable list and let it follow the head. Falling and sideways segments alternate, so a
 * segment's number also finds its splash. The drain starts at segment 0, and an emptied segment
 * reports to WaterEffectDisable, which starts the next one.
 */
#include "run/Gimmick_water.h"

#include "character/BoostField.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/anim/FrameAnimation.h"
#include "engine/content/Templates.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "run/GameManager.h"
#include "run/MapGimmickSound.h"
#include "run/StageRoot.h"

#include <algorithm>

namespace {
constexpr int kSoundFlow = 137;
constexpr int kSoundSplash = 138;
// Ground turns the falling head when its position is more than this far below the head's: with the
// head at y 2, ground at 1.5 turns it and ground at 1.8 does not.
constexpr float kTurnBelow = 0.25f;
constexpr float kEdgeRay = 0.6f;
// The stream pushes the character left only while its local x is above this limit.
constexpr float kPushLimitX = -3.2f;
constexpr int kCarriedTurns = 10;
const engine::Vector3 kSegmentRise{0, 0.5f, 0};
const engine::Vector3 kSplashOffset{0.5f, -0.2f, 0};
constexpr float kFirstHeight = 0.1f;

float Thousandths(const char* key) { return static_cast<float>(GameManager::GetSettingInt(key)) / 1000.0f; }

bool IsGround(const engine::GameObject& object) { return object.tag == "Ground" || object.tag == "Block"; }

StageRoot* Stage() { return GameManager::instance ? GameManager::instance->TheStageRoot() : nullptr; }

// Null when there is no application, when no object is made or when the object lacks the
// component, so callers test the result.
template <typename Part>
Part* Make(const std::string& prefab, engine::GameObject* parent) {
    engine::Application* app = engine::Application::Current();
    engine::GameObject* made = app ? app->templates().Instantiate(prefab, parent) : nullptr;
    return made ? made->GetComponent<Part>() : nullptr;
}

}  // namespace

// --- splash ---

void Gimmick_water_bubble::BubbleAniOn() {
    if (spriteAnimation) spriteAnimation->Play();
}

void Gimmick_water_bubble::BubbleAniOff() {
    if (spriteAnimation) spriteAnimation->Stop();
}

// --- segment ---

float Gimmick_water_vertical::Height() const { return sprite ? sprite->size.y : 0; }

void Gimmick_water_vertical::SetHeight(float height) {
    if (sprite) sprite->size = {kWidth, height};
}

// The index must be set before this call, because segment 0 schedules its own drain here while
// later ones wait for WaterEffectDisable. Clearing resizeOn keeps a segment reused in mid-drain
// from shrinking at once.
void Gimmick_water_vertical::CheckStart(int type) {
    typeInt = type;
    resizeOn = false;
    checkOn = true;
    transform().SetRotation(type == 1 ? 0.0f : -90.0f);
    if (index == 0) AutoResizeOn();
}

void Gimmick_water_vertical::AutoResizeOn() {
    // Stopping the earlier wait leaves one countdown at a time, so a second call restarts the
    // delay.
    StopCoroutine(resizeCoroutine);
    resizeCoroutine = StartCoroutine(AutoResize());
}

engine::Routine Gimmick_water_vertical::AutoResize() {
    co_await engine::WaitForSeconds(Thousandths("gimmick_water_removeDelay"));
    resizeSpeed = Thousandths("gimmick_water_speed");
    resizeOn = true;
}

void Gimmick_water_vertical::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    if (checkOn && colliderObj) {
        const engine::Vector3 head = colliderObj->transform().position();
        const engine::Vector3 self = transform().position();
        // The length is the distance to the head plus half a unit: a falling segment at y 5 with
        // the head at y 2 becomes 3.5 long.
        SetHeight(typeInt == 2 ? self.x - head.x + 0.5f : self.y - head.y + 0.5f);
    }
    if (!resizeOn) return;
    // The length shrinks and the position moves toward the head by the same step, so the leading
    // end stays in place while the tail recedes. At speed 5 and a step of 0.02 seconds both change
    // by 0.1.
    SetHeight(Height() - resizeSpeed * dt);
    engine::Transform& t = transform();
    const engine::Vector3 toward = typeInt == 1 ? engine::Vector3{0, -1, 0} : engine::Vector3{-1, 0, 0};
    t.SetPosition(t.position() + toward * (resizeSpeed * dt));
    if (Height() > 0) return;
    resizeOn = false;
    if (gimmick_Water) gimmick_Water->WaterEffectDisable(index);
    gameObject()->SetActive(false);
}

// --- head ---

void Gimmick_water_collider::MoveStart() {
    moveSpeed = Thousandths("gimmick_water_speed");
    StageRoot* stage = Stage();
    // This list records the enemies attached to the head, so they go back to the stage before it
    // is cleared; otherwise they would ride along on the next run.
    for (engine::GameObject* enemy : collideEnemyList) {
        if (enemy && stage) enemy->transform().SetParent(&stage->transform(), true);
    }
    collideEnemyList.clear();
    collideBlockList.clear();
    moveDir = 1;
    move = true;
}

void Gimmick_water_collider::FixedUpdate() {
    if (!move) return;
    const float dt = engine::Time::deltaTime();
    engine::Transform& t = transform();
    t.SetPosition(t.position() - (moveDir == 2 ? engine::Vector3{moveSpeed * dt, 0, 0} : engine::Vector3{0, moveSpeed * dt, 0}));
    CharacterObject* character = GameManager::instance ? GameManager::instance->playerObj : nullptr;
    if (collidePlayer && character && character->transform().localPosition().x > kPushLimitX) {
        engine::Transform& body = character->transform();
        body.SetPosition(body.position() - engine::Vector3{moveSpeed * dt, 0, 0});
    }
}

void Gimmick_water_collider::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    engine::GameObject* object = other->gameObject();
    GameManager* run = GameManager::instance;
    if (IsGround(*object)) {
        // Only a falling head turns. Ground entered while running left is not recorded here; the
        // ray in OnTriggerExit2D finds it when it matters.
        if (moveDir != 1 || object->transform().position().y >= transform().position().y - kTurnBelow) return;
        collideBlockList.push_back(object);
        moveDir = 2;
        if (gimmick_Water) gimmick_Water->MoveLeft(transform().position());
        return;
    }
    if (object->tag == "Player") {
        CharacterObject* character = run ? run->playerObj : nullptr;
        // A character without life is neither stopped nor pushed. Past this test run is not null,
        // since the character was found through it.
        if (!character || character->GetLife() <= engine::Decimal(0)) return;
        collidePlayer = true;
        if (StageRoot* stage = Stage()) stage->MoveStop();
        character->MoveStop(true);
        boostfield::SetMeleeSensor(*character, false);
        run->ReportGimmick("waterStop", "water", character->transform().position().x);
        return;
    }
    if (object->tag == "Enemy") {
        const auto* sensor = object->GetComponent<EnemyCollideSensor>();
        EnemyObject* enemy = sensor ? sensor->enemyObject : nullptr;
        if (!enemy) return;
        engine::GameObject* body = enemy->gameObject();
        if (std::find(collideEnemyList.begin(), collideEnemyList.end(), body) == collideEnemyList.end()) collideEnemyList.push_back(body);
        enemy->OverTurnOn(kCarriedTurns, 1, false);
        body->transform().SetParent(&transform(), true);
    }
}

void Gimmick_water_collider::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other) return;
    engine::GameObject* object = other->gameObject();
    if (IsGround(*object)) {
        if (moveDir != 2) return;
        const auto held = std::find(collideBlockList.begin(), collideBlockList.end(), object);
        if (held != collideBlockList.end()) collideBlockList.erase(held);
        if (!collideBlockList.empty()) return;
        const engine::Vector3 at = transform().position();
        // On a row of adjoining blocks the ray finds the next one under the head after the block
        // that turned it is left, and the stream keeps running left. No ground within the ray's
        // length means an edge, so a falling segment starts here.
        for (const engine::RaycastHit2D& hit : engine::Physics2D::RaycastAll({at.x, at.y}, {0, -1}, kEdgeRay)) {
            if (hit.collider && IsGround(*hit.collider->gameObject())) return;
        }
        if (gimmick_Water) gimmick_Water->MoveDown(at);
        moveDir = 1;
        return;
    }
    if (object->tag == "Player") {
        // Cleared before the life check, so the push also ends for a character that died in the
        // stream.
        collidePlayer = false;
        CharacterObject* character = GameManager::instance ? GameManager::instance->playerObj : nullptr;
        if (!character || character->GetLife() <= engine::Decimal(0)) return;
        if (StageRoot* stage = Stage()) stage->MoveStart();
        // The normal state without the character's own walk, which would carry it off the screen:
        // the run's pull back to the base place brings it home from where the stream pushed it.
        character->SetNormalState();
        boostfield::SetMeleeSensor(*character, true);
        if (character->isGrounded && character->m_Anim) character->m_Anim->Play("Run");
        return;
    }
    if (object->tag == "Enemy") {
        const auto* sensor = object->GetComponent<EnemyCollideSensor>();
        // This ends the turning but leaves the enemy in collideEnemyList; MoveStart hands the
        // listed ones back to the stage.
        if (sensor && sensor->enemyObject) sensor->enemyObject->OverTurnOff();
    }
}

// --- stream ---

void Gimmick_water::StartMove() {
    moveOn = true;
    // The flow loop needs a stream that is both started and visible; whichever of StartMove and
    // OnBecameVisible comes second starts it.
    if (inCamera) gimmicksound::StartLoop(moveAudioNum, kSoundFlow);
    waterN = bubbleN = 0;
    if (!collider) return;
    // The head goes back first, because MoveDown lays segment 0 from its position.
    collider->transform().SetLocalPosition({0, 0, 0});
    collider->MoveStart();
    MoveDown(collider->transform().position());
}

void Gimmick_water::ResetList() {
    for (Gimmick_water_bubble* bubble : gimmick_Water_Bubbles) bubble->gameObject()->SetActive(false);
    for (Gimmick_water_vertical* segment : gimmick_Water_Verticals) segment->gameObject()->SetActive(false);
}

Gimmick_water_vertical* Gimmick_water::NextSegment(int type) {
    const size_t n = static_cast<size_t>(waterN);
    if (n >= gimmick_Water_Verticals.size()) {
        auto* made = Make<Gimmick_water_vertical>(waterPrefab, gameObject());
        if (!made) return nullptr;
        made->colliderObj = collider ? collider->gameObject() : nullptr;
        made->typeInt = type;
        made->gimmick_Water = this;
        gimmick_Water_Verticals.push_back(made);
    }
    // Without this the previous segment would go on stretching after the head has turned the
    // corner.
    if (n >= 1) gimmick_Water_Verticals[n - 1]->checkOn = false;
    return gimmick_Water_Verticals[n];
}

void Gimmick_water::MoveDown(engine::Vector3 at) {
    if (colliderBubble) {
        colliderBubble->BubbleAniOff();
        colliderBubble->gameObject()->SetActive(false);
    }
    Gimmick_water_vertical* segment = NextSegment(1);
    if (!segment) return;
    // A reused segment still has the spent height it drained to, so it gets a short one until
    // FixedUpdate measures it.
    if (segment->sprite) segment->sprite->size = {Gimmick_water_vertical::kWidth, kFirstHeight};
    segment->transform().SetPosition(at + kSegmentRise);
    segment->transform().SetLocalScale(engine::Vector3::One());
    segment->gameObject()->SetActive(true);
    segment->index = waterN;
    segment->CheckStart(1);
    ++waterN;
}

void Gimmick_water::MoveLeft(engine::Vector3 at) {
    if (colliderBubble) {
        colliderBubble->gameObject()->SetActive(true);
        colliderBubble->BubbleAniOn();
    }
    const size_t b = static_cast<size_t>(bubbleN);
    if (b >= gimmick_Water_Bubbles.size()) {
        auto* made = Make<Gimmick_water_bubble>(bubblePrefab, gameObject());
        if (made) {
            made->transform().SetLocalScale(engine::Vector3::One());
            gimmick_Water_Bubbles.push_back(made);
        }
    }
    // When no splash could be made, bubbleN stays as it is and the sideways segment below is still
    // laid.
    if (b < gimmick_Water_Bubbles.size()) {
        gimmicksound::PlayOnce(kSoundSplash);
        Gimmick_water_bubble* bubble = gimmick_Water_Bubbles[b];
        bubble->transform().SetPosition(at + kSplashOffset);
        bubble->gameObject()->SetActive(true);
        bubble->BubbleAniOn();
        ++bubbleN;
    }
    Gimmick_water_vertical* segment = NextSegment(2);
    if (!segment) return;
    if (segment->sprite) segment->sprite->size = {Gimmick_water_vertical::kWidth, kFirstHeight};
    segment->transform().SetPosition(at);
    segment->transform().SetLocalScale(engine::Vector3::One());
    segment->gameObject()->SetActive(true);
    segment->index = waterN;
    segment->CheckStart(2);
    ++waterN;
}

void Gimmick_water::WaterEffectDisable(int segment) {
    // Numbers alternate from a falling segment 0, so an even segment ends in the splash of half
    // its number: segment 4 hides splash 2, while segment 3 has none.
    if (segment % 2 == 0) {
        const size_t b = static_cast<size_t>(segment / 2);
        if (b < gimmick_Water_Bubbles.size()) {
            gimmick_Water_Bubbles[b]->BubbleAniOff();
            gimmick_Water_Bubbles[b]->gameObject()->SetActive(false);
        }
    }
    // A segment of an earlier, longer stream waits hidden for the next one.
    const size_t next = static_cast<size_t>(segment) + 1;
    if (next < gimmick_Water_Verticals.size() && gimmick_Water_Verticals[next]->gameObject()->activeSelf())
        gimmick_Water_Verticals[next]->AutoResizeOn();
}

void Gimmick_water::OnBecameVisible() {
    inCamera = true;
    if (moveOn) gimmicksound::StartLoop(moveAudioNum, kSoundFlow);
}

void Gimmick_water::OnBecameInvisible() {
    inCamera = false;
    gimmicksound::Stop(moveAudioNum, kSoundFlow);
}
