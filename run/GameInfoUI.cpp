#include "run/GameInfoUI.h"

#include "character/CharacterObject.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "online/LoginManager.h"
#include "online/StartScreenParts.h"
#include "run/GameManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

constexpr int kTournamentMode = 6;

engine::GameObject* Section(const std::string& name, engine::GameObject* parent, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().localPosition = at;
    return object;
}

engine::UILabel* Label(const std::string& name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::UILabel>();
}

engine::UIProgressBar* Bar(const std::string& name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent)->AddComponent<engine::UIProgressBar>();
}

// A share of the maximum for a bar; a bar without a maximum is full once there is anything.
float Fill(float value, float max) {
    if (max <= 0) return value > 0 ? 1.0f : 0.0f;
    return std::min(1.0f, value / max);
}

}  // namespace

void GameInfoUI::Awake() {
    if (lifeLabel == nullptr) Build();
}

void GameInfoUI::Build() {
    engine::GameObject* ui = StartScreenParts::Panel("InfoBar", gameObject(), 10);
    lifeObj = Section("Life", ui, {-700, 480, 0});
    lifeProgressBar = Bar("LifeProgressBar", lifeObj);
    lifeLabel = Label("LifeLabel", lifeObj);
    engine::GameObject* spObj = Section("SP", ui, {-700, 420, 0});
    spProgressBar = Bar("SPProgressBar", spObj);
    spLabel = Label("SPLabel", spObj);
    expObj = Section("Exp", ui, {-700, 360, 0});
    expProgressBar = Bar("ExpProgressBar", expObj);
    expMaxEffect = Section("ExpMaxEffect", expObj, {0, 0, 0});
    expLabel = Label("ExpLabel", expObj);
    levelLabel = Label("LevelLabel", expObj);
    distanceLabel = Label("DistanceLabel", Section("Distance", ui, {0, 480, 0}));
    starLabel = Label("StarLabel", Section("Star", ui, {300, 480, 0}));
    enemyLabel = Label("EnemyLabel", Section("Enemy", ui, {450, 480, 0}));
    goldObj = Section("Gold", ui, {600, 480, 0});
    goldLabel = Label("GoldLabel", goldObj);
    tournamentScoreObj = Section("TournamentScore", ui, {600, 420, 0});
    tournamentScoreLabel = Label("TournamentScoreLabel", tournamentScoreObj);
    windFieldObj = Section("WindField", ui, {-700, 360, 0});
    windFieldProgressBar = Bar("WindFieldProgressBar", windFieldObj);
    windFieldLabel = Label("WindFieldLabel", windFieldObj);
    bossLifeObj = Section("BossLife", ui, {0, 400, 0});
    bossLifeProgressBar = Bar("BossLifeProgressBar", bossLifeObj);
    bossLifeLabel = Label("BossLifeLabel", bossLifeObj);
    bossLimitlessLifeObj = Section("BossLimitlessLife", bossLifeObj, {0, 0, 0});
    expMaxEffect->SetActive(false);
    windFieldObj->SetActive(false);
    tournamentScoreObj->SetActive(false);
    bossLifeObj->SetActive(false);
    bossLimitlessLifeObj->SetActive(false);
}

std::string GameInfoUI::Pair(int value, int max) { return fmt::format("{} / {}", value, max); }

void GameInfoUI::SetInfo() {
    GameManager* run = GameManager::instance;
    if (run != nullptr && run->playerObj != nullptr) SetLifeLabel(run->playerObj->GetLife(), run->playerObj->GetMaxLife());
    SetSPLabel(engine::Decimal(0), run != nullptr ? static_cast<int>(run->GetMaxSP()) : 0);
    SetDistanceLabel(0);
    SetStarLabel(0, 1);
    SetEnemyLabel(0, 1);
    SetGoldLabel(0);
    SetWindFieldLabel(0, GameManager::GetSettingInt("mode_infinite_windField"));
    tournamentScoreObj->SetActive(LoginManager::stageMode == kTournamentMode);
    SetTournamentScoreLabel(0);
}

void GameInfoUI::SetLifeLabel(const engine::Decimal& life, int max) {
    lifeProgressBar->SetValue(max > 0 ? (life / engine::Decimal(max)).ToFloat() : 0.0f);
    int shown = life.Truncate().ToInt32();
    // A sliver of life still reads as alive, unless the death timer already counts it out.
    const bool deadTimer = GameManager::instance != nullptr && GameManager::instance->deadTimerOn;
    if (life > engine::Decimal(0) && life < engine::Decimal(1) && !deadTimer) shown = 1;
    lifeLabel->SetText(Pair(shown, max));
}

void GameInfoUI::SetSPLabel(const engine::Decimal& sp, int max) {
    spProgressBar->SetValue(std::min(1.0f, sp.ToFloat() / kSpBarFull));
    spLabel->SetText(Pair(sp.Truncate().ToInt32(), max));
}

void GameInfoUI::SetExpLabel(int value, int max) {
    expMaxEffect->SetActive(value > max);
    expProgressBar->SetValue(Fill(static_cast<float>(value), static_cast<float>(max)));
    expLabel->SetText(Pair(value, max));
}

void GameInfoUI::SetWindFieldLabel(int value, int max) {
    windFieldProgressBar->SetValue(Fill(static_cast<float>(value), static_cast<float>(max)));
    windFieldLabel->SetText(Pair(value, max));
}

void GameInfoUI::SetStarLabel(int value, int max) { starLabel->SetText(Pair(value, max)); }
void GameInfoUI::SetEnemyLabel(int value, int max) { enemyLabel->SetText(Pair(value, max)); }
void GameInfoUI::SetGoldLabel(int value) { goldLabel->SetText(fmt::format("{}", value)); }
void GameInfoUI::SetLevelLabel(int level) { levelLabel->SetText(fmt::format("{}", level)); }
void GameInfoUI::SetDistanceLabel(int value) { distanceLabel->SetText(fmt::format("{}", value)); }
void GameInfoUI::SetTournamentScoreLabel(int value) { tournamentScoreLabel->SetText(fmt::format("{}", value)); }

void GameInfoUI::SetBossUIOn() {
    const EnemyObject* boss = GameManager::instance != nullptr ? GameManager::instance->bossObj : nullptr;
    // A tournament's final boss never runs out of life: its bar fills with the damage instead.
    const bool endless = LoginManager::stageMode == kTournamentMode && boss != nullptr && !boss->midBoss;
    bossLifeProgressBar->SetValue(endless ? 0.0f : 1.0f);
    bossLimitlessLifeObj->SetActive(endless);
    bossLifeObj->SetActive(true);
}

void GameInfoUI::SetBossUIOff() { bossLifeObj->SetActive(false); }

void GameInfoUI::SetNormalMode() {
    goldObj->SetActive(true);
    expObj->SetActive(true);
    windFieldObj->SetActive(false);
}

void GameInfoUI::SetInfiniteMode() {
    goldObj->SetActive(false);
    expObj->SetActive(false);
    windFieldObj->SetActive(true);
}
