// Handles the host hands out to plugins (data items, and later windows, menus, hot keys, widgets).
//
// Every handle is a pointer value at or above 2^32, so a wrapper that truncates a handle to 32 bits gets
// a value the host does not know instead of one that works by luck. Handles come from one counter shared
// by every kind of object, step 16, and are never reused within a process (a stale handle never turns
// into another live object, not even across Reset).
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>

namespace simhost {

constexpr std::uintptr_t kFirstHandle = 0x100000000ull + 0x1000;
constexpr std::uintptr_t kHandleStep = 16;

// The next unused handle value.
void* NewHandle();

// Maps handles of one kind of object to the objects; it does not own them.
template <typename T>
class HandleTable {
public:
    void* Add(T* object) {
        void* handle = NewHandle();
        map_[Key(handle)] = object;
        return handle;
    }
    // The object a handle stands for, or nullptr for an unknown handle (NULL, truncated, another kind).
    T* Find(const void* handle) const {
        auto it = map_.find(Key(handle));
        return it == map_.end() ? nullptr : it->second;
    }
    bool Remove(const void* handle) { return map_.erase(Key(handle)) != 0; }
    void Clear() { map_.clear(); }
    std::size_t Size() const { return map_.size(); }

private:
    static std::uintptr_t Key(const void* handle) { return reinterpret_cast<std::uintptr_t>(handle); }
    std::unordered_map<std::uintptr_t, T*> map_;
};

}  // namespace simhost
