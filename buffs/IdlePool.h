#pragma once
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/content/Templates.h"

#include <algorithm>
#include <string>
#include <vector>

// The first idle piece, taken off the list, or a new one of the template under `parent`; none
// without the template.
template <typename T>
T* TakeIdle(std::vector<T*>& idle, const std::string& prefab, engine::GameObject* parent) {
    if (!idle.empty()) {
        T* piece = idle.front();
        idle.erase(idle.begin());
        return piece;
    }
    engine::Application* app = engine::Application::Current();
    if (prefab.empty() || app == nullptr || !app->templates().Contains(prefab)) return nullptr;
    engine::GameObject* made = app->templates().Instantiate(prefab, parent);
    return made != nullptr ? made->GetComponent<T>() : nullptr;
}

// Back on the idle list, once however often it is handed back.
template <typename T>
void ReturnIdle(std::vector<T*>& idle, T* piece) {
    if (piece != nullptr && std::find(idle.begin(), idle.end(), piece) == idle.end()) idle.push_back(piece);
}
