#pragma once
#include "engine/Component.h"
#include "engine/Decimal.h"

#include <string>
#include <vector>

class DistanceUI;
class MinimapObj;
class SkillStackObj;

namespace engine {
class GameObject;
class TweenColor;
class UILabel;
class UIProgressBar;
}  // namespace engine

// The in-run info bar: life, skill points, experience and level, gold, stars, enemies, the wind
// field, the tournament score, the skill stack marks, the minimap or distance meter and the boss
// life bar. The run controller and the character write
// the values; this only shows them. Built in code when the screen gives no bar.
class GameInfoUI : public engine::Component {
public:
    engine::GameObject* lifeObj = nullptr;
    // The life bar's blink while a boss fight has run out of time.
    engine::TweenColor* lifeTween = nullptr;
    engine::UIProgressBar* lifeProgressBar = nullptr;
    engine::UILabel* lifeLabel = nullptr;
    engine::UIProgressBar* spProgressBar = nullptr;
    engine::UILabel* spLabel = nullptr;
    engine::GameObject* expObj = nullptr;
    engine::UIProgressBar* expProgressBar = nullptr;
    engine::GameObject* expMaxEffect = nullptr;
    engine::UILabel* expLabel = nullptr;
    engine::UILabel* levelLabel = nullptr;
    engine::UILabel* distanceLabel = nullptr;
    engine::UILabel* starLabel = nullptr;
    engine::UILabel* enemyLabel = nullptr;
    engine::GameObject* goldObj = nullptr;
    engine::UILabel* goldLabel = nullptr;
    engine::GameObject* tournamentScoreObj = nullptr;
    engine::UILabel* tournamentScoreLabel = nullptr;
    engine::GameObject* windFieldObj = nullptr;
    engine::UIProgressBar* windFieldProgressBar = nullptr;
    engine::UILabel* windFieldLabel = nullptr;
    std::vector<SkillStackObj*> skillStacks;
    DistanceUI* distanceUI = nullptr;
    MinimapObj* minimapObj = nullptr;
    engine::GameObject* bossLifeObj = nullptr;
    engine::GameObject* bossLimitlessLifeObj = nullptr;
    engine::UIProgressBar* bossLifeProgressBar = nullptr;
    engine::UILabel* bossLifeLabel = nullptr;

    // The skill point bar is full at this many points, whatever the maximum.
    static constexpr int kSpBarFull = 100;

    void Awake() override;

    // The values a run starts with.
    void SetInfo();
    void SetLifeLabel(const engine::Decimal& life, int max);
    void SetSPLabel(const engine::Decimal& sp, int max);
    void SetExpLabel(int value, int max);
    void SetWindFieldLabel(int value, int max);
    void SetStarLabel(int value, int max);
    void SetEnemyLabel(int value, int max);
    void SetGoldLabel(int value);
    void SetLevelLabel(int level);
    void SetDistanceLabel(int value);
    void SetTournamentScoreLabel(int value);
    // Shows the first stack marks, growing in the new ones and shrinking away the spent ones.
    void SetSkillStack(int stack);
    // The blink starts over from its beginning; off, the bar is plain opaque white again.
    void LifeTweenOn();
    void LifeTweenOff();
    void MinimapOn();
    void DistanceOn();
    void SetBossUIOn();
    void SetBossUIOff();
    void SetNormalMode();
    void SetInfiniteMode();

private:
    void Build();
    static std::string Pair(int value, int max);

    // What the life label shows, so that an unchanged number is not formatted again.
    int lifeShown = -1;
    int lifeShownMax = -1;
};
