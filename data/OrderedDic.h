#pragma once
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// A dictionary that enumerates in insertion order: the tables promise file order to every caller
// that walks them, so a hash map alone would not do.
template <typename K, typename V>
class OrderedDic {
public:
    using value_type = std::pair<K, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using iterator = typename std::vector<value_type>::iterator;

    // Adds unless the key is there already; answers whether it added.
    bool TryAdd(const K& key, V value) {
        if (index.count(key) != 0) return false;
        index.emplace(key, entries.size());
        entries.emplace_back(key, std::move(value));
        return true;
    }

    // Adds, failing on a key that is there already.
    void Add(const K& key, V value) {
        if (!TryAdd(key, std::move(value))) throw std::invalid_argument("An item with the same key has already been added");
    }

    // Replaces the value of a key that is there, else adds it at the end.
    void Set(const K& key, V value) {
        if (V* found = Find(key)) {
            *found = std::move(value);
            return;
        }
        index.emplace(key, entries.size());
        entries.emplace_back(key, std::move(value));
    }

    // Answers whether the key was there; the others keep their order.
    bool Remove(const K& key) {
        const auto it = index.find(key);
        if (it == index.end()) return false;
        const std::size_t at = it->second;
        index.erase(it);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [k, position] : index) {
            if (position > at) --position;
        }
        return true;
    }

    void Clear() {
        entries.clear();
        index.clear();
    }

    bool ContainsKey(const K& key) const { return index.count(key) != 0; }

    const V* Find(const K& key) const {
        const auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }
    V* Find(const K& key) {
        const auto it = index.find(key);
        return it == index.end() ? nullptr : &entries[it->second].second;
    }

    // The value of a key that must be there.
    const V& At(const K& key) const {
        const V* value = Find(key);
        if (value == nullptr) throw std::out_of_range("The given key was not present in the dictionary");
        return *value;
    }

    std::size_t Count() const { return entries.size(); }
    bool Empty() const { return entries.empty(); }

    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }

private:
    std::vector<value_type> entries;
    std::unordered_map<K, std::size_t> index;
};

// The shapes the table store keeps. Rows are shared so that a row handed out stays valid when the
// store reloads; containers are shared for the same reason.
template <typename Row>
using RowList = std::vector<std::shared_ptr<Row>>;
template <typename K, typename Row>
using RowDic = OrderedDic<K, std::shared_ptr<Row>>;
template <typename K, typename Row>
using ListIndex = OrderedDic<K, std::shared_ptr<RowList<Row>>>;
template <typename K1, typename K2, typename Row>
using NestedIndex = OrderedDic<K1, std::shared_ptr<RowDic<K2, Row>>>;

// The list of a key in a list index, created at its first row.
template <typename K, typename Row>
RowList<Row>& ListOf(ListIndex<K, Row>& index, const K& key) {
    if (auto* list = index.Find(key)) return **list;
    index.Add(key, std::make_shared<RowList<Row>>());
    return **index.Find(key);
}

// The inner dictionary of a key in a nested index, created at its first row.
template <typename K1, typename K2, typename Row>
RowDic<K2, Row>& InnerOf(NestedIndex<K1, K2, Row>& index, const K1& key) {
    if (auto* inner = index.Find(key)) return **inner;
    index.Add(key, std::make_shared<RowDic<K2, Row>>());
    return **index.Find(key);
}
