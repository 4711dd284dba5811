/*
 * Supplies enemy projectiles and the numbers for their flight. Take moves a shot from the owner's
 * idle list, or a newly built one, to its used list and places it at the muzzle; Direction and
 * Speed give the heading and pace to send it off with.
 */
#include "enemies/EnemyShots.h"

#include "enemies/EnemyLongAtk.h"
#include "enemies/EnemyObject.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace enemyshots {

engine::GameObject* Take(EnemyObject& owner, const std::string& dataTemplate, Kind kind, engine::Vector3 muzzle) {
    engine::Transform* parentTransform = owner.transform().parent();
    engine::GameObject* parent = parentTransform != nullptr ? parentTransform->gameObject() : nullptr;
    engine::GameObject* shot = nullptr;
    // A pooled shot comes back whatever template and kind are asked for, so one owner's pool
    // should hold one sort of shot.
    if (!owner.unusedBulletList.empty()) {
        shot = owner.unusedBulletList.front();
        owner.unusedBulletList.erase(owner.unusedBulletList.begin());
        if (parentTransform != nullptr) shot->transform().SetParent(parentTransform, false);
    } else if (engine::Application* app = engine::Application::Current()) {
        shot = app->templates().InstantiateData(dataTemplate, parent, [kind](engine::GameObject* root) {
            if (kind == Kind::BULLET) {
                if (root->GetComponent<EnemyLongAtk>() == nullptr) root->AddComponent<EnemyLongAtk>();
            } else if (root->GetComponent<EnemyThrowAtk>() == nullptr) {
                root->AddComponent<EnemyThrowAtk>();
            }
        });
    }
    if (shot == nullptr) return nullptr;
    // Adding local positions works because the shot shares the enemy's parent. Placing comes
    // before switching on, so a reused shot does not appear where it was spent.
    shot->transform().SetLocalPosition(owner.transform().localPosition() + muzzle);
    shot->transform().SetLocalScale({1, 1, 1});
    shot->SetActive(true);
    if (std::find(owner.usedBulletList.begin(), owner.usedBulletList.end(), shot) == owner.usedBulletList.end())
        owner.usedBulletList.push_back(shot);
    return shot;
}

engine::Vector3 Direction(float degrees) {
    // 0 degrees gives (-1, 0, 0), straight left; 90 gives (0, 1, 0), straight up; negative angles
    // point down.
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    return {-std::cos(a), std::sin(a), 0};
}

float Speed(const EnemyObject& owner) {
    // The buff is a percentage on top: speed 4 with a buff of 50 gives 6.
    return owner.atkSpeed + owner.atkSpeed * static_cast<float>(owner.buffBulletSpeedPercent) / 100.0f;
}

}  // namespace enemyshots
