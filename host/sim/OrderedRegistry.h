// Internal to the substitute host: registrations kept in the order they were made, each found by its
// key at a cost that does not grow with their number.
//
// The items sit in a vector whose removed places stay empty until they are as many as the live ones;
// then the vector is closed up at once (amortised O(1) a removal), and a hash index from key to place
// follows. Walks see the live items in order; positions count live items only.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace simhost {

// A hash for keys made of a few plain values (pointers, numbers) in a tuple.
struct TupleHash {
    template <class... Parts>
    std::size_t operator()(const std::tuple<Parts...>& key) const {
        std::size_t hash = 0;
        std::apply([&hash](const Parts&... part) { ((hash = Mix(hash, std::hash<Parts>()(part))), ...); }, key);
        return hash;
    }
    static std::size_t Mix(std::size_t hash, std::size_t part) {
        return hash ^ (part + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2));
    }
};

template <class Key, class T, class Hash = std::hash<Key>>
class OrderedRegistry {
public:
    using Ref = std::shared_ptr<T>;

    // The item with this key, or nullptr.
    Ref Find(const Key& key) const {
        auto found = index_.find(key);
        return found == index_.end() ? nullptr : places_[found->second].item;
    }
    // Adds the item after all others; false, and nothing added, when its key is taken.
    bool Add(const Key& key, Ref item) {
        if (!index_.emplace(key, places_.size()).second) return false;
        places_.push_back(Place{key, std::move(item)});
        return true;
    }
    // Removes the item with this key and answers it (nullptr when there was none).
    Ref Remove(const Key& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        Ref item = std::move(places_[found->second].item);
        places_[found->second].item = nullptr;
        index_.erase(found);
        if (++holes_ > index_.size()) Close();
        return item;
    }
    std::size_t Size() const { return index_.size(); }
    bool Empty() const { return index_.empty(); }
    // The position-th live item in order, or nullptr past the end.
    Ref At(std::size_t position) {
        if (position >= index_.size()) return nullptr;
        if (holes_ != 0) Close();
        return places_[position].item;
    }
    // Every live item in order, as a copy that callbacks may change the registry under.
    std::vector<Ref> Items() const {
        std::vector<Ref> items;
        items.reserve(index_.size());
        ForEach([&items](const Ref& item) { items.push_back(item); });
        return items;
    }
    // Calls fn on every live item in order; fn must not change the registry.
    template <class Fn>
    void ForEach(Fn&& fn) const {
        for (const Place& place : places_)
            if (place.item) fn(place.item);
    }
    // Removes every item fn answers true for, keeping the others' order.
    template <class Fn>
    void RemoveIf(Fn&& fn) {
        for (Place& place : places_) {
            if (!place.item || !fn(place.item)) continue;
            index_.erase(place.key);
            place.item = nullptr;
            ++holes_;
        }
        if (holes_ != 0) Close();
    }
    void Clear() {
        places_.clear();
        index_.clear();
        holes_ = 0;
    }

private:
    struct Place {
        Key key;
        Ref item;
    };
    void Close() {
        std::size_t to = 0;
        for (std::size_t from = 0; from < places_.size(); ++from) {
            if (!places_[from].item) continue;
            if (to != from) places_[to] = std::move(places_[from]);
            index_[places_[to].key] = to;
            ++to;
        }
        places_.resize(to);
        holes_ = 0;
    }

    std::vector<Place> places_;
    std::unordered_map<Key, std::size_t, Hash> index_;
    std::size_t holes_ = 0;
};

}  // namespace simhost
