#include "lobby/tutorials/StageTutorial1Obj.h"

#include "engine/GameObject.h"
#include "engine/content/Templates.h"
#include "run/GameUI.h"

namespace {
// Attack, critical and life.
constexpr int kFirstOffers[] = {4, 6, 7};
}  // namespace

bool StageTutorial1Obj::CheckTutorial(TutoCheck check) {
    if (check != TutoCheck::START) return false;
    FixFirstOffers();
    return true;
}

void StageTutorial1Obj::FixFirstOffers() {
    if (GameUI::instance == nullptr) return;
    GameUI::instance->fixedBuffUid.assign(std::begin(kFirstOffers), std::end(kFirstOffers));
}

void RegisterStageTutorials(engine::Templates& templates) {
    if (templates.Contains(StageTutorial1Obj::kTemplate)) return;
    templates.Register(StageTutorial1Obj::kTemplate, [](engine::GameObject* parent) {
        engine::GameObject* object = engine::GameObject::Create("StageTutorial1", parent);
        object->AddComponent<StageTutorial1Obj>();
        return object;
    });
}
