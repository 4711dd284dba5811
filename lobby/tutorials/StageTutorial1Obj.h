#pragma once
#include "lobby/TutorialObj.h"

namespace engine {
class Templates;
}

// The first stage's tutorial. Here only what the run's buff shop needs of it: its first shop
// offers the attack, critical and life buffs.
class StageTutorial1Obj : public TutorialObj {
public:
    static constexpr const char* kTemplate = "Tutorial/Stage1";

    bool CheckTutorial(TutoCheck check) override;
    // The buff shop's offers by place, from the tutorial's start on.
    void FixFirstOffers();
};

// The stage tutorials' templates; a name already registered is left as it is.
void RegisterStageTutorials(engine::Templates& templates);
