/*
 * Runs the slime's fight as a chain of clip events, timed routines and reports from its pieces.
 * Pattern 1 goes through Split() and the charges, pattern 2 through Pattern3Start() and the
 * dashes; both meet in SmallSlimeReturnPosition(), then smash and come back to PatternStart().
 * Pieces report one by one, and the last expected report opens the next step, so a counter must be
 * zeroed before its pieces set off. Steps that open a pattern stop on frame.Over(), while the
 * counting and smash steps stop on frame.Dead().
 */
#include "bosses/SlimeBoss.h"

#include "bosses/BossValues.h"
#include "bosses/SmallSlimeBoss.h"
#include "character/CharacterObject.h"
#include "enemies/EnemyKindsCommon.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/anim/TweenPosition.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <stdexcept>

namespace {

// The charge fuse point undoes this shift: for pieces placed under smallSlimeRoot, 7.5 - 7.5 gives
// x 0 at height 2, the spot kDashFuse gives once Pattern3Start() has put the root back at zero.
// Change them together.
constexpr engine::Vector3 kSplitRoot{7.5f, 0, 0};
constexpr engine::Vector3 kChargeFuse{-7.5f, 2, 0};
constexpr engine::Vector3 kDashFuse{0, 2, 0};
constexpr float kSplitWait = 0.1f;
constexpr float kSmashLive = 0.2f;
constexpr int kFuseSound = 167;
// The main piece takes one of the first places.
constexpr int kMainPlaces = 3;

// Accepts the text only if the whole of it is a number: from_chars stops early on "1.5x", so at
// falls short of end. An empty text fails too.
bool Number(std::string_view text, float& value) {
    const char* end = text.data() + text.size();
    const auto [at, fault] = std::from_chars(text.data(), end, value);
    return fault == std::errc() && at == end;
}

}  // namespace

// --- content ---

const std::vector<std::string>& SlimeBoss::ContentFields() {
    static const std::vector<std::string> fields{
        "basicPosition", "bossRootPosition", "standbyTime", "smallSlimePosition", "p1AttackDelay", "p1MainAttackTiming",
        "p1MainAttackSpeed", "p1SubAttackSpeed", "p1ReturnSpeed", "p1FuseSpeed", "p1SmashDelayRange", "p1SmashSpeed",
        "p1AfterDelay", "p3ReadyInfo", "p3ReadyPosition", "p3ReadyTarget", "p3AttackDelay", "p3AttackWarningTime",
        "p3AttackSpeed", "p3AttackDistance"};
    return fields;
}

void SlimeBoss::Configure(SlimeBoss& b, const nlohmann::json& d) {
    bossvalues::ReadPlaces(b, d);
    bossvalues::Read(d, "standbyTime", b.standbyTime);
    bossvalues::Read(d, "smallSlimePosition", b.smallSlimePosition);
    bossvalues::Read(d, "p1AttackDelay", b.p1AttackDelay);
    bossvalues::Read(d, "p1MainAttackTiming", b.p1MainAttackTiming);
    bossvalues::Read(d, "p1MainAttackSpeed", b.p1MainAttackSpeed);
    bossvalues::Read(d, "p1SubAttackSpeed", b.p1SubAttackSpeed);
    bossvalues::Read(d, "p1ReturnSpeed", b.p1ReturnSpeed);
    bossvalues::Read(d, "p1FuseSpeed", b.p1FuseSpeed);
    bossvalues::Read(d, "p1SmashDelayRange", b.p1SmashDelayRange);
    bossvalues::Read(d, "p1SmashSpeed", b.p1SmashSpeed);
    bossvalues::Read(d, "p1AfterDelay", b.p1AfterDelay);
    bossvalues::Read(d, "p3ReadyInfo", b.p3ReadyInfo);
    bossvalues::Read(d, "p3ReadyPosition", b.p3ReadyPosition);
    bossvalues::Read(d, "p3ReadyTarget", b.p3ReadyTarget);
    bossvalues::Read(d, "p3AttackDelay", b.p3AttackDelay);
    bossvalues::Read(d, "p3AttackWarningTime", b.p3AttackWarningTime);
    bossvalues::Read(d, "p3AttackSpeed", b.p3AttackSpeed);
    bossvalues::Read(d, "p3AttackDistance", b.p3AttackDistance);
    std::vector<engine::Vector3> ready, target;
    // A trial parse with its results dropped, so that a malformed entry fails at load and
    // Pattern3Start() can ignore ReadSet()'s answer. Entries after the last whole set go unread:
    // 14 entries make two sets and leave two over.
    for (int set = 0; set < static_cast<int>(b.p3ReadyInfo.size()) / kReadySets; ++set) {
        if (!ReadSet(b.p3ReadyInfo, set, ready, target)) throw std::invalid_argument("\"p3ReadyInfo\" entries are four numbers joined by /");
    }
}

