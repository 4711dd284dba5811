#pragma once
#include "engine/Object.h"

#include <deque>
#include <map>

// Switched-off objects of one kind kept by key for reuse, first in, first out. An object destroyed
// while pooled is passed over.
template <typename Key, typename T>
class RunPool {
public:
    // The caller has switched the object off.
    void Save(const Key& key, T* object) { lists[key].push_back(engine::Handle<T>(object)); }

    // The oldest pooled object of the key, or nullptr; the caller switches it on and places it.
    T* Get(const Key& key) {
        const auto it = lists.find(key);
        if (it == lists.end()) return nullptr;
        while (!it->second.empty()) {
            T* object = it->second.front().Get();
            it->second.pop_front();
            if (object != nullptr) return object;
        }
        return nullptr;
    }

    std::size_t Count(const Key& key) const {
        const auto it = lists.find(key);
        return it == lists.end() ? 0 : it->second.size();
    }
    void Clear() { lists.clear(); }

    // Every pooled object still alive, key by key, oldest first.
    template <typename F>
    void ForEach(F&& visit) const {
        for (const auto& [key, list] : lists) {
            for (const auto& handle : list) {
                if (T* object = handle.Get()) visit(object);
            }
        }
    }

private:
    std::map<Key, std::deque<engine::Handle<T>>> lists;
};
