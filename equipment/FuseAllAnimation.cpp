/*
 * Plays the fuse-all show and hands over to the result popup. EffectOn starts ResultEffect, which
 * deals pooled cards in groups of three and sets how many arrivals to expect. Arrivals are counted
 * in ItemMoveEnd, and the last one starts the scale tween on the root, whose end runs
 * FuseEndAction for the burst, the clean-up and the results. Where that tween is missing or a card
 * cannot be made, FuseEndAction is started directly. The blocker goes up at the start and comes
 * down as the last step.
 */
#include "equipment/FuseAllAnimation.h"

#include "client/SoundManager.h"
#include "data/EquipmentData.h"
#include "engine/Application.h"
#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TweenPosition.h"
#include "engine/anim/TweenScale.h"
#include "engine/content/Templates.h"
#include "engine/ui/ShowParts.h"
#include "equipment/FuseAllResultPopup.h"
#include "equipment/ReforgePopup.h"
#include "equipment/ReforgeSelectedObj.h"

#include <cmath>

namespace {

using engine::Show;
constexpr int kShowSound = 155;
// Pause after each group of three cards; four groups take about 0.16 seconds to deal.
constexpr float kSpawnSeconds = 0.04f;
constexpr float kBurstSeconds = 0.4f;

}  // namespace

void FuseAllAnimation::Awake() {
    ui = engine::FindChild(gameObject(), "UI");
    if (ui == nullptr) ui = gameObject();
    blockBGObj = engine::FindChild(gameObject(), "Block");
    particleEffect = engine::FindChild(ui, "Burst");
    burst = particleEffect != nullptr ? particleEffect->GetComponent<engine::ParticleSystem>() : nullptr;
    tweenScale = ui->GetComponent<engine::TweenScale>();
    // Added once here and kept for every later show; adding it per show would run FuseEndAction
    // several times for one merge.
    if (tweenScale != nullptr) tweenScale->AddOnFinished(engine::Action::Of(this, &FuseAllAnimation::TweenScaleEnd));
}

// The square is avoided by drawing y according to x. With x = 150 the height is drawn from 200 to
// 400 and its sign flipped half the time; with x = -300 the card is already outside, and any y
// from -400 to 400 will do.
engine::Vector3 FuseAllAnimation::StartPoint() {
    engine::Random& random = engine::Random::Global();
    const float x = random.Range(-400.0f, 400.0f);
    float y = 0;
    if (std::fabs(x) < 200) {
        y = random.Range(200.0f, 400.0f);
        if (random.Range(0, 2) == 1) y = -y;
    } else {
        y = random.Range(-400.0f, 400.0f);
    }
    return {x, y, 0};
}

void FuseAllAnimation::EffectOn(const std::vector<std::shared_ptr<EquipmentData>>& removeList) {
    gameObject()->SetActive(true);
    if (ui != nullptr) {
        // The merge tween of an earlier show may have left the root at another scale.
        ui->transform().SetLocalScale(engine::Vector3::One());
        ui->SetActive(true);
    }
    StartCoroutine(ResultEffect(removeList));
}

// The list is taken by value because the coroutine goes on after EffectOn has returned, when a
// reference to the caller's list could dangle.
engine::Routine FuseAllAnimation::ResultEffect(std::vector<std::shared_ptr<EquipmentData>> removeList) {
    if (SoundManager::instance != nullptr) SoundManager::instance->SoundPlay(SoundManager::SoundType::SE, kShowSound);
    Show(blockBGObj, true);
    tweenEndCount = 0;
    const int n = static_cast<int>(removeList.size());
    const int m = ShownFuses(n);
    // Set before the first card is dealt, since a card without tweens calls ItemMoveEnd from
    // inside the loop. Six consumed items give 3 fuses and 9 cards; ten or more give 4 and 12.
    maxItemNum = 3 * m;
    auto& templates = engine::Application::Current()->templates();
    for (int i = 0; i < m; ++i) {
        for (int c = 3 * i; c < 3 * i + 3; ++c) {
            // Cards are only hidden after a show, so the pool grows just when a show needs more
            // than any before it.
            while (static_cast<int>(reforgeSelectedObjList.size()) <= c) {
                ReforgeSelectedObj* made = nullptr;
                templates.InstantiateData(itemPrefab, ui, [&made](engine::GameObject* root) {
                    made = root->GetComponent<ReforgeSelectedObj>();
                    if (made == nullptr) made = root->AddComponent<ReforgeSelectedObj>();
                });
                if (made == nullptr) {
                    // Without cards the show still ends, so the blocker never stays.
                    StartCoroutine(FuseEndAction());
                    co_return;
                }
                made->transform().SetLocalScale(engine::Vector3::One());
                made->fuseAllAnimation = this;
                reforgeSelectedObjList.push_back(made);
            }
            ReforgeSelectedObj* card = reforgeSelectedObjList[static_cast<std::size_t>(c)];
            // The last fuses made are the ones shown.
            card->SetEquipment(removeList[static_cast<std::size_t>(n - 2 * i - 1)]);
            const engine::Vector3 start = StartPoint();
            card->transform().SetLocalPosition(start);
            card->transform().SetLocalScale({0.3f, 0.3f, 1});
            card->gameObject()->SetActive(true);
            // Steps of 6 per group and 2 per card keep the depths distinct: 15, 17, 19 for the
            // first group, then 21, 23, 25.
            card->SetDepth(6 * i + 15 + 2 * (c - 3 * i));
            if (card->tweenScale == nullptr || card->tweenPosition == nullptr) {
                // A card without its tweens has arrived at once.
                ItemMoveEnd();
                continue;
            }
            card->tweenPosition->from = start;
            card->tweenScale->ResetToBeginning();
            card->tweenScale->PlayForward();
        }
        co_await engine::WaitForSeconds(kSpawnSeconds);
    }
    co_await engine::NextFrame();
}

void FuseAllAnimation::ItemMoveEnd() {
    // The test for equality lets the merge start once, on the arrival that completes the count.
    if (++tweenEndCount != maxItemNum) return;
    if (tweenScale == nullptr) {
        StartCoroutine(FuseEndAction());
        return;
    }
    tweenScale->ResetToBeginning();
    tweenScale->PlayForward();
}

void FuseAllAnimation::TweenScaleEnd() { StartCoroutine(FuseEndAction()); }

engine::Routine FuseAllAnimation::FuseEndAction() {
    Show(particleEffect, true);
    if (burst != nullptr) burst->Play();
    co_await engine::WaitForSeconds(kBurstSeconds);
    if (burst != nullptr) burst->Stop();
    Show(particleEffect, false);
    for (ReforgeSelectedObj* card : reforgeSelectedObjList) card->gameObject()->SetActive(false);
    if (ui != nullptr) ui->SetActive(false);
    if (reforgePopup != nullptr && reforgePopup->fuseAllResultPopup != nullptr) {
        FuseAllResultPopup& result = *reforgePopup->fuseAllResultPopup;
        result.UIOn();
        // An upload that answered before the show ended left nothing to wait for.
        if (result.confirmButtonObj != nullptr) result.confirmButtonObj->SetActive(!reforgePopup->fuseAllCSOn);
    }
    Show(blockBGObj, false);
}