// kReadySets is the number of entries in one set, so set 1 is entries 6 to 11. Both lists are
// zeroed first, which means a false return leaves them partly filled, not as they were.
bool SlimeBoss::ReadSet(const std::vector<std::string>& info, int set, std::vector<engine::Vector3>& ready,
                        std::vector<engine::Vector3>& target) {
    ready.assign(kReadySets, {});
    target.assign(kReadySets, {});
    for (int k = 0; k < kReadySets; ++k) {
        const auto at = static_cast<std::size_t>(kReadySets * set + k);
        if (at >= info.size()) return false;
        std::string_view entry = info[at];
        std::array<float, 4> n{};
        for (std::size_t i = 0; i < n.size(); ++i) {
            const std::size_t cut = entry.find('/');
            const bool last = i + 1 == n.size();
            // A slash must follow each of the first three numbers but not the fourth: "1/2/3"
            // fails at i = 2, where none is left, and "1/2/3/4/5" at i = 3, where one still is.
            if (last != (cut == std::string_view::npos)) return false;
            if (!Number(entry.substr(0, cut), n[i])) return false;
            entry = last ? std::string_view{} : entry.substr(cut + 1);
        }
        ready[static_cast<std::size_t>(k)] = {n[0], n[1], 0};
        target[static_cast<std::size_t>(k)] = {n[2], n[3], 0};
    }
    return true;
}

// --- frame ---

void SlimeBoss::Awake() {
    EnemyObject::Awake();
    // The frame's pattern 2 is the dash pattern, whose methods and clips are numbered 3; those
    // numbered 2 belong to the smash that ends both patterns.
    frame.nextPattern = [this] { return GetNextPattern(); };
    frame.startPattern = [this](int pattern) {
        if (pattern == 1) Pattern1Start();
        if (pattern == 2) Pattern3Start();
    };
    RegisterAnimationEvent("AppearEnd", [this] { AppearEnd(); });
    RegisterAnimationEvent("Pattern1ReadyEnd", [this] { Pattern1ReadyEnd(); });
    RegisterAnimationEvent("Pattern1End", [this] { Pattern1End(); });
    RegisterAnimationEvent("Pattern2Attack", [this] { Pattern2Attack(); });
    RegisterAnimationEvent("Pattern2End", [this] { Pattern2End(); });
    RegisterAnimationEvent("Pattern3ReadyEnd", [this] { Pattern3ReadyEnd(); });
}

