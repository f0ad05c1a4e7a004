#pragma once
#include "base/Errors.h"

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// A stable sort (equal elements keep their order) that needs only movable elements.
template <class It, class Less>
void StableSort(It first, It last, Less less) {
    using T = typename std::iterator_traits<It>::value_type;
    auto n = last - first;
    if (n < 2) return;
    if (n <= 16) {
        for (auto i = first + 1; i != last; ++i) {
            T value = std::move(*i);
            auto j = i;
            for (; j != first && less(value, *(j - 1)); --j)
                *j = std::move(*(j - 1));
            *j = std::move(value);
        }
        return;
    }
    auto middle = first + n / 2;
    StableSort(first, middle, less);
    StableSort(middle, last, less);
    std::vector<T> merged;
    merged.reserve(static_cast<std::size_t>(n));
    auto a = first, b = middle;
    while (a != middle && b != last)
        merged.push_back(less(*b, *a) ? std::move(*b++) : std::move(*a++));
    while (a != middle)
        merged.push_back(std::move(*a++));
    while (b != last)
        merged.push_back(std::move(*b++));
    std::move(merged.begin(), merged.end(), first);
}
template <class It>
void StableSort(It first, It last) {
    StableSort(first, last, [](const auto& a, const auto& b) { return a < b; });
}

[[noreturn]] void ThrowIndexError(std::ptrdiff_t index, std::size_t count);
[[noreturn]] void ThrowKeyError(const char* what);

/// A vector whose element access is checked: a bad index throws IndexError.
template <class T>
class List : public std::vector<T> {
    using Base = std::vector<T>;

public:
    using Base::Base;
    List() = default;
    List(const Base& v) : Base(v) {}
    List(Base&& v) : Base(std::move(v)) {}

    using Reference = typename Base::reference;
    using ConstReference = typename Base::const_reference;

    Reference operator[](std::ptrdiff_t i) { return Base::operator[](Check(i)); }
    ConstReference operator[](std::ptrdiff_t i) const { return Base::operator[](Check(i)); }
    Reference at(std::ptrdiff_t i) { return (*this)[i]; }
    ConstReference at(std::ptrdiff_t i) const { return (*this)[i]; }
    Reference front() { return (*this)[0]; }
    ConstReference front() const { return (*this)[0]; }
    Reference back() { return (*this)[Count() - 1]; }
    ConstReference back() const { return (*this)[Count() - 1]; }

    int Count() const { return static_cast<int>(Base::size()); }
    void Add(T value) { Base::push_back(std::move(value)); }
    void AddRange(const std::vector<T>& values) { Base::insert(Base::end(), values.begin(), values.end()); }
    void Insert(int index, T value) {
        if (index < 0 || index > Count()) ThrowIndexError(index, Base::size());
        Base::insert(Base::begin() + index, std::move(value));
    }
    void RemoveAt(int index) { Base::erase(Base::begin() + Check(index)); }
    /// Removes the first equal element; returns whether there was one.
    bool Remove(const T& value) {
        auto it = std::find(Base::begin(), Base::end(), value);
        if (it == Base::end()) return false;
        Base::erase(it);
        return true;
    }
    template <class P>
    int RemoveAll(P pred) {
        auto it = std::remove_if(Base::begin(), Base::end(), pred);
        int n = static_cast<int>(Base::end() - it);
        Base::erase(it, Base::end());
        return n;
    }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    int IndexOf(const T& value) const {
        auto it = std::find(Base::begin(), Base::end(), value);
        return it == Base::end() ? -1 : static_cast<int>(it - Base::begin());
    }
    template <class P>
    int FindIndex(P pred) const {
        auto it = std::find_if(Base::begin(), Base::end(), pred);
        return it == Base::end() ? -1 : static_cast<int>(it - Base::begin());
    }
    /// Stable: equal elements keep their order.
    void Sort() { StableSort(Base::begin(), Base::end()); }
    template <class Less>
    void Sort(Less less) {
        StableSort(Base::begin(), Base::end(), less);
    }
    void Reverse() { std::reverse(Base::begin(), Base::end()); }

private:
    std::size_t Check(std::ptrdiff_t i) const {
        if (i < 0 || static_cast<std::size_t>(i) >= Base::size()) ThrowIndexError(i, Base::size());
        return static_cast<std::size_t>(i);
    }
};

