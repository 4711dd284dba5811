#pragma once
#include <algorithm>
#include <vector>

namespace engine {

// The members a system advances each frame, in the order they joined. Members may leave, and new
// ones may join, while the list is being walked: a leaver leaves a hole, a joiner waits for the next
// walk, and holes are closed after the walk.
template <typename T>
class TickList {
public:
    void Add(T* item) { items.push_back(item); }
    void Remove(T* item) {
        auto it = std::find(items.begin(), items.end(), item);
        if (it == items.end()) return;
        *it = nullptr;
        holes = true;
        if (walking == 0) Compact();
    }
    template <typename F>
    void ForEach(F&& f) {
        ++walking;
        const size_t n = items.size();
        for (size_t i = 0; i < n; ++i) {
            if (T* item = items[i]) f(item);
        }
        if (--walking == 0 && holes) Compact();
    }
    size_t size() const { return items.size(); }
    const std::vector<T*>& Items() const { return items; }  // may hold nullptr while walked

private:
    void Compact() {
        items.erase(std::remove(items.begin(), items.end(), nullptr), items.end());
        holes = false;
    }
    std::vector<T*> items;
    int walking = 0;
    bool holes = false;
};

}  // namespace engine
