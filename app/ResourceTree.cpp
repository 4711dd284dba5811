#include "app/ResourceTree.h"

#include "backend/EmbeddedBackend.h"
#include "data/DBManager.h"
#include "engine/Resources.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/audio/AudioClipLibrary.h"
#include "run/MapManager.h"

#include <string_view>

std::optional<std::string> MissingResource() {
    for (int step = 0; step < DBManager::kTableSteps; ++step) {
        if (!engine::Resources::Exists(DBManager::TableFile(step))) return DBManager::TableFile(step);
    }
    for (const std::string_view asset : {std::string_view(backend::EmbeddedBackend::kSeedAsset),
                                         engine::AudioClipLibrary::kResourcePath, engine::AnimationLibrary::kResourcePath}) {
        if (!engine::Resources::Exists(asset)) return std::string(asset);
    }
    for (const char* folder : {"Content", MapManager::kMapFolder}) {
        if (engine::Resources::List(folder).empty()) return std::string(folder) + "/";
    }
    return std::nullopt;
}
