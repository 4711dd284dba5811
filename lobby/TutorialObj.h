#pragma once
#include "engine/Component.h"
#include "lobby/TutorialManager.h"

#include <string>

namespace engine {
class GameObject;
class Templates;
}  // namespace engine

// The base of every tutorial, lobby or stage. The run and the lobby send it triggers; a tutorial
// that takes a trigger over answers true.
class TutorialObj : public engine::Component {
public:
    // The triggers the run sends.
    enum class TutoCheck { START = 0, BUFFSHOP = 3, BUFFSHOPOFF = 4, SKILLEND = 5, GAMECLEAR = 6, DEAD = 7, BOSSAPPEAR = 8, BOSSEND = 9 };

    TutorialManager::TutorialList tutorialName = TutorialManager::TutorialList::stage_1;
    // The skill a tutorial forces, -1 for none.
    int fixedSkillUid = -1;

    // The tutorial a template builds, placed at the parent's origin with scale 1; none (and nothing
    // left behind) when the template builds no tutorial.
    static TutorialObj* Place(engine::Templates& templates, const std::string& prefab, engine::GameObject* parent);

    virtual void Init() {}
    virtual bool CheckTutorial(TutoCheck) { return false; }
    virtual void TutorialOn(int, bool) {}
};
