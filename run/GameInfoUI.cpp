/*
 * Builds and updates the in-run display. Awake builds the widgets when none were supplied, SetInfo
 * writes the starting values, and the setters then turn numbers into bar fills and texts. Nearly
 * all of them write through the widget pointers unchecked, so the widgets must exist before values
 * arrive. Switching to a boss fight swaps the minimap for the boss bar, and the normal and
 * infinite modes swap gold and experience for the wind field. Run state is read through
 * GameManager::instance, which may be null.
 */
#include "run/GameInfoUI.h"

#include "character/CharacterObject.h"
#include "enemies/EnemyObject.h"
#include "engine/GameObject.h"
#include "engine/anim/TweenColor.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UISprite.h"
#include "online/LoginManager.h"
#include "online/StartScreenParts.h"
#include "run/DistanceUI.h"
#include "run/GameManager.h"
#include "run/MinimapObj.h"
#include "run/RunLoadout.h"
#include "run/SkillStackObj.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

// One mark per stack the run can hold.
constexpr int kSkillStackMarks = 3;

engine::GameObject* Section(const std::string& name, engine::GameObject* parent, engine::Vector3 at) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform().SetLocalPosition(at);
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
    // With no maximum, 5 gives a full bar and 0 an empty one, which also avoids dividing by zero.
    if (max <= 0) return value > 0 ? 1.0f : 0.0f;
    // Values above the maximum stay at a full bar: 15 of 10 gives 1, while 3 of 10 gives 0.3.
    return std::min(1.0f, value / max);
}

}  // namespace

void GameInfoUI::Awake() {
    // The life label alone stands for the whole bar: if it is set, the other widgets are taken as
    // supplied too and nothing is built.
    if (lifeLabel == nullptr) Build();
}

// Creates the sections under one panel, fills in the widget pointers the setters use, and hides
// the optional parts at the end. Each parent is made before its children because the helpers
// attach an object as they create it.
void GameInfoUI::Build() {
    engine::GameObject* ui = StartScreenParts::Panel("InfoBar", gameObject(), 10);
    lifeObj = Section("Life", ui, {-700, 480, 0});
    lifeProgressBar = Bar("LifeProgressBar", lifeObj);
    auto* lifeBarSprite = engine::GameObject::Create("Foreground", lifeProgressBar->gameObject())->AddComponent<engine::UISprite>();
    lifeProgressBar->SetForeground(lifeBarSprite);
    lifeTween = lifeBarSprite->gameObject()->AddComponent<engine::TweenColor>();
    lifeTween->from = engine::Color::White();
    lifeTween->to = {1, 0.2f, 0.2f, 1};
    lifeTween->duration = 0.5f;
    lifeTween->style = engine::Tweener::Style::PING_PONG;
    // The blink swings between white and red but starts disabled; LifeTweenOn sets it going.
    lifeTween->SetEnabled(false);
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
    // The wind field takes the same position as the experience section, so the two must not be
    // shown together. It is hidden below, and the mode setters always switch the two in opposite
    // directions.
    windFieldObj = Section("WindField", ui, {-700, 360, 0});
    windFieldProgressBar = Bar("WindFieldProgressBar", windFieldObj);
    windFieldLabel = Label("WindFieldLabel", windFieldObj);
    bossLifeObj = Section("BossLife", ui, {0, 400, 0});
    bossLifeProgressBar = Bar("BossLifeProgressBar", bossLifeObj);
    bossLifeLabel = Label("BossLifeLabel", bossLifeObj);
    // As a child of the boss life section, this mark can be seen only while that section is
    // active, whatever its own flag says.
    bossLimitlessLifeObj = Section("BossLimitlessLife", bossLifeObj, {0, 0, 0});
    engine::GameObject* stacks = Section("SkillStacks", ui, {-400, 420, 0});
    for (int i = 0; i < kSkillStackMarks; ++i) skillStacks.push_back(SkillStackObj::Create(stacks, i));
    minimapObj = Section("Minimap", ui, {0, 480, 0})->AddComponent<MinimapObj>();
    distanceUI = distanceLabel->gameObject()->AddComponent<DistanceUI>();
    distanceUI->distanceLabel = distanceLabel;
    // These parts start hidden and wait for their occasion: experience above the maximum, infinite
    // mode, a tournament, or a boss fight.
    expMaxEffect->SetActive(false);
    windFieldObj->SetActive(false);
    tournamentScoreObj->SetActive(false);
    bossLifeObj->SetActive(false);
    bossLimitlessLifeObj->SetActive(false);
}

