/*
 * Plays a short show on the result screen: jewels fly to a piggy bank icon, then a gauge climbs
 * from the old stack to the new one. Awake fills in the missing widgets, SetInfo stores the
 * numbers and sets the starting picture, and EffectOn launches the jewels. Arrivals come back
 * through GoalJewel, which counts them in returnJewel and hands over to GaugeRoutine once the
 * count is full. SetInfo has to come before EffectOn, because it loads the values the gauge runs
 * on and clears gaugeStart.
 */
#include "run/GameResultPiggyBankEffect.h"

#include "client/PrefabManager.h"
#include "client/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/anim/TweenScale.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "run/GameResultUI.h"
#include "run/PiggyBankEffectJewelObj.h"

#include <algorithm>
#include <string>

namespace {
constexpr int kSoundJewels = 170;
constexpr int kSoundGauge = 171;

template <typename T>
T* Make(const char* name, engine::GameObject* parent, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().SetLocalPosition(at);
    return object->AddComponent<T>();
}

SoundManager* Sounds() { return SoundManager::instance; }
}  // namespace

void GameResultPiggyBankEffect::Awake() {
    // The icon and its tween are made together, so an icon set beforehand keeps whatever tween was
    // set with it, possibly none; GoalJewel checks for that.
    if (iconSprite == nullptr) {
        iconSprite = Make<engine::UISprite>("Icon", gameObject(), {});
        iconTweenScale = iconSprite->gameObject()->AddComponent<engine::TweenScale>();
        iconTweenScale->from = {1.2f, 1.2f, 1};
        iconTweenScale->duration = 0.1f;
        iconTweenScale->SetEnabled(false);
    }
    if (startLabel == nullptr) startLabel = Make<engine::UILabel>("StartLabel", gameObject(), {-300, -150, 0});
    if (goalLabel == nullptr) goalLabel = Make<engine::UILabel>("GoalLabel", gameObject(), {300, -150, 0});
    if (gauge == nullptr) gauge = Make<engine::UIProgressBar>("Gauge", gameObject(), {0, -150, 0});
}

float GameResultPiggyBankEffect::GaugeAt(int stack, int stackLimit) {
    if (stackLimit <= 0) return 1;
    // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0. The
    // clamp holds an overfull stack such as 150 of 120 at 1.
    return std::clamp(static_cast<float>(stack) / static_cast<float>(stackLimit), 0.0f, 1.0f);
}

const char* GameResultPiggyBankEffect::PiggySprite(int bankLevel) {
    if (bankLevel == 0) return "pack_pig_bronze";
    if (bankLevel == 1) return "pack_pig_silver";
    return "pack_pig";
}

// The icon, labels and gauge are used without null checks, so they must exist before this is
// called.
void GameResultPiggyBankEffect::SetInfo(int bankLevel, int stackBefore, int stackAfter, int stackLimit, int rewardMin,
                                        int rewardMax) {
    level = bankLevel;
    before = stackBefore;
    after = stackAfter;
    stackMax = stackLimit;
    min = rewardMin;
    max = rewardMax;
    iconSprite->SetSpriteName(PiggySprite(bankLevel));
    startLabel->SetText(std::to_string(min));
    goalLabel->SetText(std::to_string(max));
    gauge->SetValue(GaugeAt(before, stackMax));
    gaugeStart = false;
}

void GameResultPiggyBankEffect::EffectOn() {
    effectJewelNum = 10;
    returnJewel = 0;
    StartCoroutine(JewelRoutine());
}

engine::Routine GameResultPiggyBankEffect::JewelRoutine() {
    if (SoundManager* sounds = Sounds()) sounds->SoundPlay(SoundManager::SoundType::SE, kSoundJewels);
    for (int i = 0; i < effectJewelNum; ++i) {
        co_await engine::WaitForSeconds(0.1f);
        engine::GameObject* made = jewelObj.empty() ? nullptr : PrefabManager::Create(jewelObj, gameObject());
        PiggyBankEffectJewelObj* jewel =
            made != nullptr ? made->GetComponent<PiggyBankEffectJewelObj>() : PiggyBankEffectJewelObj::Create(gameObject());
        // A jewel that could not be made is counted as arrived. Otherwise returnJewel would never
        // reach effectJewelNum and the gauge would not start.
        if (jewel == nullptr) {
            GoalJewel();
            continue;
        }
        jewel->gameResultPiggyBankEffect = this;
        auto& random = engine::Random::Global();
        // Both ends of the area count.
        const float x = static_cast<float>(random.Range(-200, 201));
        const float y = static_cast<float>(random.Range(300, 401));
        jewel->transform().SetLocalPosition({x, y, 0});
        jewel->transform().SetLocalScale({1, 1, 1});
        jewel->TweenStart({0, 0, 0});
    }
}

void GameResultPiggyBankEffect::GoalJewel() {
    ++returnJewel;
    if (iconTweenScale != nullptr) {
        iconTweenScale->Play(true);
        iconTweenScale->ResetToBeginning();
    }
    // With ten jewels the tenth arrival starts the gauge. gaugeStart keeps a further arrival from
    // starting a second GaugeRoutine.
    if (returnJewel >= effectJewelNum && !gaugeStart) {
        gaugeStart = true;
        StartCoroutine(GaugeRoutine());
    }
}

engine::Routine GameResultPiggyBankEffect::GaugeRoutine() {
    // Both ends are shares of the same limit. If the stack did not grow, target is not above
    // value, the loop is skipped and the gauge stays where SetInfo put it.
    const float target = GaugeAt(after, stackMax);
    float value = GaugeAt(before, stackMax);
    if (SoundManager* sounds = Sounds()) gaugeSoundNum = sounds->SoundPlay(SoundManager::SoundType::SE, kSoundGauge, true);
    // A full gauge a second.
    while (value < target) {
        co_await engine::NextFrame();
        // The min keeps a long frame from overshooting. Going from 0.25 to 0.75 takes about half a
        // second.
        value = std::min(target, value + engine::Time::deltaTime());
        gauge->SetValue(value);
    }
    if (SoundManager* sounds = Sounds()) sounds->SoundStop(gaugeSoundNum, SoundManager::SoundType::SE, kSoundGauge);
    co_await engine::WaitForSeconds(0.6f);
    // When the effect has been started, this call is what brings up the confirm button, so it has
    // to be reached before the object is switched off.
    if (gameResultUI != nullptr) gameResultUI->ShowConfirmButton();
    gameObject()->SetActive(false);
}