/// A map that keeps insertion order. Reading a missing key throws KeyError, and so does adding
/// a key twice; `Set` adds or replaces, `GetOrAdd` adds a default value.
template <class K, class V>
class Dict {
public:
    using Entry = std::pair<K, V>;

    Dict() = default;
    Dict(std::initializer_list<Entry> entries) {
        for (auto& e : entries)
            Add(e.first, e.second);
    }

    int Count() const { return static_cast<int>(entries.size()); }
    bool Empty() const { return entries.empty(); }
    /// Room for that many entries, so that adding up to them moves none.
    void Reserve(std::size_t count) { entries.reserve(count); }
    bool Contains(const K& key) const { return Position(key) != none; }

    V& operator[](const K& key) { return entries[Lookup(key)].second; }
    const V& operator[](const K& key) const { return entries[Lookup(key)].second; }
    V& At(const K& key) { return (*this)[key]; }
    const V& At(const K& key) const { return (*this)[key]; }

    void Add(K key, V value) {
        if (index.empty()) {
            if (Position(key) != none) ThrowKeyError("an item with the same key has already been added");
            entries.emplace_back(std::move(key), std::move(value));
            if (entries.size() > indexAbove) MakeIndex();
            return;
        }
        // One search of the index: it both finds a key already there and places a new one.
        if (!index.try_emplace(key, entries.size()).second)
            ThrowKeyError("an item with the same key has already been added");
        entries.emplace_back(std::move(key), std::move(value));
    }
    /// Adds or replaces; a replaced key keeps its place.
    V& Set(const K& key, V value) {
        std::size_t at = Position(key);
        if (at != none) return entries[at].second = std::move(value);
        Add(key, std::move(value));
        return entries.back().second;
    }
    V& GetOrAdd(const K& key, V fallback = V{}) {
        std::size_t at = Position(key);
        if (at != none) return entries[at].second;
        Add(key, std::move(fallback));
        return entries.back().second;
    }
    /// The value for a key, or nullptr; for use in place, never to keep.
    V* Find(const K& key) {
        std::size_t at = Position(key);
        return at == none ? nullptr : &entries[at].second;
    }
    const V* Find(const K& key) const {
        std::size_t at = Position(key);
        return at == none ? nullptr : &entries[at].second;
    }
    bool TryGet(const K& key, V& out) const {
        auto* v = Find(key);
        if (v) out = *v;
        return v != nullptr;
    }
    std::optional<V> TryGet(const K& key) const {
        auto* v = Find(key);
        return v ? std::optional<V>(*v) : std::nullopt;
    }
    bool Remove(const K& key) {
        // The key may be the entry's own: it is read before the entry goes.
        std::size_t at = none;
        if (index.empty()) {
            at = Position(key);
            if (at == none) return false;
        } else {
            auto it = index.find(key);
            if (it == index.end()) return false;
            at = it->second;
            index.erase(it);
            for (auto& [k, i] : index)
                if (i > at) --i;
        }
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(at));
        return true;
    }
    void Clear() {
        entries.clear();
        index.clear();
    }
    std::vector<K> Keys() const {
        std::vector<K> r;
        for (auto& e : entries)
            r.push_back(e.first);
        return r;
    }
    std::vector<V> Values() const {
        std::vector<V> r;
        for (auto& e : entries)
            r.push_back(e.second);
        return r;
    }

    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    friend bool operator==(const Dict& a, const Dict& b) { return a.entries == b.entries; }

private:
    static constexpr std::size_t none = static_cast<std::size_t>(-1);
    /// Most dictionaries hold a few keys, such as a gameplay event's parameters: up to this many are found by walking
    /// the entries, which costs less than making and searching a tree of copies of their keys. Past it every key is
    /// indexed, and stays so.
    static constexpr std::size_t indexAbove = 16;

    std::size_t Position(const K& key) const {
        if (index.empty()) {
            for (std::size_t i = 0; i < entries.size(); ++i)
                if (entries[i].first == key) return i;
            return none;
        }
        auto it = index.find(key);
        return it == index.end() ? none : it->second;
    }
    std::size_t Lookup(const K& key) const {
        std::size_t at = Position(key);
        if (at == none) ThrowKeyError("the given key was not present in the dictionary");
        return at;
    }
    void MakeIndex() {
        for (std::size_t i = 0; i < entries.size(); ++i)
            index.emplace(entries[i].first, i);
    }

    std::vector<Entry> entries;
    /// Empty while the entries are few enough to walk; else the place of every key.
    std::map<K, std::size_t> index;
};