std::string GameInfoUI::Pair(int value, int max) { return fmt::format("{} / {}", value, max); }

// Without a run or a character the life display is left as it was, while the skill points show a
// maximum of 0. Experience and level are not written here.
void GameInfoUI::SetInfo() {
    GameManager* run = GameManager::instance;
    if (run != nullptr && run->playerObj != nullptr) SetLifeLabel(run->playerObj->GetLife(), run->playerObj->GetMaxLife());
    SetSPLabel(engine::Decimal(0), run != nullptr ? static_cast<int>(run->GetMaxSP()) : 0);
    SetDistanceLabel(0);
    SetStarLabel(0, 1);
    SetEnemyLabel(0, 1);
    SetGoldLabel(0);
    SetWindFieldLabel(0, GameManager::GetSettingInt("mode_infinite_windField"));
    // Set either way, so a tournament shows the score section and every other mode hides it.
    tournamentScoreObj->SetActive(LoginManager::stageMode == StageMode::TOURNAMENT);
    SetTournamentScoreLabel(0);
}

// Moves the bar on every call but rewrites the text only when the whole numbers change. Going from
// 57.4 to 57.2 of 100 lowers the bar from 0.574 to 0.572, while the label stays at "57 / 100".
void GameInfoUI::SetLifeLabel(const engine::Decimal& life, int max) {
    lifeProgressBar->SetValue(max > 0 ? (life / engine::Decimal(max)).ToFloat() : 0.0f);
    int shown = life.Truncate().ToInt32();
    // A sliver of life still reads as alive, unless the death timer already counts it out.
    const bool deadTimer = GameManager::instance != nullptr && GameManager::instance->deadTimerOn;
    // A life of 0.4 truncates to 0 and is raised to 1 here; with the death timer on it stays 0.
    // Exactly zero life always shows 0.
    if (shown == 0 && !deadTimer && life > engine::Decimal(0) && life < engine::Decimal(1)) shown = 1;
    // Automatic damage calls this every fixed step; the text changes far more rarely.
    if (shown == lifeShown && max == lifeShownMax) return;
    // The remembered pair is updated together with the text. Both start at -1, so the first life
    // of zero or more gets past the comparison above.
    lifeShown = shown;
    lifeShownMax = max;
    lifeLabel->SetText(Pair(shown, max));
}

void GameInfoUI::SetSPLabel(const engine::Decimal& sp, int max) {
    // The bar and the label use different scales: 50 points with a maximum of 200 fill half the
    // bar but read "50 / 200". From 100 points on the bar stays full.
    spProgressBar->SetValue(std::min(1.0f, sp.ToFloat() / kSpBarFull));
    spLabel->SetText(Pair(sp.Truncate().ToInt32(), max));
}

