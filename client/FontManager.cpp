/*
 * Claims the shared instance on waking, releases it on destruction, and looks up fonts by index.
 */
#include "client/FontManager.h"

#include "engine/SingleInstance.h"

void FontManager::Awake() { engine::ClaimInstance(instance, this); }

void FontManager::OnDestroy() { engine::ReleaseInstance(instance, this); }

const std::string& FontManager::GetFont(int index) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::string none;
    if (font.empty()) return none;
    // Negative indexes get the first font too.
    if (index < 0 || index >= static_cast<int>(font.size())) return font.front();
    return font[index];
}
