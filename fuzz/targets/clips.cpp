// A clip document of the content pack (clips, controllers, particle timings), read by the
// animation library. A document with any fault is skipped whole and reported; one that loads has
// every entry, and an animator plays every state of every controller it holds, parameters, clip
// events and next states included, without failing or hanging.
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "fuzz/FuzzSupport.h"

#include <nlohmann/json.hpp>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::SetUpProcess();
    new engine::Application();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Logs::Clear();
    const std::string_view text = fuzz::Text(data, size);
    engine::AnimationLibrary library;
    const bool loaded = library.LoadDocument("fuzz", text);

    const auto doc = nlohmann::json::parse(text, nullptr, false);
    auto names = [&](const char* kind) {
        std::vector<std::string> out;
        if (doc.is_object() && doc.contains(kind) && doc[kind].is_object()) {
            for (const auto& entry : doc[kind].items()) out.push_back(entry.key());
        }
        return out;
    };
    if (!loaded) {
        FUZZ_CHECK(fuzz::Logs::Count(engine::LogType::ERROR) + fuzz::Logs::Count(engine::LogType::WARNING) > 0,
                   "a skipped document was not reported");
        for (const auto& name : names("clips")) FUZZ_CHECK(!library.FindClip(name), "clip '{}' of a skipped document", name);
        for (const auto& name : names("controllers"))
            FUZZ_CHECK(!library.FindController(name), "controller '{}' of a skipped document", name);
        for (const auto& name : names("particles"))
            FUZZ_CHECK(!library.FindParticles(name), "particles '{}' of a skipped document", name);
        return 0;
    }
    for (const auto& name : names("clips")) FUZZ_CHECK(library.FindClip(name), "clip '{}' did not load", name);
    for (const auto& name : names("particles")) FUZZ_CHECK(library.FindParticles(name), "particles '{}' did not load", name);

    auto* object = engine::GameObject::Create("Animated");
    auto* animator = object->AddComponent<engine::Animator>();
    for (const auto& name : names("controllers")) {
        const auto* controller = library.FindController(name);
        FUZZ_CHECK(controller, "controller '{}' did not load", name);
        animator->SetController(controller);
        for (const auto& parameter : controller->parameters) {
            animator->SetFloat(parameter.name, 2.5f);
            animator->SetTrigger(parameter.name);
        }
        for (const auto& state : controller->states) {
            animator->Play(state.name, 0, 0.0f);
            for (int frame = 0; frame < 8; ++frame) animator->Advance(0.25f, 0.25f);
            animator->Play(state.name, -1, 0.5f);
            animator->Advance(1e6f, 1e6f);
        }
    }
    engine::GameObject::DestroyImmediate(object);
    return 0;
}