void GameInfoUI::SetExpLabel(int value, int max) {
    // The comparison is strict: 10 of 10 fills the bar without the effect, and 11 of 10 turns it
    // on. Falling back to the maximum turns it off again.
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

// Compares each mark's index with the stack and starts a tween only where the mark is not already
// in or heading for the wanted state, so repeating a number restarts nothing. Going from 3 to 2
// leaves marks 0 and 1 alone and shrinks mark 2. A stack above the number of marks simply shows
// them all.
void GameInfoUI::SetSkillStack(int stack) {
    for (int i = 0; i < static_cast<int>(skillStacks.size()); ++i) {
        SkillStackObj* mark = skillStacks[static_cast<std::size_t>(i)];
        if (mark == nullptr) continue;
        const bool shown = mark->gameObject()->activeSelf();
        if (i < stack) {
            // A mark still shrinking from a spent stack grows back, or it would hide a stack held.
            if (mark->state != SkillStackObj::GROWING && (!shown || mark->state == SkillStackObj::SHRINKING)) {
                // The object is activated before its growing tween starts, since a mark that is
                // not shown may be inactive.
                mark->gameObject()->SetActive(true);
                mark->TweenStart(false);
            }
        } else if (shown && mark->state != SkillStackObj::SHRINKING) {
            // Starts the shrinking but does not deactivate the mark here. A spent mark can
            // therefore still be active, which is why the growing branch looks at its state as
            // well as its active flag.
            mark->TweenStart(true);
        }
    }
}

void GameInfoUI::LifeTweenOn() {
    if (lifeTween == nullptr) return;
    lifeTween->Play(true);
    lifeTween->ResetToBeginning();
}

void GameInfoUI::LifeTweenOff() {
    if (lifeTween != nullptr) lifeTween->SetEnabled(false);
    // Disabling the tween does not choose a colour, so the bar could be left partly red; white is
    // written explicitly. The widget is optional.
    if (engine::UIWidget* bar = lifeProgressBar != nullptr ? lifeProgressBar->foregroundWidget() : nullptr) {
        bar->SetColor(engine::Color::White());
    }
}

void GameInfoUI::MinimapOn() {
    if (minimapObj != nullptr) minimapObj->PlayerPointCheckStart();
}

void GameInfoUI::DistanceOn() {
    if (distanceUI != nullptr) distanceUI->PlayerPointCheckStart();
}

// Stops the minimap's tracking before hiding it, then shows the boss bar. With intuition on it
// returns in between: the minimap is already hidden, and the boss section is left as it was.
void GameInfoUI::SetBossUIOn() {
    if (minimapObj != nullptr) {
        minimapObj->PlayerPointCheckStop();
        minimapObj->gameObject()->SetActive(false);
    }
    GameManager* run = GameManager::instance;
    // Intuition hides the boss's life as well as the character's.
    if (run != nullptr && run->runLoadout != nullptr && run->runLoadout->intuitionOn) return;
    const EnemyObject* boss = run != nullptr ? run->bossObj : nullptr;
    // A tournament's final boss never runs out of life: its bar fills with the damage instead.
    const bool endless = LoginManager::stageMode == StageMode::TOURNAMENT && boss != nullptr && !boss->midBoss;
    // An ordinary boss starts with a full bar and an endless one with an empty bar. When no boss
    // is set, the bar is treated as an ordinary one.
    bossLifeProgressBar->SetValue(endless ? 0.0f : 1.0f);
    bossLimitlessLifeObj->SetActive(endless);
    bossLifeObj->SetActive(true);
}

// Undoes SetBossUIOn in reverse: the minimap object is made active first, then its player point is
// placed, and only then does the tracking start again. The endless mark disappears with its parent
// section.
void GameInfoUI::SetBossUIOff() {
    if (minimapObj != nullptr) minimapObj->gameObject()->SetActive(true);
    bossLifeObj->SetActive(false);
    if (minimapObj != nullptr) {
        minimapObj->SetPlayerPointPosition();
        minimapObj->PlayerPointCheckStart();
    }
}

void GameInfoUI::SetNormalMode() {
    goldObj->SetActive(true);
    expObj->SetActive(true);
    windFieldObj->SetActive(false);
}

// Gold and experience give way to the wind field; SetNormalMode is the exact opposite. Both set
// all three sections, so either can be called from any earlier mode.
void GameInfoUI::SetInfiniteMode() {
    goldObj->SetActive(false);
    expObj->SetActive(false);
    windFieldObj->SetActive(true);
}
