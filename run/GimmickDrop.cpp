/*
 * Runs the drops that a broken gimmick leaves, from placing to pickup or loss. gimmickdrop::Leave
 * picks the prefab, reuses a hidden drop from the parent's pool or makes one, and arms it through
 * Restart. After that GetItem reports a pick to the run, while FixedUpdate reports a clear once it
 * finds the drop hidden without a pick.
 */
#include "run/GimmickDrop.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "online/LoginManager.h"
#include "run/GameManager.h"

namespace {
constexpr int kSoundWindEnergy = 173;
// Past the left map limit: the stage has carried the drop off the screen for good.
constexpr float kLeftOfScreen = -13;
}  // namespace

void GimmickDropItem::Restart(const std::string& leftBy) {
    gimmick = leftBy;
    moveOn = false;
    out = true;
}

void GimmickDropItem::FixedUpdate() {
    DropItem::FixedUpdate();
    // Hiding comes before the check below, so a drop carried off the left is reported in the same
    // step.
    if (gameObject()->activeSelf() && transform().position().x < kLeftOfScreen) gameObject()->SetActive(false);
    if (out && !gameObject()->activeSelf()) {
        out = false;
        Report("gimmickCoinClear");
    }
}

void GimmickDropItem::GetItem() {
    // Cleared before Collect, which can hide the drop; FixedUpdate would otherwise report the
    // picked drop as lost too.
    out = false;
    Collect();
    Report("gimmickCoinPick");
}

int GimmickDropItem::Worth() const {
    const GameManager* run = GameManager::instance;
    return run ? run->goldPerCoin : 0;
}

void GimmickDropItem::Report(const char* event) const {
    if (GameManager* run = GameManager::instance) run->ReportGimmick(event, gimmick, Worth(), Kind());
}

void WindEnergyDropItem::Collect() {
    moveOn = false;
    PlaySound(kSoundWindEnergy);
    if (GameManager* run = GameManager::instance) run->AddWindFieldItem(run->InfiniteItemValue());
    gameObject()->SetActive(false);
}

int WindEnergyDropItem::Worth() const {
    const GameManager* run = GameManager::instance;
    return run ? run->InfiniteItemValue() : 0;
}

namespace gimmickdrop {

DropItem* Leave(engine::GameObject* parent, engine::Vector3 position, const std::string& coinPrefab,
                const std::string& windEnergyPrefab, const std::string& gimmick) {
    const GameManager* run = GameManager::instance;
    engine::Application* app = engine::Application::Current();
    if (!run || run->hard || !app || !parent) return nullptr;
    const std::string& prefab = LoginManager::stageMode == StageMode::INFINITE ? windEnergyPrefab : coinPrefab;
    auto* pool = parent->GetComponent<GimmickDropPool>();
    if (!pool) pool = parent->AddComponent<GimmickDropPool>();
    GimmickDropItem* drop = nullptr;
    for (const GimmickDropPool::Drop& listed : pool->drops) {
        // One pool can hold both coins and wind energy, so the prefab has to match as well; an
        // active drop is still in play.
        if (listed.prefab == prefab && !listed.item->gameObject()->activeSelf()) {
            drop = listed.item;
            break;
        }
    }
    if (!drop) {
        engine::GameObject* made = app->templates().Instantiate(prefab, parent);
        drop = made ? made->GetComponent<GimmickDropItem>() : nullptr;
        if (!drop) return nullptr;
        pool->drops.push_back({prefab, drop});
    }
    // The drop is armed and placed before it is switched on, so a reused one does not become
    // active at its old place.
    drop->Restart(gimmick);
    drop->transform().SetPosition(position);
    drop->transform().SetLocalScale(engine::Vector3::One());
    drop->gameObject()->SetActive(true);
    return drop;
}

}  // namespace gimmickdrop
