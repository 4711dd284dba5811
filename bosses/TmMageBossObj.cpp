/*
 * Adds a series of volleys to the mage's fight as pattern 2. Pattern2Start clears the counters and
 * starts Pattern2Charge, which asks GetP2RandomPosition for a position index before each shot and
 * passes it to P2Shot. The indexes come from sequences in p2PatternList, and p2PatternTypeDic
 * turns each one into the spots that fire together. Init has to fill both tables before a series
 * runs.
 */
#include "bosses/TmMageBossObj.h"

#include "bosses/BossValues.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/Collider2D.h"

#include <nlohmann/json.hpp>

namespace {

// Three draws in ten are the volley series.
constexpr int kThrowDraws = 7;

}  // namespace

// --- content ---

const std::vector<std::string>& TmMageBossObj::ContentFields() {
    static const std::vector<std::string> fields = [] {
        std::vector<std::string> all = MageBossFight::ContentFields();
        all.insert(all.end(), {"p2ThrowMaxCount", "p2ThrowDelay", "p2ThrowSpeed", "p2AttackPositions", "p2AfterDelay"});
        return all;
    }();
    return fields;
}

void TmMageBossObj::Configure(TmMageBossObj& b, const nlohmann::json& d) {
    MageBossFight::Configure(b, d);
    bossvalues::Read(d, "p2ThrowMaxCount", b.p2ThrowMaxCount);
    bossvalues::Read(d, "p2ThrowDelay", b.p2ThrowDelay);
    bossvalues::Read(d, "p2ThrowSpeed", b.p2ThrowSpeed);
    bossvalues::Read(d, "p2AttackPositions", b.p2AttackPositions);
    bossvalues::Read(d, "p2AfterDelay", b.p2AfterDelay);
}

// --- fight ---

void TmMageBossObj::Awake() {
    MageBossFight::Awake();
    // Set after the base Awake, so these callbacks are the ones that stay in the frame.
    frame.nextPattern = [this] { return GetNextPattern(); };
    frame.startPattern = [this](int pattern) {
        if (pattern == 2) {
            Pattern2Start();
        } else {
            Pattern1Start();
        }
    };
}

void TmMageBossObj::Init() {
    // The tables are filled before the base Init runs.
    SetPattern2();
    MageBossFight::Init();
}

int TmMageBossObj::GetNextPattern() {
    // Draws 0 to 6 give pattern 1 and 7 to 9 give the series, before RecordRule applies the
    // record.
    return BossFrame::RecordRule(frame.patternRecord, [] { return engine::Random::Global().Range(0, 10) < kThrowDraws ? 1 : 2; });
}

void TmMageBossObj::SetPattern2() {
    // Keys are position indexes and values are spots in p2AttackPositions: index 3 fires from
    // spots 0, 1 and 2. Each number in the sequences below needs a key here, or its shot has no
    // bullets.
    p2PatternTypeDic = {{0, {3, 4}}, {1, {0, 4}}, {2, {0, 1}}, {3, {0, 1, 2}}, {4, {0}}, {5, {4}}};
    p2PatternList = {{0, 0, 1, 2, 3, 4, 5, 0}, {0, 0, 4, 2, 1, 2, 4, 0}, {0, 0, 5, 2, 3, 3, 4, 0}, {0, 5, 2, 5, 5, 5, 2, 5}, {0, 5, 2, 5, 5, 0}};
}

// --- volley series ---

void TmMageBossObj::Pattern2Start() {
    if (frame.Dead()) return;
    frame.patternOn = true;
    p2ThrowNum = 0;
    // An index of -1 makes the first shot draw a new sequence.
    p2SameThrowIndex = -1;
    p2SameThrowNum = 0;
    p2SameThrowMaxNum = 0;
    if (gameEnd) return;
    PlayState("Pattern1Charge");
    GlideBody(kChargePlace, kChargeGlide);
    chargeCorotine = frame.Start(Pattern2Charge());
}

engine::Routine TmMageBossObj::Pattern2Charge() {
    PlayState("Idle");
    co_await engine::WaitForSeconds(kChargeWait);
    PlayState("Pattern1AttackStart");
    // p2ThrowNum counts sequences begun, not shots. With a maximum of 1, the first sequence plays
    // in full and the loop ends after the opening shot of the second.
    while (p2ThrowNum <= p2ThrowMaxCount) {
        P2Shot(GetP2RandomPosition());
        co_await engine::WaitForSeconds(p2ThrowDelay);
    }
    PlayState("Idle");
    co_await engine::WaitForSeconds(p2AfterDelay);
    chargeCorotine = {};
    PatternGroggy();
}

int TmMageBossObj::GetP2RandomPosition() {
    if (p2SameThrowIndex != -1 && p2SameThrowNum < p2SameThrowMaxNum) {
        // Continues the current sequence and moves on by one; once its length is reached, the next
        // call draws again.
        return p2PatternList[static_cast<std::size_t>(p2SameThrowIndex)][static_cast<std::size_t>(p2SameThrowNum++)];
    }
    if (p2PatternList.empty()) return 0;
    p2SameThrowIndex = engine::Random::Global().Range(0, static_cast<int>(p2PatternList.size()));
    const std::vector<int>& sequence = p2PatternList[static_cast<std::size_t>(p2SameThrowIndex)];
    p2SameThrowMaxNum = static_cast<int>(sequence.size());
    // The first entry is returned by this call, so the next one starts at entry 1. For {0, 5, 2,
    // 5, 5, 0} that leaves five more shots.
    p2SameThrowNum = 1;
    ++p2ThrowNum;
    return sequence.empty() ? 0 : sequence.front();
}

void TmMageBossObj::P2Shot(int positionIndex) {
    frame.PlayLong(throwSoundNum);
    const auto spots = p2PatternTypeDic.find(positionIndex);
    if (spots == p2PatternTypeDic.end()) return;
    for (const int s : spots->second) {
        // A spot without a configured position is skipped, and the rest of the volley still fires.
        if (s < 0 || s >= static_cast<int>(p2AttackPositions.size())) continue;
        Bullet(p2AttackPositions[static_cast<std::size_t>(s)] + kVolleyOffset, kVolleyScale, RowRange(), Buffed(p2ThrowSpeed), false, true);
    }
}

// --- sensor ---

void TmMageBossNearSensor::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other != nullptr && mageBossObj != nullptr && other->gameObject()->tag == "Player") mageBossObj->NearPlayer();
}
