/*
 * Registers a factory for each of five enemy drops under its registry name. When a factory runs,
 * it instantiates the matching data template, and a setup callback then adds an EnemyItemObj to
 * the new root and links it to the body, picture, effect animator and circle found there. The
 * table decides which data and which type belong to a name, so a new kind of drop needs a row in
 * it.
 */
#include "run/EnemyItemTemplates.h"

#include "engine/FindChild.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/content/Templates.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "run/EnemyItemObj.h"
#include "run/RunLayers.h"

namespace {

using Type = EnemyItemObj::EnemyItemType;

struct Kind {
    const char* registryName;
    const char* dataName;
    Type type;
};

}  // namespace

void RegisterEnemyItemTemplates(engine::Templates& templates) {
    static constexpr Kind kinds[] = {{"Enemy/PotionItem", "Drop/Potion", Type::HP},
                                     {"Enemy/GoldItem", "Drop/Gold", Type::GOLD},
                                     {"Enemy/ScrollItem", "Drop/Scroll", Type::SCROLL},
                                     {"Enemy/ExpItem", "Drop/Exp", Type::EXP},
                                     {"Enemy/WindFieldItem", "Drop/WindField", Type::WINDFIELD}};
    for (const Kind& kind : kinds) {
        if (templates.Contains(kind.registryName)) continue;
        // The lambda keeps its own copy of the row but only a reference to the registry, so the
        // registry must outlive every call of the factory.
        templates.Register(kind.registryName, [&templates, kind](engine::GameObject* parent) {
            return templates.InstantiateData(kind.dataName, parent, [kind](engine::GameObject* root) {
                runlayers::MeetOnly(EnemyItemObj::kDropLayer, {runlayers::kCharacter});
                auto* drop = root->AddComponent<EnemyItemObj>();
                drop->enemyItemType = kind.type;
                drop->rigidbody2D = root->GetComponent<engine::Rigidbody2D>();
                drop->iconSprite = engine::FindChildComponent<engine::SpriteRenderer>(root, "Icon");
                drop->effectAnimator = engine::FindChildComponent<engine::Animator>(root, "Effect");
                drop->pickupCircle = root->GetComponent<engine::CircleCollider2D>();
                // The circle is looked up on the root and may be absent, hence the check before it
                // is switched off.
                if (drop->pickupCircle != nullptr) drop->pickupCircle->SetEnabled(false);
            });
        });
    }
}
