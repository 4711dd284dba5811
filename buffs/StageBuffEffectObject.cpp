/*
 * Binds a stage buff to its carrier and decides on each frame whether its effect runs or its
 * debuff ends. Init copies the row and hangs the object under the carrier, SetBuffOn opens the
 * timing window, and Update picks the character's rule or the enemy's by `selfEffect`. Two stamps
 * carry the timing: `startBuffTime` measures the duration and `lastBuffTime` the cool-down.
 */
#include "buffs/StageBuffEffectObject.h"

#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

#include <map>

float StageBuffEffectObject::DebuffHeight(const std::string& enemyUid) {
    static const std::map<std::string, float> heights{
        {"300", -0.7f}, {"301", 1}, {"303", 1},     {"304", 0.5f}, {"305", 1},     {"101", -1},
        {"102", -0.2f}, {"104", -1}, {"200", -0.7f}, {"201", -0.5f}, {"202", -1},
    };
    const auto found = heights.find(enemyUid);
    // An enemy without an entry, such as "302", gets 0 and so the parent's own origin.
    return found != heights.end() ? found->second : 0;
}

void StageBuffEffectObject::Init(const StageBuffData& data, SIDE ownerSide, engine::GameObject* targetObject,
                                 int newOverlap) {
    stageBuffData = data;
    uid = data.uid;
    side = ownerSide;
    target = targetObject;
    float height = 0;
    if (targetObject != nullptr) {
        engine::GameObject* parent = targetObject;
        if (const auto* enemy = targetObject->GetComponent<EnemyObject>()) {
            bossTarget = enemy->IsBoss();
            if (enemy->bodyObj != nullptr) parent = enemy->bodyObj;
            height = DebuffHeight(enemy->GetEnemyUid());
        }
        if (transform().parent() != &parent->transform()) transform().SetParent(&parent->transform(), false);
    }
    transform().SetLocalPosition({0, height, 0});
    if (newOverlap != 0) overlap = newOverlap;
    duration = data.duration;
    delay = data.delay;
    // The switch and both time stamps are left alone, so a buff initialised again keeps its
    // current window until SetBuffOn.
    buffActive = false;
    transform().SetLocalScale({1, 1, 1});
}

void StageBuffEffectObject::SetBuffOn() {
    const Ticks now = Now();
    // Backdated by the whole delay: with a delay of 2 seconds the gap is exactly 2 in this step,
    // which the strict comparison still refuses, and more than 2 in the next.
    lastBuffTime = now - engine::Time::FromSeconds(delay);
    startBuffTime = now;
    buffOn = true;
    debuffEnded = false;
}

bool StageBuffEffectObject::CheckCooltime() { return Now() - lastBuffTime > engine::Time::FromSeconds(delay); }

bool StageBuffEffectObject::TryActivate() {
    if (!buffOn || !CheckCooltime()) return false;
    // Stamped only on success, so a refused call does not push the cool-down back.
    lastBuffTime = Now();
    return true;
}

bool StageBuffEffectObject::Elapsed(float seconds) const {
    return Now() - startBuffTime >= engine::Time::FromSeconds(seconds);
}

void StageBuffEffectObject::SetSelfBuff() {
    selfEffect = true;
    if (effectSelfObj != nullptr) effectSelfObj->SetActive(true);
    if (effectObj != nullptr) effectObj->SetActive(false);
}

// A chance of 30 succeeds on 31 of the 100 draws, and a chance of 0 still on one.
bool StageBuffEffectObject::RollInclusive(int chance) { return engine::Random::Global().Range(0, 100) <= chance; }

bool StageBuffEffectObject::RollStrict(int chance) { return engine::Random::Global().Range(0, 100) < chance; }

void StageBuffEffectObject::Update() {
    const bool endless = duration == -1;
    if (selfEffect) {
        // A duration of 0 means no time window: the effect is called on every frame while switched
        // on, and the kind limits itself, for example through TryActivate.
        if (duration == 0) {
            if (buffOn) BuffEffect();
        } else if (stageBuffData.target == -1 && buffOn && (endless || !Elapsed(duration))) {
            BuffEffect();
        }
        return;
    }
    if (endless || !Elapsed(duration)) {
        BuffEffect();
        return;
    }
    if (!debuffEnded) EndDebuff();
}

void StageBuffEffectObject::EndDebuff() {
    debuffEnded = true;
    // The enemy takes its debuff off and ends it there; ending it here as well would end it twice.
    if (auto* enemy = target != nullptr ? target->GetComponent<EnemyObject>() : nullptr) {
        // The entry must be this very object; another debuff filed under the same uid has to stay.
        if (const auto filed = enemy->debuffDic.find(uid); filed != enemy->debuffDic.end() && filed->second == gameObject()) {
            enemy->RemoveDebuff(uid);
            return;
        }
    }
    BuffEnd();
}
