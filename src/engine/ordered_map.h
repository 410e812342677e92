/*
 * Keeps entries in a vector of optional places and scans it for keys. Removing one empties its
 * place without shifting the others and pushes the index onto freePlaces_, from which a new key is
 * served first. That stack must name the empty places exactly, once each, as size() is worked out
 * from it.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace ember {

/// A small map that iterates in insertion order, where a new entry refills the most recently freed place.
/// Look-ups are linear: it is meant for a few dozen entries.
template <class Key, class Value>
class OrderedMap {
    using Entry = std::pair<const Key, Value>;
    using Place = std::optional<Entry>;

    template <class P>
    class Iterator {
    public:
        // Skipping here lets begin() start at the first filled place, and makes it equal end()
        // when none is filled.
        Iterator(P* at, P* end) : at_(at), end_(end) { SkipFreePlaces(); }
        auto& operator*() const { return **at_; }
        Iterator& operator++() {
            ++at_;
            SkipFreePlaces();
            return *this;
        }
        bool operator==(const Iterator&) const = default;

    private:
        void SkipFreePlaces() {
            while (at_ != end_ && !*at_) ++at_;
        }

        P* at_;
        P* end_;
    };

public:
    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }
    OrderedMap(const OrderedMap&) = default;
    OrderedMap(OrderedMap&&) noexcept = default;
    // Taken by value and swapped, since the const key makes entries impossible to assign. One
    // operator serves copies and moves.
    OrderedMap& operator=(OrderedMap other) noexcept {
        places_.swap(other.places_);
        freePlaces_.swap(other.freePlaces_);
        return *this;
    }

    /// The key's value, added as a default value if the key is new.
    Value& operator[](const Key& key) {
        // The reference returned lasts until a later new key makes places_ grow, or the entry is
        // removed.
        if (Value* value = Find(key)) return *value;
        if (freePlaces_.empty()) return places_.emplace_back(std::in_place, key, Value{})->second;
        // After A, B and C, with A and then B removed, D takes B's place and E takes A's:
        // iteration gives E, D, C.
        Place& place = places_[freePlaces_.back()];
        freePlaces_.pop_back();
        return place.emplace(key, Value{}).second;
    }

    const Value* Find(const Key& key) const {
        const std::size_t index = IndexOf(key);
        // IndexOf gives places_.size() for a missing key.
        return index < places_.size() ? &places_[index]->second : nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    /// Whether the key was there.
    bool Remove(const Key& key) {
        const std::size_t index = IndexOf(key);
        if (index == places_.size()) return false;
        places_[index].reset();
        freePlaces_.push_back(index);
        return true;
    }

    // Drops the free places too, so that later entries run in insertion order again.
    void Clear() { *this = OrderedMap(); }
    std::size_t size() const { return places_.size() - freePlaces_.size(); }
    bool empty() const { return size() == 0; }

    auto begin() { return Iterator<Place>(places_.data(), places_.data() + places_.size()); }
    auto end() { return Iterator<Place>(places_.data() + places_.size(), places_.data() + places_.size()); }
    auto begin() const { return Iterator<const Place>(places_.data(), places_.data() + places_.size()); }
    auto end() const { return Iterator<const Place>(places_.data() + places_.size(), places_.data() + places_.size()); }

private:
    std::size_t IndexOf(const Key& key) const {
        std::size_t index = 0;
        while (index < places_.size() && !(places_[index] && places_[index]->first == key)) ++index;
        return index;
    }

    std::vector<Place> places_;
    std::vector<std::size_t> freePlaces_;
};

}  // namespace ember
