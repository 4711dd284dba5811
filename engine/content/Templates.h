#pragma once
#include "engine/Object.h"
#include "engine/content/ComponentTypes.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class Content;
class GameObject;

// Named object templates: factories written in code and object trees from content data, so code
// creates "the enemy template 12" or "UI panel kind 5" under a parent by name. A data template's
// whole tree is built before any of it wakes, so Awake finds every sibling, child and component.
class Templates {
public:
    // Builds an object under parent (nullptr: a root of the active scene) and answers it.
    using Factory = std::function<GameObject*(GameObject* parent)>;
    // Runs on a data template's tree after it is built and before it wakes.
    using Prepare = std::function<void(GameObject* root)>;

    explicit Templates(const Content& content);
    ~Templates();

    ComponentTypes& componentTypes() { return types; }
    const ComponentTypes& componentTypes() const { return types; }

    // A code factory; it takes precedence over a data template of the same name and may start from
    // it through InstantiateData. A name is registered once; a second registration is reported.
    void Register(std::string name, Factory factory);
    bool Contains(std::string_view name) const;

    // The object the template builds under parent, or nullptr (logged) for an unknown name, a
    // destroyed parent or a failing factory.
    GameObject* Instantiate(std::string_view name, GameObject* parent = nullptr);
    // The data template's tree alone, whatever factory shares its name; prepare can add components
    // before the tree wakes. Unknown component types and bad fields are logged and left out.
    GameObject* InstantiateData(std::string_view name, GameObject* parent = nullptr, const Prepare& prepare = {});

private:
    struct Built {
        Handle<GameObject> object;
        const nlohmann::json* node;
        std::string where;  // names the template and the object's path in reports
    };
    GameObject* BuildObject(const nlohmann::json& node, GameObject* parent, const std::string& where,
                            const std::string& parentPath, std::string name, bool* rootActive,
                            std::vector<Built>& built) const;

    // A data template's tree read once, for a tree whose data holds nothing to report: each object
    // in the order it is made, with its fields' values and its components' entries resolved.
    struct Plan;
    const Plan* PlanOf(const nlohmann::json& node, std::string_view name);
    bool PlanObject(const nlohmann::json& node, size_t parent, const std::string& where, const std::string& parentPath,
                    std::string name, Plan& plan) const;
    GameObject* BuildPlanned(const Plan& plan, GameObject* parent, const Prepare& prepare);

    // What a name was found to be, kept for the names asked for again and again (a pool's
    // Contains before each Instantiate, each build of a template): valid while the content store
    // has taken no further document; a registration forgets its name.
    struct Known {
        const Factory* factory = nullptr;
        const nlohmann::json* node = nullptr;
        int documents = -1;  // how many the store had taken when it was looked up
    };
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };
    const Known& Look(std::string_view name) const;

    const Content& content;
    ComponentTypes types;
    mutable std::unordered_map<std::string, Known, NameHash, std::equal_to<>> known;
    // By the node the content store answered (its nodes stay where they are while it lives);
    // nullptr for a tree built from its data each time, so that its reports come each time.
    std::unordered_map<const nlohmann::json*, std::unique_ptr<Plan>> plans;
    std::map<std::string, Factory, std::less<>> factories;
    std::vector<std::string> building;  // code factories running now, to stop a template making itself
};

}  // namespace engine
