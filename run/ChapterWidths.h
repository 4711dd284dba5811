#pragma once
#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <vector>

// The stage's width up to the end of each chapter, by chapter. The run reads the widths of the
// cleared chapter and the one after it only, and a chapter whose maps have all been released can
// no longer be cleared: the run lets the entries below its oldest placed chapter go, keeping those
// two, so an infinite run's thousands of chapters cost nothing. Every chapter keeps its index; an
// entry let go reads as 0, as one not laid out yet.
class ChapterWidths {
public:
    ChapterWidths() = default;
    ChapterWidths(std::initializer_list<float> widths) : kept(widths) {}
    ChapterWidths(std::vector<float> widths) : kept(std::move(widths)) {}  // NOLINT: as a list

    std::size_t size() const { return released + kept.size(); }
    // The entries still stored.
    std::size_t stored() const { return kept.size() + heldCount; }
    bool empty() const { return size() == 0; }
    float operator[](std::size_t chapter) const {
        if (chapter >= released) return chapter < size() ? kept[chapter - released] : 0;
        for (std::size_t i = 0; i < heldCount; ++i) {
            if (held[i].chapter == chapter) return held[i].width;
        }
        return 0;
    }

    void push_back(float width) { kept.push_back(width); }
    void clear() {
        kept.clear();
        released = 0;
        heldCount = 0;
    }
    // Chapter `chapter` ends `width` past the end of the one before it.
    void Grow(std::size_t chapter, float width) {
        if (chapter < 1 || chapter < released) return;
        while (size() <= chapter) kept.push_back(0);
        kept[chapter - released] = (*this)[chapter - 1] + width;
    }
    // Chapter `chapter`, when laid out, ends `width` further on.
    void Add(std::size_t chapter, float width) {
        if (chapter >= size()) return;
        if (chapter >= released) {
            kept[chapter - released] += width;
            return;
        }
        for (std::size_t i = 0; i < heldCount; ++i) {
            if (held[i].chapter == chapter) held[i].width += width;
        }
    }
    // No chapter below `oldest` can be cleared any more; `cleared` is the chapter cleared last.
    // Entries are let go in batches, so that the front of the list moves seldom.
    void Release(std::size_t oldest, std::size_t cleared) {
        const std::size_t to = std::min(oldest, size());
        if (to < released + kBatch) return;
        std::array<Held, 2> keep{};
        std::size_t keeping = 0;
        for (const std::size_t chapter : {cleared, cleared + 1}) {
            if (chapter < to) keep[keeping++] = {chapter, (*this)[chapter]};
        }
        kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(to - released));
        released = to;
        held = keep;
        heldCount = keeping;
    }

    friend bool operator==(const ChapterWidths& a, const std::vector<float>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < b.size(); ++i) {
            if (a[i] != b[i]) return false;
        }
        return true;
    }

private:
    struct Held {
        std::size_t chapter = 0;
        float width = 0;
    };
    static constexpr std::size_t kBatch = 16;
    std::vector<float> kept;
    std::size_t released = 0;
    // The cleared chapter and the one after it, when they lie below the entries kept.
    std::array<Held, 2> held{};
    std::size_t heldCount = 0;
};