void SlimeBoss::Init() {
    EnemyObject::Init();
    frame.Reset();
    fuseSoundNum.slot = fallSoundNum.slot = -1;
    if (!atkEffectList.empty() && atkEffectList[0] != nullptr) {
        atkEffectList[0]->Init({0, 1, 0}, atk.ToFloat(), {atkRange, 1}, 0, 0);
        atkEffectList[0]->gameObject()->SetActive(false);
    }
    p1FuseSpeed = BossFrame::AtLeastASecond(p1FuseSpeed);
    p1SmashSpeed = BossFrame::AtLeastASecond(p1SmashSpeed);
    pattern3ReadyMoveCount = pattern3AttackEndCount = 0;
    frame.SetClipTime("p1FuseSpeed", p1FuseSpeed);
    frame.SetClipTime("p1SmashSpeed", p1SmashSpeed);
    // The slime holds the speeds and hands them on here, so a later change to its own fields does
    // not reach the pieces until the next Init().
    for (SmallSlimeBoss* piece : smallSlimeBosses) {
        piece->p1MoveSpeed = piece->type == SmallSlimeBoss::Type::MAIN ? p1MainAttackSpeed : p1SubAttackSpeed;
        piece->returnSpeed = p1ReturnSpeed;
    }
    frame.standbyTime = standbyTime;
    frame.Open(false);
}

void SlimeBoss::AppearEnd() { frame.AppearEnd(true); }

void SlimeBoss::PatternStart() {
    if (frame.Dead()) return;
    bossAppear = true;
    frame.PatternStart();
}

int SlimeBoss::GetNextPattern() {
    return BossFrame::RecordRule(frame.patternRecord, [] { return BossFrame::UniformDraw(2); });
}

// --- split and charge ---

void SlimeBoss::Pattern1Start() {
    if (!frame.Over()) PlayState("Pattern1Ready");
}

void SlimeBoss::Pattern1ReadyEnd() {
    if (frame.Over()) return;
    pattern1Coroutine = frame.Start(Split());
}

// Clears the counters before any piece can report, then spreads the pieces out. smallSlimePosition
// needs a place for each piece: the loop stops when places run out, and SmallSlimeInitPosition()
// waits for as many arrivals as there are pieces.
engine::Routine SlimeBoss::Split() {
    auto& random = engine::Random::Global();
    pattern1ReadyCount = pattern1AttackCount = pattern1ReturnCount = 0;
    if (smallSlimeRoot != nullptr) {
        smallSlimeRoot->transform().SetLocalPosition(kSplitRoot);
        smallSlimeRoot->SetActive(true);
    }
    co_await engine::WaitForSeconds(kSplitWait);
    if (bodyObj != nullptr) bodyObj->SetActive(false);
    std::vector<engine::Vector3> places = smallSlimePosition;
    for (SmallSlimeBoss* piece : smallSlimeBosses) {
        if (places.empty()) break;
        int k = 0;
        if (piece->type == SmallSlimeBoss::Type::MAIN) {
            // Draws one of places 0 to 2, cut to the last index when fewer are left: with two
            // places a draw of 2 becomes 1. The main piece should be first in the list, as
            // MainCharge() also expects, since earlier picks shift the places.
            k = std::min(random.Range(0, kMainPlaces), static_cast<int>(places.size()) - 1);
            piece->mainAttackType = k;
        } else {
            k = random.Range(0, static_cast<int>(places.size()));
        }
        piece->transform().SetLocalPosition({});
        piece->startPosition = places[static_cast<std::size_t>(k)];
        piece->gameObject()->SetActive(true);
        piece->PlayState("Idle");
        piece->TweenPositionOn();
        places.erase(places.begin() + k);
    }
    pattern1Coroutine = {};
}

// After death the || skips the increment as well. The last piece to arrive starts both charge
// routines, which then run side by side.
void SlimeBoss::SmallSlimeInitPosition() {
    if (frame.Dead() || ++pattern1ReadyCount != Pieces()) return;
    frame.Start(MainCharge());
    frame.Start(SubCharges());
}

engine::Routine SlimeBoss::MainCharge() {
    co_await engine::WaitForSeconds(engine::Random::Global().Range(p1MainAttackTiming[0], p1MainAttackTiming[1]));
    if (!smallSlimeBosses.empty()) smallSlimeBosses[0]->Pattern1Attack();
}

