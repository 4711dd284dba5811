#pragma once
#include "bosses/MageBossObj.h"

#include <map>
#include <string>
#include <vector>

// The mage of the tournament stages: the mage's fight, and a second pattern drawn three times in
// ten, a volley series that plays fixed sequences of volleys from its volley spots.
class TmMageBossObj final : public MageBossFight {
public:
    TmMageBossObj() : MageBossFight("TmMageBossObj") {}

    // --- content ---
    // Sequences a volley series plays in full before its last volley.
    int p2ThrowMaxCount = 2;
    float p2ThrowDelay = 0.6f;
    float p2ThrowSpeed = 10;
    // At least five spots, in the boss root's space.
    std::vector<engine::Vector3> p2AttackPositions;
    float p2AfterDelay = 0.5f;

    // --- state ---
    // Sequences started in the series.
    int p2ThrowNum = 0;
    int p2SameThrowIndex = -1;
    int p2SameThrowNum = 0;
    int p2SameThrowMaxNum = 0;
    // A volley type's spots, and the sequences of volley types.
    std::map<int, std::vector<int>> p2PatternTypeDic;
    std::vector<std::vector<int>> p2PatternList;

    static constexpr float kVolleyScale = 0.5f;

    static void Configure(TmMageBossObj& boss, const nlohmann::json& data);
    static const std::vector<std::string>& ContentFields();

    void Awake() override;
    void Init() override;
    // 1 the throw series, 2 the volley series.
    int GetNextPattern();
    void SetPattern2();
    void Pattern2Start();
    engine::Routine Pattern2Charge();
    // One volley of the type's spots.
    void P2Shot(int positionIndex);
    // The next volley type of the sequence being played, or the first of a newly drawn one.
    int GetP2RandomPosition();
};

// The dash pick-up under the groggy tournament mage.
class TmMageBossItemDashObj final : public MageDashItem {};

// The tournament mage's trigger that notices the character.
class TmMageBossNearSensor : public engine::Component {
public:
    TmMageBossObj* mageBossObj = nullptr;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
