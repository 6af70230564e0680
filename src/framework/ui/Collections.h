#pragma once

#include <QStringList>

#include <algorithm>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <vector>

/// Small helpers for collections, texts and callbacks.
namespace Nimbra::Extensions {

bool IsNullOrEmpty(const std::ranges::sized_range auto& textOrCollection) {
    return std::ranges::empty(textOrCollection);
}

inline bool IsNullOrWhiteSpace(QStringView value) {
    return value.trimmed().isEmpty();
}

template <class... Arguments>
void InvokeIfNotNull(const auto& target, Arguments&&... arguments) {
    if (target)
        target(std::forward<Arguments>(arguments)...);
}

/// Removes the first item that equals `value`, and no other.
void RemoveIfContains(auto& collection, const auto& value) {
    if (const auto found = std::ranges::find(collection, value); found != collection.end())
        collection.erase(found);
}

/// Whether both hold the same items the same number of times, in any order.
bool ScrambledEquals(const auto& list1, const auto& list2) {
    return std::ranges::is_permutation(list1, list2);
}

template <std::ranges::forward_range Range>
std::optional<std::ranges::range_value_t<Range>> TryFirstOrDefault(const Range& source) {
    if (std::ranges::empty(source))
        return std::nullopt;
    return *std::ranges::begin(source);
}

/// Throws std::out_of_range unless all `length` items are there.
template <class Item>
std::vector<Item> SubArray(const std::vector<Item>& data, std::ptrdiff_t index, std::ptrdiff_t length) {
    if (index < 0 || length < 0 || length > std::ssize(data) - index)
        throw std::out_of_range("The part lies outside the array");
    return std::vector<Item>(data.begin() + index, data.begin() + index + length);
}

inline QString ElementToString(const QStringList& strings, QChar join) {
    return strings.join(join);
}

} // namespace Nimbra::Extensions