// Piece 0 is left to MainCharge(). The first sub piece goes at once and the others p1AttackDelay
// apart, at 0.4 on 0, 0.4, 0.8 s and so on, while the main piece cuts in after its own random
// wait.
engine::Routine SlimeBoss::SubCharges() {
    for (int i = 1; i < Pieces(); ++i) {
        if (i > 1) co_await engine::WaitForSeconds(p1AttackDelay);
        smallSlimeBosses[static_cast<std::size_t>(i)]->Pattern1Attack();
    }
}

void SlimeBoss::SmallSlimeAttackEnd() {
    if (frame.Dead() || ++pattern1AttackCount != Pieces()) return;
    AllReturn(kChargeFuse);
}

void SlimeBoss::AllReturn(engine::Vector3 fusePoint) {
    for (SmallSlimeBoss* piece : smallSlimeBosses) piece->ReturnToFuse(fusePoint);
}

// --- aimed dashes ---

void SlimeBoss::Pattern3Start() {
    if (frame.Over()) return;
    const int sets = static_cast<int>(p3ReadyInfo.size()) / kReadySets;
    // With less than one whole set, the ready and target lists from the content stay in use;
    // otherwise the drawn set overwrites them.
    if (static_cast<int>(p3ReadyInfo.size()) > kReadySets - 1 && sets > 0) {
        ReadSet(p3ReadyInfo, engine::Random::Global().Range(0, sets), p3ReadyPosition, p3ReadyTarget);
    }
    if (smallSlimeRoot != nullptr) smallSlimeRoot->transform().SetLocalPosition({});
    pattern3ReadyMoveCount = 0;
    // The returns of a pattern 1 before count for nothing here: all must be back to fuse.
    pattern1ReturnCount = 0;
    PlayState("Pattern3Ready");
}

void SlimeBoss::Pattern3ReadyEnd() {
    if (frame.Over()) return;
    if (smallSlimeRoot != nullptr) smallSlimeRoot->SetActive(true);
    const engine::Vector3 from = bodyObj != nullptr ? bodyObj->transform().localPosition() : engine::Vector3{};
    for (std::size_t i = 0; i < smallSlimeBosses.size(); ++i) {
        SmallSlimeBoss* piece = smallSlimeBosses[i];
        // A tween left running from an earlier return would move the piece against
        // Pattern3Ready().
        if (piece->tweenPosition != nullptr) piece->tweenPosition->SetEnabled(false);
        piece->transform().SetLocalPosition(from);
        piece->gameObject()->SetActive(true);
        // A piece with no entry gets the body's place for both, which leaves Warning() without a
        // direction and ends its Dash() at once, so it is still counted.
        const engine::Vector3 ready = i < p3ReadyPosition.size() ? p3ReadyPosition[i] : from;
        const engine::Vector3 target = i < p3ReadyTarget.size() ? p3ReadyTarget[i] : from;
        frame.Start(piece->Pattern3Ready(from, ready, target, p3AttackWarningTime, p3AttackSpeed, p3AttackDistance));
    }
    if (bodyObj != nullptr) bodyObj->SetActive(false);
}

void SlimeBoss::Pattern3ReadyMoveEnd() {
    if (frame.Dead() || ++pattern3ReadyMoveCount != Pieces()) return;
    frame.Start(Dashes());
}

// Sends out the pieces after piece 0 in random order, once each, as a picked index is erased. By
// default 0.4 s lies between starts and a warning lasts 1 s, so the attacks overlap and their ends
// have to be counted.
engine::Routine SlimeBoss::Dashes() {
    pattern3AttackEndCount = 0;
    std::vector<int> left;
    for (int i = 1; i < Pieces(); ++i) left.push_back(i);
    while (!left.empty()) {
        const auto pick = static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(left.size())));
        smallSlimeBosses[static_cast<std::size_t>(left[pick])]->Pattern3Attack();
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
        co_await engine::WaitForSeconds(p3AttackDelay);
    }
}

