/*
 * Turns a standard exception thrown inside an operation into a logged InternalServerError answer,
 * and builds the InvalidParams refusals that operations return for arguments they do not accept.
 */
#pragma once
// Shared by the source files of EmbeddedBackend only.
#include "backend/EmbeddedBackend.h"

#include "engine/Log.h"

#include <exception>

namespace backend {

template <typename T, typename F>
Result<T> EmbeddedBackend::Guarded(F&& work) {
    try {
        return work();
    } catch (const std::exception& e) {
        engine::Log::Error("backend: {}", e.what());
        return ErrorReport::Make(ErrorCode::InternalServerError, "the back end failed to answer");
    }
}

inline ErrorReport InvalidParams(std::string message) {
    return ErrorReport::Make(ErrorCode::InvalidParams, std::move(message));
}

}  // namespace backend
