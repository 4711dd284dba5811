#pragma once
#include "tests/engine/EngineFixture.h"

#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/ContentValues.h"
#include "engine/content/Templates.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace contenttest {

// Test-only component types standing for what engine modules and games register.
class Health : public engine::Component {
public:
    int hp = 0;
};

// Notes in Awake what the rest of its tree looked like at that moment.
class Probe : public engine::Component {
public:
    void Awake() override {
        ++awakes;
        healthAtAwake = GetComponent<Health>() ? GetComponent<Health>()->hp : -1;
        const engine::Transform* hitBox = transform().Find("HitBox");
        const Health* childHealth = hitBox ? hitBox->gameObject()->GetComponent<Health>() : nullptr;
        childHealthAtAwake = childHealth ? childHealth->hp : -1;
    }
    int awakes = 0;
    int healthAtAwake = -2;
    int childHealthAtAwake = -2;
};

// Holds a reference to another object of its tree, named in its data.
class Link : public engine::Component {
public:
    engine::GameObject* target = nullptr;
};

inline void RegisterTestTypes(engine::ComponentTypes& types) {
    types.Register<Health>(
        "Health", [](Health& h, const nlohmann::json& data) { h.hp = engine::ReadInt(data.at("hp")); }, {"hp"});
    types.Register<Probe>("Probe");
    types.Register<Link>("Link", [](Link& l, const nlohmann::json& data) {
        l.target = engine::ReadObjectPath(*l.gameObject(), data.at("target"));
    });
}

// A content store and template registry of the test's own, beside the engine fixture's application.
class ContentTest : public enginetest::EngineTest {
protected:
    ContentTest() { RegisterTestTypes(templates.componentTypes()); }

    void Load(const char* text) { ASSERT_TRUE(content.LoadDocument("test", text)); }

    bool Logged(engine::LogType type, std::string_view part) const {
        for (const auto& l : logs) {
            if (l.type == type && l.text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    engine::Content content;
    engine::Templates templates{content};
};

// A resource tree in a temporary folder of this process, made current for the test's length.
class TempResourceTree {
public:
    TempResourceTree()
        : root(std::filesystem::temp_directory_path() /
               ("runslash-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++))),
          saved(engine::Resources::Root()) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        engine::Resources::SetRoot(root);
    }
    ~TempResourceTree() {
        engine::Resources::SetRoot(saved);
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    void Write(const std::string& path, const std::string& text) const {
        std::filesystem::create_directories((root / path).parent_path());
        std::ofstream(root / path, std::ios::binary) << text;
    }

    const std::filesystem::path root;

private:
    const std::filesystem::path saved;
    static inline int counter = 0;
};

}  // namespace contenttest