void SlimeBoss::Pattern3AttackEnd() {
    // Piece 0 takes its ready place but does not dash, so six pieces give five ends. It still
    // flies back with the rest.
    if (frame.Dead() || ++pattern3AttackEndCount != Pieces() - 1) return;
    AllReturn(kDashFuse);
}

// --- fuse and smash ---

void SlimeBoss::SmallSlimeReturnPosition() {
    // Both patterns come through here, and both need the return of piece 0 too before the body
    // takes the pieces' place.
    if (frame.Dead() || ++pattern1ReturnCount != Pieces()) return;
    if (bodyObj != nullptr) bodyObj->SetActive(true);
    for (SmallSlimeBoss* piece : smallSlimeBosses) piece->gameObject()->SetActive(false);
    frame.PlayLong(fuseSoundNum);
    PlayState("Pattern1End");
}

void SlimeBoss::Pattern1End() {
    if (!frame.Dead()) frame.Start(Smash());
}

engine::Routine SlimeBoss::Smash() {
    co_await engine::WaitForSeconds(engine::Random::Global().Range(p1SmashDelayRange[0], p1SmashDelayRange[1]));
    BossFrame::Play(kFuseSound);
    PlayState("Pattern2");
}

void SlimeBoss::Pattern2Attack() {
    if (frame.Dead()) return;
    frame.PlayLong(fallSoundNum);
    if (pattern2EffectAnimator != nullptr) {
        pattern2EffectAnimator->gameObject()->SetActive(true);
        pattern2EffectAnimator->Play("11_fx_fireshock");
    }
    frame.Start(SmashHit());
    CharacterObject* character = enemykinds::Character();
    // Grounding is read once, at the clip event, and distance is not checked, so a character in
    // the air at that moment escapes this damage. The box of SmashHit() works apart from it.
    if (character != nullptr && character->isGrounded) {
        character->CharacterDamaged(gameObject(), atk, false, AttackEffectObject::AttackType::BOSSMELEE, false, true);
    }
}

// The hit box is on for 0.2 s, and the effect that Pattern2Attack() showed is hidden 0.2 s after
// that, at 0.4 s.
engine::Routine SlimeBoss::SmashHit() {
    AttackEffectObject* box = atkEffectList.empty() ? nullptr : atkEffectList[0];
    if (box != nullptr) box->gameObject()->SetActive(true);
    co_await engine::WaitForSeconds(kSmashLive);
    if (box != nullptr) box->gameObject()->SetActive(false);
    co_await engine::WaitForSeconds(kSmashLive);
    if (pattern2EffectAnimator != nullptr) pattern2EffectAnimator->gameObject()->SetActive(false);
}

void SlimeBoss::Pattern2End() {
    if (!frame.Dead()) frame.Start(AfterSmash());
}

engine::Routine SlimeBoss::AfterSmash() {
    co_await engine::WaitForSeconds(p1AfterDelay);
    PatternStart();
}

// --- enemy base ---

bool SlimeBoss::PlayerAttacked(float damage, AttackEffectObject::AttackType attackType, int damageType, int hitCount, bool magic,
                               engine::Vector2 knockback, int debuffUid) {
    frame.PlayerAttacked(damage, attackType, damageType, hitCount, magic, knockback, debuffUid);
    return true;
}

bool SlimeBoss::Dead() {
    if (!frame.Dead(kKillAchievement)) return false;
    pattern1Coroutine = {};
    // Its pieces go with it.
    for (SmallSlimeBoss* piece : smallSlimeBosses) {
        // Charges, warnings and dashes run as the pieces' own routines, so they have to be stopped
        // on each piece.
        piece->StopAllCoroutines();
        piece->gameObject()->SetActive(false);
    }
    // Death can come while the slime is split, when the body is hidden.
    if (bodyObj != nullptr) bodyObj->SetActive(true);
    return true;
}

void SlimeBoss::GameEnd() { frame.GameEnd({&fuseSoundNum, &fallSoundNum}, {}); }
