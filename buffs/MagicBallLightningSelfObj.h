#pragma once
#include "buffs/MagicBallSelfObj.h"

#include "buffs/MagicBallBuffObj.h"
#include "enemies/EnemyCollideSensor.h"
#include "enemies/EnemyObject.h"

// The lightning balls' holder: a landing carries no debuff but starts its buff's chain lightning.
class MagicBallLightningSelfObj : public MagicBallSelfObj {
protected:
    const char* Clip() const override { return "06_fx_magic_ball_lightning"; }
    void Landed(EnemyCollideSensor& sensor) override {
        if (parentObj != nullptr && sensor.enemyObject != nullptr) parentObj->BuffEffect(sensor.enemyObject->gameObject());
    }
};
