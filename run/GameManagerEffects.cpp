// Feedback of a run: floating numbers, camera shakes, bullet time, delayed actions, warning marks,
// the first-appearance card and the enemies' death bursts.
#include "character/EnemyDeadEffect.h"
#include "client/CameraShake.h"
#include "client/SpriteManager.h"
#include "data/DBManager.h"
#include "data/MultiString.h"
#include "enemies/EnemyData.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "engine/render/Camera.h"
#include "online/LoginManager.h"
#include "engine/Time.h"
#include "run/DamageObj.h"
#include "run/DamageRoot.h"
#include "run/GameManager.h"
#include "run/GameUI.h"
#include "run/NewInfoUI.h"
#include "run/StageRoot.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

// Callers pass these values as plain ints, such as the 1 for a boss in BossMapRunStart, so the
// numbers have to stay as they are.
enum AppearType { ENEMY = 0, BOSS = 1, MAP_GIMMICK = 2, ITEM = 3 };
// Uids past this are stand-ins that never get a card.
constexpr int kLastCardUid = 10000;
// This boss shows up as another's second form; it has no card of its own.
constexpr const char* kBossWithoutCard = "203";
// The other kinds take their width from SpriteManager; an item's is fixed here.
constexpr int kItemPictureWidth = 200;

// A uid that is no number reads 0.
int UidNumber(const std::string& uid) {
    // The start value is what makes failure read 0, as from_chars leaves it alone when it finds no
    // number or one too large. Leading digits are enough: "12a" reads 12.
    int value = 0;
    std::from_chars(uid.data(), uid.data() + uid.size(), value);
    return value;
}

// Without a string table the code itself is shown in place of the text.
std::string Text(const std::string& code) {
    return MultiString::instance != nullptr ? MultiString::instance->GetString(code) : code;
}

// Row index of the enemy, which picks its sprites; -1 without a database or a row for the uid.
int EnemyIndex(const std::string& uid) {
    const auto row = DBManager::instance != nullptr ? DBManager::instance->GetEnemyData(uid) : nullptr;
    return row != nullptr ? row->index : -1;
}

// One picture of a card: the sprite, the width it is fitted to and its place.
struct Picture {
    // Empty when there is no picture to show, as for the second one of an enemy or item card.
    std::optional<SpriteManager::Sprite> sprite;
    int width = 0;
    engine::Vector3 position;
};

struct Card {
    std::string name, explain;
    Picture first, second;
    bool superArmor = false;
};

using SpriteOf = std::optional<SpriteManager::Sprite> (SpriteManager::*)(int) const;
using WidthOf = int (SpriteManager::*)(int) const;
using PlaceOf = engine::Vector3 (SpriteManager::*)(int) const;

// Nothing without a sprite registry in the scene.
Picture PictureOf(SpriteOf sprite, WidthOf width, PlaceOf place, int index) {
    // The getters come in as member pointers, so one function serves each sprite family; all three
    // are asked with the same index.
    const SpriteManager* sprites = SpriteManager::instance;
    if (sprites == nullptr) return {};
    return {(sprites->*sprite)(index), (sprites->*width)(index), (sprites->*place)(index)};
}

// Nothing for a uid that gets no card.
std::optional<Card> CardOf(int type, const std::string& uid) {
    using S = SpriteManager;
    Card card;
    switch (type) {
        case ENEMY:
            // The limit itself still gets a card: 10000 passes, 10001 does not. A uid that reads 0
            // passes too.
            if (UidNumber(uid) > kLastCardUid) return std::nullopt;
            card.name = Text("word_enemy_name_" + uid);
            card.explain = Text("message_enemy_explain_" + uid);
            card.first = PictureOf(&S::GetEnemySprites, &S::GetEnemyWidth, &S::GetEnemyPosition, EnemyIndex(uid));
            card.superArmor = uid == "103" || uid == "104" || uid == "201";
            return card;
        case BOSS: {
            if (UidNumber(uid) > kLastCardUid || uid == kBossWithoutCard) return std::nullopt;
            card.name = Text("word_enemy_name_" + uid);
            card.explain = Text("message_enemy_explain_" + uid);
            const int index = EnemyIndex(uid);
            // Both pictures come from the one database index, the second through the Sub getters.
            card.first = PictureOf(&S::GetBossSprites, &S::GetBossWidth, &S::GetBossPosition, index);
            card.second = PictureOf(&S::GetBossSubSprites, &S::GetBossSubWidth, &S::GetBossSubPosition, index);
            return card;
        }
        case MAP_GIMMICK: {
            card.name = Text("word_mapGimmick_name_" + uid);
            card.explain = Text("message_mapGimmick_explain_" + uid);
            // A gimmick's uid is its sprite index, so no database row is looked up: "3" asks for
            // index 3.
            const int index = UidNumber(uid);
            card.first = PictureOf(&S::GetMapGimmickSprites, &S::GetMapGimmickWidth, &S::GetMapGimmickPosition, index);
            card.second =
                PictureOf(&S::GetMapGimmickSubSprites, &S::GetMapGimmickSubWidth, &S::GetMapGimmickSubPosition, index);
            card.superArmor = uid == "3";
            return card;
        }
        case ITEM:
            if (uid != "heart") return std::nullopt;
            card.name = Text("word_heart_name");
            card.explain = Text("message_heart_explain");
            if (SpriteManager::instance != nullptr) card.first.sprite = SpriteManager::instance->GetItemSprites(0);
            // Set even without a sprite registry; the sprite then just stays empty.
            card.first.width = kItemPictureWidth;
            return card;
        default:
            return card;
    }
}

}  // namespace

