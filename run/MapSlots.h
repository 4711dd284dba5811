#pragma once
#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <vector>

class MapObject;

// The maps placed so far by slot, oldest first; a released map's entry reads as null. Maps are
// released oldest first, so only the entries from the oldest map still placed on are kept: an
// infinite run's thousands of released slots cost nothing, and every slot keeps its index.
class MapSlots {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = MapObject*;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = MapObject*;

        const_iterator() = default;
        const_iterator(const MapSlots* slots, std::size_t slot) : slots(slots), slot(slot) {}
        MapObject* operator*() const { return (*slots)[slot]; }
        const_iterator& operator++() {
            ++slot;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator was = *this;
            ++slot;
            return was;
        }
        bool operator==(const const_iterator& o) const { return slot == o.slot; }

    private:
        const MapSlots* slots = nullptr;
        std::size_t slot = 0;
    };

    std::size_t size() const { return released + kept.size(); }
    bool empty() const { return size() == 0; }
    MapObject* operator[](std::size_t slot) const { return slot < released ? nullptr : kept[slot - released]; }
    MapObject* at(std::size_t slot) const {
        if (slot >= size()) throw std::out_of_range("MapSlots::at");
        return (*this)[slot];
    }
    MapObject* front() const { return (*this)[0]; }
    MapObject* back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size()}; }

    void push_back(MapObject* map) { kept.push_back(map); }
    void clear() {
        kept.clear();
        released = 0;
    }
    // The slot's map is gone; the released entries at the front are let go in batches.
    void Release(std::size_t slot) {
        if (slot < released || slot >= size()) return;
        kept[slot - released] = nullptr;
        std::size_t gone = 0;
        while (gone < kept.size() && kept[gone] == nullptr) ++gone;
        if (gone < kBatch && gone < kept.size()) return;
        kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(gone));
        released += gone;
    }

private:
    static constexpr std::size_t kBatch = 16;
    std::vector<MapObject*> kept;
    std::size_t released = 0;
};
