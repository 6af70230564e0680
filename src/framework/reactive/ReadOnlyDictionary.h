/*
 * Wraps a reference to a std::map so that callers can look up and iterate but not modify. Reads go
 * straight to the map, so they show later changes by its owner, and the map must outlive the
 * wrapper.
 */
#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <ranges>
#include <stdexcept>

namespace Nimbra {

/// A live view of a dictionary that it does not own. Every write through it throws and changes nothing.
template <class Key, class Value>
class ReadOnlyDictionary {
public:
    using Entry = std::pair<const Key, Value>;

    explicit ReadOnlyDictionary(const std::map<Key, Value>& dictionary) : _dictionary(dictionary) {}
    // Without this, a temporary map would bind to the const reference above and leave the view
    // dangling.
    explicit ReadOnlyDictionary(std::map<Key, Value>&&) = delete;

    static constexpr bool IsReadOnly() { return true; }
    std::size_t Count() const { return _dictionary.size(); }
    bool ContainsKey(const Key& key) const { return _dictionary.contains(key); }
    // A missing key gives an empty optional, which equals no value, so one comparison tests both
    // key and value.
    bool Contains(const Entry& entry) const { return TryGetValue(entry.first) == entry.second; }

    /// Throws std::out_of_range for a key that is not there.
    const Value& operator[](const Key& key) const { return _dictionary.at(key); }
    // Returns a copy, which stays valid after the entry is erased, whereas operator[] returns a
    // reference into the map.
    std::optional<Value> TryGetValue(const Key& key) const {
        const auto found = _dictionary.find(key);
        return found == _dictionary.end() ? std::nullopt : std::optional(found->second);
    }

    // Walks the map in key order without copying, so the map must outlive the returned view too.
    auto Keys() const { return std::views::keys(_dictionary); }
    auto Values() const { return std::views::values(_dictionary); }
    auto begin() const { return _dictionary.begin(); }
    auto end() const { return _dictionary.end(); }
    // The destination needs room for Count() entries, or must be an inserting iterator.
    void CopyTo(auto destination) const { std::copy(begin(), end(), destination); }

    void Add(const Key&, const Value&) { throw ReadOnlyException(); }
    void Add(const Entry&) { throw ReadOnlyException(); }
    void Set(const Key&, const Value&) { throw ReadOnlyException(); }
    void Remove(const Key&) { throw ReadOnlyException(); }
    void Remove(const Entry&) { throw ReadOnlyException(); }
    void Clear() { throw ReadOnlyException(); }

private:
    static std::logic_error ReadOnlyException() { return std::logic_error("This dictionary is read-only"); }

    const std::map<Key, Value>& _dictionary;
};

namespace Extensions {

template <class Key, class Value>
ReadOnlyDictionary<Key, Value> AsReadOnly(std::map<Key, Value>& dictionary) {
    return ReadOnlyDictionary<Key, Value>(dictionary);
}

} // namespace Extensions
} // namespace Nimbra