// Reuses the effect that has been idle longest, or makes one under the stage root. Null comes back
// when no new one can be made, so a death may pass without a burst.
EnemyDeadEffect* GameManager::EnemyDeadEffectOn(engine::Vector3 position) {
    EnemyDeadEffect* effect = nullptr;
    if (!enemyDeadEffectList.empty()) {
        effect = enemyDeadEffectList.front();
        enemyDeadEffectList.erase(enemyDeadEffectList.begin());
    } else {
        StageRoot* stage = TheStageRoot();
        engine::Application* app = engine::Application::Current();
        engine::GameObject* made =
            app ? app->templates().Instantiate(enemyDeadEffectPrefab, stage ? stage->gameObject() : nullptr) : nullptr;
        effect = made ? made->GetComponent<EnemyDeadEffect>() : nullptr;
        if (!effect) return nullptr;
        effect->transform().SetLocalScale({1, 1, 1});
    }
    // A pooled effect is still inactive here, so it is moved before it shows and does not flash at
    // its last place. EffectOn follows once the object is active.
    effect->transform().SetPosition(position);
    effect->gameObject()->SetActive(true);
    effect->EffectOn();
    return effect;
}

void GameManager::EnemyDeadEffectOff(EnemyDeadEffect* effect) {
    if (!effect) return;
    effect->gameObject()->SetActive(false);
    // An effect switched off twice must not be listed twice, or two later deaths would share one
    // object.
    if (std::find(enemyDeadEffectList.begin(), enemyDeadEffectList.end(), effect) == enemyDeadEffectList.end())
        enemyDeadEffectList.push_back(effect);
}

// Made on first use as a child of this object and kept, so the Show methods need no setup before
// them.
DamageRoot* GameManager::DamageNumbers() {
    if (damageRoot == nullptr) {
        damageRoot = engine::GameObject::Create("DamageRoot", gameObject())->AddComponent<DamageRoot>();
    }
    return damageRoot;
}

// The fraction is cut off, not rounded: 12.7 shows "12", while 0.9 becomes 0 and shows nothing. A
// critical hit also shakes the camera, but only if its number is shown.
void GameManager::ShowDamage(engine::Vector3 position, float damage, int damageType) {
    const int shown = static_cast<int>(std::trunc(damage));
    if (shown < 1) return;
    DamageNumbers()->ActiveDamage(position, std::to_string(shown), damageType);
    if (damageType == static_cast<int>(DamageObj::DamageType::CRITICAL)) CameraShakeStart(0.2f, 0.2f);
}

// One shake runs at a time: a new call replaces the running one with its own strength and
// duration. Nothing happens while the vibration setting is off.
void GameManager::CameraShakeStart(float duration, float strength) {
    if (!LoginManager::vibrateOn) return;
    if (cameraShake == nullptr) {
        // The shaker sits on the main camera's object, or on this one when there is no camera, and
        // is kept for later shakes.
        engine::GameObject* holder = mainCamara != nullptr ? mainCamara->gameObject() : gameObject();
        cameraShake = holder->AddComponent<CameraShake>();
        if (mainCamara != nullptr) cameraShake->camerasPreRenderPosition.emplace(mainCamara, engine::Vector3{});
    }
    // The old routine has to stop first, or it would go on driving the shared shaker next to the
    // new one and end it early.
    StopCoroutine(cameraShakeRoutine);
    cameraShake->StopShake();
    cameraShake->shakeStrength = {strength, strength, strength};
    cameraShake->duration = duration;
    cameraShakeRoutine = StartCoroutine(ShakeCamera(duration));
}

// Feeds the shaker the elapsed time until the duration is reached; a duration of 0 goes straight
// to the stop.
engine::Routine GameManager::ShakeCamera(float duration) {
    float t = 0;
    while (t < duration) {
        cameraShake->animate(t);
        t += engine::Time::deltaTime();
        co_await engine::WaitForSeconds(engine::Time::deltaTime());
    }
    cameraShake->StopShake();
    // The routine is ending, so the handle is emptied and the next CameraShakeStart finds no old
    // shake in it.
    cameraShakeRoutine = {};
}

