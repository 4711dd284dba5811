#pragma once
#include <vector>

namespace engine {

// Room for one more in a list that a long run's pools lengthen now and then (the objects and
// components it has made): grown by a quarter, not doubled, so its spare room stays small.
template <typename T, typename Allocator>
void GrowByAQuarter(std::vector<T, Allocator>& list) {
    if (list.size() == list.capacity()) list.reserve(list.size() + list.size() / 4 + 64);
}

}  // namespace engine
