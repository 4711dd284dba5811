#include "run/GimmickDrop.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "online/LoginManager.h"
#include "run/GameManager.h"

namespace {
constexpr int kInfiniteMode = 5;
constexpr int kSoundWindEnergy = 173;
}  // namespace

void WindEnergyDropItem::GetItem() {
    moveOn = false;
    PlaySound(kSoundWindEnergy);
    if (GameManager* run = GameManager::instance) run->AddWindFieldItem(run->InfiniteItemValue());
    gameObject()->SetActive(false);
}

namespace gimmickdrop {

DropItem* Leave(engine::GameObject* parent, engine::Vector3 position, const std::string& coinPrefab,
                const std::string& windEnergyPrefab) {
    const GameManager* run = GameManager::instance;
    engine::Application* app = engine::Application::Current();
    if (!run || run->hard || !app) return nullptr;
    const std::string& prefab = LoginManager::stageMode == kInfiniteMode ? windEnergyPrefab : coinPrefab;
    engine::GameObject* made = app->templates().Instantiate(prefab, parent);
    if (!made) return nullptr;
    made->transform().SetPosition(position);
    made->transform().SetLocalScale(engine::Vector3::One());
    made->SetActive(true);
    return made->GetComponent<DropItem>();
}

}  // namespace gimmickdrop
