// A template document of the content pack, read by the content store and built by the template
// registry with the engine's and the client's component types, as the game builds its objects.
// A bad document is reported and skipped whole; every template of one that loads builds, runs a
// few frames and is destroyed without failing.
#include "client/ClientComponentTypes.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/BuiltinComponents.h"
#include "engine/content/Content.h"
#include "engine/content/Templates.h"
#include "fuzz/FuzzSupport.h"

namespace {

engine::Application* app = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpProcess();
    app = new engine::Application();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Logs::Clear();
    engine::Content content;
    const bool loaded = content.LoadDocument("fuzz", fuzz::Text(data, size));
    const auto names = content.Names(engine::Content::kTemplates);
    if (!loaded) {
        FUZZ_CHECK(names.empty(), "a skipped document left {} templates", names.size());
        FUZZ_CHECK(fuzz::Logs::Count(engine::LogType::ERROR) > 0, "a skipped document was not reported");
        return 0;
    }
    engine::Templates templates(content);
    engine::RegisterBuiltinComponents(templates.componentTypes());
    RegisterClientComponentTypes(templates.componentTypes());
    std::vector<engine::GameObject*> built;
    for (const auto& name : names) {
        auto* object = templates.InstantiateData(name);
        FUZZ_CHECK(object != nullptr, "template '{}' of a document that loaded built nothing", name);
        built.push_back(object);
    }
    app->RunFrames(3);
    for (auto* object : built) engine::GameObject::Destroy(object);
    app->RunFrames(1);
    return 0;
}
