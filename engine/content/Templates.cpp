#include "engine/content/Templates.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/content/Content.h"
#include "engine/content/ContentValues.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <exception>
#include <optional>

namespace engine {
namespace {

constexpr std::array<std::string_view, 9> kNodeFields = {"name",     "tag",        "layer",    "active",  "position",
                                                         "rotation", "scale",      "components", "children"};

consteval size_t FieldIndex(std::string_view key) {
    return static_cast<size_t>(std::find(kNodeFields.begin(), kNodeFields.end(), key) - kNodeFields.begin());
}

// A bad field (value: nullptr when there is none) keeps the default and is reported; the rest of
// the object is still built.
template <typename Read>
void ReadFieldAt(const nlohmann::json* value, std::string_view key, const std::string& where, Read read) {
    if (value == nullptr) return;
    try {
        read(*value);
    } catch (const std::exception& e) {
        Log::Error("{}: field \"{}\" ignored: {}", where, key, e.what());
    }
}

// The list a field holds, or nullptr when there is none or it is reported as not a list.
const nlohmann::json::array_t* ListFieldAt(const nlohmann::json* value, std::string_view key, const std::string& where) {
    if (value == nullptr) return nullptr;
    if (!value->is_array()) {
        Log::Error("{}: field \"{}\" ignored: not a list: {}", where, key, value->dump());
        return nullptr;
    }
    return &value->get_ref<const nlohmann::json::array_t&>();
}

const nlohmann::json::array_t* ListField(const nlohmann::json& node, std::string_view key, const std::string& where) {
    const auto it = node.find(key);
    return ListFieldAt(it == node.end() ? nullptr : &*it, key, where);
}

// The last part of "Enemy/Slime", so that the object's name never breaks a path lookup.
std::string DefaultName(std::string_view templateName) {
    const size_t slash = templateName.rfind('/');
    return std::string(slash == std::string_view::npos ? templateName : templateName.substr(slash + 1));
}

// The object's path below the template, and its report label "where: path", each put together in
// room taken once.
void PathAndLabel(const std::string& where, const std::string& parentPath, const std::string& name, std::string& path,
                  std::string& label) {
    if (parentPath.empty()) {
        path = name;
    } else {
        path.reserve(parentPath.size() + 1 + name.size());
        path.append(parentPath).append(1, '/').append(name);
    }
    label.reserve(where.size() + 2 + path.size());
    label.append(where).append(": ", 2).append(path);
}

}  // namespace

struct Templates::Plan {
    struct Object {
        std::string name;
        size_t parent = 0;  // its place in the plan; the root's is its own
        bool active = true;
        std::optional<std::string> tag;
        std::optional<int> layer;
        std::optional<Vector3> position;
        std::optional<float> rotation;
        std::optional<Vector3> scale;
        std::string where;
        std::vector<ComponentTypes::Resolved> components;
    };
    std::string name;  // the template's
    std::string where;
    std::vector<Object> objects;
};

Templates::Templates(const Content& content_) : content(content_) {}
Templates::~Templates() = default;

void Templates::Register(std::string name, Factory factory) {
    if (factories.contains(name)) {
        Log::Error("template \"{}\" is registered twice; the first registration is kept", name);
        return;
    }
    known.erase(name);
    factories.emplace(std::move(name), std::move(factory));
}

const Templates::Known& Templates::Look(std::string_view name) const {
    auto it = known.find(name);
    if (it == known.end()) it = known.emplace(std::string(name), Known{}).first;
    Known& k = it->second;
    if (k.documents != content.documents()) {
        const auto factory = factories.find(name);
        k.factory = factory == factories.end() ? nullptr : &factory->second;
        k.node = content.Find(Content::kTemplates, name);
        k.documents = content.documents();
    }
    return k;
}

bool Templates::Contains(std::string_view name) const {
    const Known& k = Look(name);
    return k.factory != nullptr || k.node != nullptr;
}

GameObject* Templates::Instantiate(std::string_view name, GameObject* parent) {
    if (parent && parent->IsDestroyed()) {
        Log::Error("template \"{}\": the parent is destroyed", name);
        return nullptr;
    }
    // Copied: a factory may register others, which forgets what was known of their names.
    const Known found = Look(name);
    if (found.factory == nullptr) {
        if (found.node) return InstantiateData(name, parent);
        Log::Error("unknown template \"{}\"", name);
        return nullptr;
    }
    const Factory& factory = *found.factory;
    if (std::find(building.begin(), building.end(), name) != building.end()) {
        Log::Error("template \"{}\" instantiates itself", name);
        return nullptr;
    }
    building.emplace_back(name);
    GameObject* made = nullptr;
    // The template is named only in a report.
    Application::Guard([&] { return fmt::format("template \"{}\"", name); }, [&] { made = factory(parent); });
    building.pop_back();
    return made;
}

GameObject* Templates::InstantiateData(std::string_view name, GameObject* parent, const Prepare& prepare) {
    const nlohmann::json* node = Look(name).node;
    if (!node) {
        Log::Error("unknown data template \"{}\"", name);
        return nullptr;
    }
    if (parent && parent->IsDestroyed()) {
        Log::Error("template \"{}\": the parent is destroyed", name);
        return nullptr;
    }
    if (const Plan* plan = PlanOf(*node, name)) return BuildPlanned(*plan, parent, prepare);
    std::string where;
    where.reserve(name.size() + 11);
    where.append("template \"", 10).append(name).append(1, '"');
    // Objects first, so that a component's data may name any object of the tree; then the
    // components, parents first; the root wakes last, with the whole tree in place.
    bool active = true;
    std::vector<Built> built;
    const Handle<GameObject> root = BuildObject(*node, parent, where, {}, DefaultName(name), &active, built);
    for (const Built& b : built) {
        if (!b.object) continue;
        if (const auto* list = ListField(*b.node, "components", b.where)) {
            for (const auto& entry : *list) {
                if (b.object) types.Add(b.object.Get(), entry, b.where);
            }
        }
    }
    if (prepare && root) Application::Guard(where.c_str(), [&] { prepare(root.Get()); });
    if (!root) return nullptr;
    root->SetActive(active);
    return root.Get();
}

GameObject* Templates::BuildObject(const nlohmann::json& node, GameObject* parent, const std::string& where,
                                   const std::string& parentPath, std::string name, bool* rootActive,
                                   std::vector<Built>& built) const {
    // One pass over the node's fields finds the known ones and the unknown, rather than a look-up
    // for each known one besides.
    std::array<const nlohmann::json*, kNodeFields.size()> field{};
    std::vector<std::string> unknown;
    for (const auto& item : node.items()) {
        const auto known = std::find(kNodeFields.begin(), kNodeFields.end(), item.key());
        if (known == kNodeFields.end()) {
            unknown.push_back(item.key());
        } else {
            field[static_cast<size_t>(known - kNodeFields.begin())] = &item.value();
        }
    }
    ReadFieldAt(field[FieldIndex("name")], "name", where, [&](const nlohmann::json& v) { name = v.get<std::string>(); });
    std::string path, here;
    PathAndLabel(where, parentPath, name, path, here);
    for (const std::string& key : unknown) Log::Warning("{}: unknown field \"{}\" ignored", here, key);
    bool active = true;
    ReadFieldAt(field[FieldIndex("active")], "active", here, [&](const nlohmann::json& v) { active = v.get<bool>(); });
    // The root stays asleep until the whole tree is built; its caller wakes it.
    if (rootActive) *rootActive = active;
    GameObject* object = GameObject::Create(name, parent, rootActive ? false : active);
    ReadFieldAt(field[FieldIndex("tag")], "tag", here, [&](const nlohmann::json& v) { object->tag = v.get<std::string>(); });
    ReadFieldAt(field[FieldIndex("layer")], "layer", here, [&](const nlohmann::json& v) { object->layer = ReadInt(v); });
    Transform& t = object->transform();
    ReadFieldAt(field[FieldIndex("position")], "position", here, [&](const nlohmann::json& v) { t.SetLocalPosition(ReadVector3(v)); });
    ReadFieldAt(field[FieldIndex("rotation")], "rotation", here, [&](const nlohmann::json& v) { t.SetLocalRotation(v.get<float>()); });
    ReadFieldAt(field[FieldIndex("scale")], "scale", here, [&](const nlohmann::json& v) { t.SetLocalScale(ReadVector3(v, 1)); });
    // The label moves into the record; the record is read by its place, as the children's records
    // may move the list.
    const size_t mine = built.size();
    built.push_back({object, &node, std::move(here)});
    if (const auto* children = ListFieldAt(field[FieldIndex("children")], "children", built[mine].where)) {
        for (const auto& child : *children) {
            if (!child.is_object()) {
                Log::Error("{}: a child must be an object: {}", built[mine].where, child.dump());
                continue;
            }
            BuildObject(child, object, where, path, "GameObject", nullptr, built);
        }
    }
    return object;
}

const Templates::Plan* Templates::PlanOf(const nlohmann::json& node, std::string_view name) {
    auto [it, made] = plans.try_emplace(&node);
    if (!made) return it->second && it->second->name == name ? it->second.get() : nullptr;
    auto plan = std::make_unique<Plan>();
    plan->name = name;
    plan->where.reserve(name.size() + 11);
    plan->where.append("template \"", 10).append(name).append(1, '"');
    if (PlanObject(node, 0, plan->where, {}, DefaultName(name), *plan)) it->second = std::move(plan);
    return it->second.get();
}

// As BuildObject reads the node, reading each value once; false, with nothing logged, for a node
// BuildObject or the components' pass would report something of.
bool Templates::PlanObject(const nlohmann::json& node, size_t parent, const std::string& where, const std::string& parentPath,
                           std::string name, Plan& plan) const {
    std::array<const nlohmann::json*, kNodeFields.size()> field{};
    for (const auto& item : node.items()) {
        const auto known = std::find(kNodeFields.begin(), kNodeFields.end(), item.key());
        if (known == kNodeFields.end()) return false;
        field[static_cast<size_t>(known - kNodeFields.begin())] = &item.value();
    }
    Plan::Object o;
    o.parent = parent;
    try {
        if (const auto* v = field[FieldIndex("name")]) name = v->get<std::string>();
        if (const auto* v = field[FieldIndex("active")]) o.active = v->get<bool>();
        if (const auto* v = field[FieldIndex("tag")]) o.tag = v->get<std::string>();
        if (const auto* v = field[FieldIndex("layer")]) o.layer = ReadInt(*v);
        if (const auto* v = field[FieldIndex("position")]) o.position = ReadVector3(*v);
        if (const auto* v = field[FieldIndex("rotation")]) o.rotation = v->get<float>();
        if (const auto* v = field[FieldIndex("scale")]) o.scale = ReadVector3(*v, 1);
    } catch (const std::exception&) {
        return false;
    }
    std::string path;
    PathAndLabel(where, parentPath, name, path, o.where);
    o.name = std::move(name);
    if (const auto* list = field[FieldIndex("components")]) {
        if (!list->is_array()) return false;
        for (const auto& entry : *list) {
            ComponentTypes::Resolved resolved;
            if (!types.Resolve(entry, resolved)) return false;
            o.components.push_back(resolved);
        }
    }
    const size_t mine = plan.objects.size();
    plan.objects.push_back(std::move(o));
    if (const auto* children = field[FieldIndex("children")]) {
        if (!children->is_array()) return false;
        for (const auto& child : *children) {
            if (!child.is_object() || !PlanObject(child, mine, where, path, "GameObject", plan)) return false;
        }
    }
    return true;
}

// As InstantiateData builds from the data: every object made and placed in the same order, then
// the components, parents first, then the root wakes.
GameObject* Templates::BuildPlanned(const Plan& plan, GameObject* parent, const Prepare& prepare) {
    const size_t count = plan.objects.size();
    std::vector<GameObject*> made(count);
    std::vector<Handle<GameObject>> held(count);
    for (size_t i = 0; i < count; ++i) {
        const Plan::Object& o = plan.objects[i];
        // The root stays asleep until the whole tree is built.
        GameObject* object = GameObject::Create(o.name, i == 0 ? parent : made[o.parent], i == 0 ? false : o.active);
        if (o.tag) object->tag = *o.tag;
        if (o.layer) object->layer = *o.layer;
        Transform& t = object->transform();
        if (o.position) t.SetLocalPosition(*o.position);
        if (o.rotation) t.SetLocalRotation(*o.rotation);
        if (o.scale) t.SetLocalScale(*o.scale);
        made[i] = object;
        held[i] = object;
    }
    for (size_t i = 0; i < count; ++i) {
        if (!held[i]) continue;
        for (const ComponentTypes::Resolved& entry : plan.objects[i].components) {
            if (held[i]) types.Add(held[i].Get(), entry, plan.objects[i].where);
        }
    }
    const Handle<GameObject> root = held[0];
    if (prepare && root) Application::Guard(plan.where.c_str(), [&] { prepare(root.Get()); });
    if (!root) return nullptr;
    root->SetActive(plan.objects[0].active);
    return root.Get();
}

}  // namespace engine
