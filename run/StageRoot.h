#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

#include <vector>

class BackgroungLoop;
class ClearBlockObj;

// The auto-scrolled stage: every map is its child, and it moves left each physics step at the
// speed of what the character does, so the character keeps its place on screen.
class StageRoot : public engine::Component {
public:
    enum class MOVETYPE {
        STOP = 0,
        RUN = 1,
        ATTACK = 2,
        ATTACK1 = 3,
        ATTACK2 = 4,
        ATTACK3 = 5,
        UPPERATTACK = 6,
        DOWNATTACK = 7,
        DOWNATTACK2 = 8,
        JUMPFRONTATTACK = 9,
        GUARD = 10,
        ATTACKCHARGE = 11,
        BACKSTEP = 12
    };

    std::vector<BackgroungLoop*> backgroungLoops;
    ClearBlockObj* bottomClearBlock = nullptr;
    engine::Vector3 mapStartPosition;
    int clearMap = 0;
    bool moveOn = false;
    bool isBlocked = false;
    bool stopBoss = false;
    float moveSpeedBuff = 0;
    float mapSpeedDebuff = 0;
    MOVETYPE moveType = MOVETYPE::STOP;
    // Speeds in world units per second; the base speed comes from the account manager.
    float moveSpeed;
    float moveSpeed_save;
    float attackMoveSpeed;
    float attack1MoveSpeed;
    float attack2MoveSpeed;
    float attack3MoveSpeed;
    float upperAttackMoveSpeed;
    float jumpFrontAttackMoveSpeed;
    float downAttackMoveSpeed = 0;
    float downAttack2MoveSpeed = 16;
    float guardMoveSpeed = 6;
    float attackChargeMoveSpeed = 3;
    // Negative: the stage moves right.
    float backstepMoveSpeed = -4;
    bool knockBackOn = false;
    float knockBackStartTime = 0;
    float knockBackDuration = 0.2f;
    float knockBackSpeed = 3;
    float mapWidth = 0;
    bool mapEnd = false;
    float stopX = 0;
    float startTime = 0;
    float basicMoveSpeed;
    float dashSpeed = 24;
    float dashDuration = 1;
    bool dashAttackOn = false;
    float dashAttackSpeed = 24;
    float dashAttackDuration = 0.4f;
    float dashAttackStartTime = 0;
    // Infinite mode ignores cleared maps.
    bool infiniteModeOn = false;

    StageRoot();

    void Awake() override;
    void FixedUpdate() override;

    void MoveStart();
    void MoveStop();
    void SetMoveMode(MOVETYPE type);
    void KnockBack();
    void RushStart();
    void RushEnd();
    void DashStart();
    void DashEnd();
    void InfiniteWindFieldStart(float speed);
    void InfiniteWindFieldEnd();
    void BulletTimeStart();
    void BulletTimeEnd();
    void ResetMoveSpeed() { moveSpeed = moveSpeed_save; }
    void AddMoveSpeedBuff(float addSpeed) { moveSpeedBuff += addSpeed; }
    void AddMapSpeedDebuff(float addSpeed) { mapSpeedDebuff += addSpeed; }
    void SetBGAccelSpeed(float accelSpeed);
    float GetNowMoveSpeed() const;
    void Init();
    void DashAttackStart();
    void SetDashAttackDuration(float duration) { dashAttackDuration = duration; }
    void SetStopPosition() { stopX = 19.2f - mapWidth; }

    float GetBasicMoveSpeed() const { return basicMoveSpeed; }
    void SetBasicMoveSpeed(float v) { basicMoveSpeed = v; }
    float GetMoveSpeed() const { return moveSpeed; }
    void SetMoveSpeed(float v) { moveSpeed = v; }
    void SetMoveSpeed_save(float v) { moveSpeed_save = v; }
    MOVETYPE GetMoveType() const { return moveType; }
    void SetStopBoss(bool v) { stopBoss = v; }
    void SetAttackMoveSpeed(float v) { attackMoveSpeed = v; }
    void SetAttack1MoveSpeed(float v) { attack1MoveSpeed = v; }
    void SetAttack2MoveSpeed(float v) { attack2MoveSpeed = v; }
    void SetAttack3MoveSpeed(float v) { attack3MoveSpeed = v; }
    void SetUpperAttackMoveSpeed(float v) { upperAttackMoveSpeed = v; }
    void SetDownAttack1MoveSpeed(float v) { downAttackMoveSpeed = v; }
    void SetDownAttack2MoveSpeed(float v) { downAttack2MoveSpeed = v; }
    void SetJumpFrontAttackMoveSpeed(float v) { jumpFrontAttackMoveSpeed = v; }
    void SetGuardMoveSpeed(float v) { guardMoveSpeed = v; }
    void SetBackstepMoveSpeed(float v) { backstepMoveSpeed = v; }

private:
    // Whether the screen stands, for what the character aims by it.
    void TellCharacter();
    // The background loops' factor for a speed: 1.3 times it over the run speed (at least 1).
    void SetBGAccelFromSpeed(float speed);
};
