#pragma once
#include "client/PopupObj.h"
#include "client/ScreenPopupObj.h"
#include "engine/Application.h"
#include "engine/content/Content.h"
#include "engine/Resources.h"
#include "engine/ui/UILabel.h"

#include <filesystem>
#include <string>

namespace onlinetest {

// The sample pack's resource tree and content under a test's engine, so that the game's scene
// builders find their templates; the earlier resource root comes back at the end.
class SampleContent {
public:
    explicit SampleContent(engine::Application& app) : previous(engine::Resources::Root()) {
        engine::Resources::SetRoot(RUNSLASH_RESOURCE_TREE);
        app.content().LoadFolder("Content");
    }
    ~SampleContent() { engine::Resources::SetRoot(previous); }
    SampleContent(const SampleContent&) = delete;
    SampleContent& operator=(const SampleContent&) = delete;

private:
    std::filesystem::path previous;
};

// What a start scene's overlay or popup shows: whether it is up, and its text as drawn.
inline bool Showing(const ScreenPopupObj* overlay) { return overlay != nullptr && overlay->IsOn(); }
inline std::string Shown(const ScreenPopupObj* overlay) {
    return overlay != nullptr && overlay->bodyLabel != nullptr ? overlay->bodyLabel->text() : std::string();
}
inline bool Showing(const PopupObj* popup) {
    return popup != nullptr && popup->ui != nullptr && popup->ui->activeInHierarchy();
}

}  // namespace onlinetest
