#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

class GameResultPiggyBankEffect;

namespace engine {
class TweenPosition;
}

// One jewel flying into the piggy bank on the result screen.
class PiggyBankEffectJewelObj : public engine::Component {
public:
    GameResultPiggyBankEffect* gameResultPiggyBankEffect = nullptr;
    engine::TweenPosition* tweenPosition = nullptr;

    // Flies from where it stands to the local place.
    void TweenStart(engine::Vector3 to);
    // The flight's end: the bank counts the jewel and the jewel hides.
    void TweenEnd();

    // A jewel with its flight, for a screen that gives no jewel template.
    static PiggyBankEffectJewelObj* Create(engine::GameObject* parent);
};
