#include "enemies/EnemyKinds.h"

#include "enemies/ChaseEnemyObj.h"
#include "enemies/EnemyKindRegistry.h"
#include "enemies/EnemyParts.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"

namespace {

// A kind under the name of its template index, built from its data template with the kind's
// component and its parts linked before the tree wakes.
template <typename Kind>
void AddKind(EnemyKindRegistry& registry, int index, const char* dataTemplate) {
    registry.Register(EnemyKindRegistry::EnemyKind(index), [dataTemplate](engine::GameObject* parent) -> engine::GameObject* {
        engine::Application* app = engine::Application::Current();
        if (app == nullptr) return nullptr;
        return app->templates().InstantiateData(dataTemplate, parent, [](engine::GameObject* root) {
            enemyparts::Wire(*root->AddComponent<Kind>(), root);
        });
    });
}

}  // namespace

void RegisterEnemyKinds(EnemyKindRegistry& registry) {
    // The kinds register here with their templates; until then maps skip their enemies.
    (void)registry;
}
