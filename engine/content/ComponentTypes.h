#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Component types by the name content data gives them. Engine modules register their components
// here (see RegisterBuiltinComponents); games may add their own.
class ComponentTypes {
public:
    // Adds the component to the object and sets it up from its entry in a template, which holds the
    // component's fields beside "type" and "enabled". It may throw on bad data.
    using Factory = std::function<Component*(GameObject* object, const nlohmann::json& data)>;

    // A type is registered once; a second registration of the name is reported and ignored. When
    // fields are listed, an entry's other fields are reported as unknown (misspelt, most often).
    void Register(std::string type, Factory factory, std::vector<std::string> fields = {});
    template <typename T>
    void Register(std::string type, std::function<void(T&, const nlohmann::json&)> configure = {},
                  std::vector<std::string> fields = {}) {
        Register(
            std::move(type),
            [configure = std::move(configure)](GameObject* object, const nlohmann::json& data) {
                T* c = object->AddComponent<T>();
                if (configure) configure(*c, data);
                return c;
            },
            std::move(fields));
    }
    bool Contains(std::string_view type) const;

    // Adds the component an entry describes, or logs why not (where names the object for the
    // message) and answers nullptr with nothing added: an unknown type, bad data, a failing factory.
    Component* Add(GameObject* object, const nlohmann::json& entry, std::string_view where) const;

private:
    struct Type {
        Factory factory;
        std::vector<std::string> fields;
    };
    std::map<std::string, Type, std::less<>> registered;
};

}  // namespace engine
