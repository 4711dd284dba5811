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

public:
    // An entry whose type and fields were checked once, so that it is added again without looking
    // them up: a template built many times reads the same entries each time.
    struct Resolved {
        const std::string* type = nullptr;
        const Type* found = nullptr;
        const nlohmann::json* entry = nullptr;
        const nlohmann::json* enabled = nullptr;  // nullptr: the entry has none
    };
    // False, with nothing logged, when Add would report the entry before running its factory.
    bool Resolve(const nlohmann::json& entry, Resolved& out) const;
    // As Add for the entry resolved; a type is never registered again, so what it found stays.
    Component* Add(GameObject* object, const Resolved& entry, std::string_view where) const;

private:
    Component* Make(GameObject* object, const std::string& type, const Type& found, const nlohmann::json& entry,
                    const nlohmann::json* enabled, std::string_view where) const;
    std::map<std::string, Type, std::less<>> registered;
};

}  // namespace engine