// The flag pairs start and end: repeated calls reach the stage root once, until FinishBulletTime
// clears it.
void GameManager::CheckBulletTime() {
    if (bulletTimeOn) return;
    bulletTimeOn = true;
    if (StageRoot* root = TheStageRoot()) root->BulletTimeStart();
}

void GameManager::FinishBulletTime() {
    if (!bulletTimeOn) return;
    bulletTimeOn = false;
    if (StageRoot* root = TheStageRoot()) root->BulletTimeEnd();
}

// An action equal to one already waiting is dropped, so it runs once per PlayDelayedAction however
// often it was queued.
void GameManager::AddDelayedAction(const engine::Action& action) {
    if (std::find(delayedActionList.begin(), delayedActionList.end(), action) == delayedActionList.end()) {
        delayedActionList.push_back(action);
    }
}

void GameManager::PlayDelayedAction() {
    if (delayedActionList.empty()) return;
    // A copy: an action may queue another, which waits for the next call.
    const std::vector<engine::Action> queued = std::move(delayedActionList);
    // The member has to be empty before the first action runs, so that what an action queues lands
    // in a fresh list and not in the one being walked.
    delayedActionList.clear();
    for (const engine::Action& action : queued) action();
}

// Marks are pooled like the death effects: the one idle longest is moved first and then shown, and
// a new one is made under warningRoot when none is idle.
engine::GameObject* GameManager::AppearWarningOn(engine::Vector3 position) {
    if (!appearWarningList.empty()) {
        engine::GameObject* mark = appearWarningList.front();
        appearWarningList.erase(appearWarningList.begin());
        mark->transform().SetPosition(position);
        mark->SetActive(true);
        return mark;
    }
    engine::GameObject* mark = engine::Application::Current()->templates().Instantiate(appearWarningPrefab, warningRoot);
    if (mark == nullptr) return nullptr;
    mark->transform().SetLocalScale(engine::Vector3::One());
    mark->transform().SetPosition(position);
    mark->SetActive(true);
    return mark;
}

void GameManager::AppearWarningOff(engine::GameObject* appearWarning) {
    if (appearWarning == nullptr) return;
    // Guards against a second Off for the same mark, which would let two warnings claim one
    // object.
    if (std::find(appearWarningList.begin(), appearWarningList.end(), appearWarning) == appearWarningList.end()) {
        appearWarningList.push_back(appearWarning);
    }
    appearWarning->SetActive(false);
}

// The text goes out as given, without the cut-off, the minimum of 1 or the critical shake of
// ShowDamage.
void GameManager::ShowDamageString(engine::Vector3 position, const std::string& damageString, int damageType) {
    DamageNumbers()->ActiveDamage(position, damageString, damageType);
}

void GameManager::ShowHealString(engine::Vector3 position, const std::string& healString, int damageType) {
    DamageNumbers()->ActiveDamage(position, healString, damageType);
}

// Shows a card and halts the game for it, or queues it while another is open. Without a panel the
// call is dropped, not queued.
void GameManager::ShowNewAppearInfo(int type, const std::string& uid) {
    NewInfoUI* panel = GameUI::instance != nullptr ? GameUI::instance->newInfoUI : nullptr;
    if (panel == nullptr) return;
    // Shown now it would replace the open card unread.
    if (panel->IsOpen()) {
        // Queued before CardOf is asked, so a uid that gets no card can wait here too and is
        // turned away when its turn comes.
        waitingAppearCards.emplace_back(type, uid);
        return;
    }
    const std::optional<Card> card = CardOf(type, uid);
    // Leaving here keeps time running; the halt below has to come only with a card on screen.
    if (!card) return;
    panel->SetInfo(card->name, card->explain, card->first.sprite, card->first.width, card->first.position,
                   card->second.sprite, card->second.width, card->second.position, card->superArmor);
    panel->UIOn();
    engine::Time::SetTimeScale(0);
    // Told only of cards really shown, so a queued one is reported when it opens.
    if (onNewAppearShown) onNewAppearShown(type, uid);
}

// Opens one waiting card per call, in the order they were queued.
void GameManager::ShowWaitingAppearInfo() {
    if (waitingAppearCards.empty()) return;
    // Copied because the erase on the next line would leave a reference to the front dangling. The
    // entry leaves the queue before the call, which may append it again if the panel is still
    // open.
    const std::pair<int, std::string> next = waitingAppearCards.front();
    waitingAppearCards.erase(waitingAppearCards.begin());
    ShowNewAppearInfo(next.first, next.second);
}
