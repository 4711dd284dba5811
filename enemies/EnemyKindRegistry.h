#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

class EnemyObject;

namespace engine {
class GameObject;
}

// The enemy and boss kinds a map or a boss map can create, by kind name: the name of the template
// registry's enemy (or boss) template of an enemy row's index. The enemy and boss code registers a
// factory per kind; a kind with no factory falls back to a template of that name in the content.
class EnemyKindRegistry {
public:
    // Builds the kind's object under parent and answers it; its EnemyObject is on the object.
    using Factory = std::function<engine::GameObject*(engine::GameObject* parent)>;

    // Filled with every kind the enemy and boss code knows.
    EnemyKindRegistry();

    // The kind of an enemy row's index: the scene's enemy template list, else "Enemy/<index>".
    static std::string EnemyKind(int index);
    // The kind of a boss row's index: the scene's boss template list, else "Boss/<index>".
    static std::string BossKind(int index);

    // A later registration of a kind replaces the earlier.
    void Register(std::string kind, Factory factory);
    bool Contains(std::string_view kind) const;
    // A new enemy of the kind under parent, or nullptr when nobody builds the kind or what it
    // builds is no enemy; each such kind is reported once.
    EnemyObject* Create(const std::string& kind, engine::GameObject* parent);

private:
    std::map<std::string, Factory, std::less<>> factories;
    std::set<std::string, std::less<>> reported;
};
