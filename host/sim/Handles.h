// Handles the host hands out to plugins (data items, and later windows, menus, hot keys, widgets).
//
// Every handle is a pointer value at or above 2^32, so a wrapper that truncates a handle to 32 bits gets
// a value the host does not know instead of one that works by luck. Handles come from one counter shared
// by every kind of object, step 16, and are never reused within a process (a stale handle never turns
// into another live object, not even across Reset).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace simhost {

constexpr std::uintptr_t kFirstHandle = 0x100000000ull + 0x1000;
constexpr std::uintptr_t kHandleStep = 16;

// The next unused handle value.
void* NewHandle();

// Maps handles of one kind of object to the objects; it does not own them. A handle is found in
// constant time: its place in the one counter is its index (a plain array load, no hashing), so the
// table holds one pointer for every handle issued up to its newest one, of whatever kind.
template <typename T>
class HandleTable {
public:
    void* Add(T* object) {
        void* handle = NewHandle();
        const std::size_t index = Index(handle);
        if (index >= slots_.size()) slots_.resize(index + 1, nullptr);
        if (slots_[index] == nullptr) ++size_;
        slots_[index] = object;
        return handle;
    }
    // The object a handle stands for, or nullptr for an unknown handle (NULL, truncated, another kind).
    T* Find(const void* handle) const {
        const std::size_t index = Index(handle);
        return index < slots_.size() ? slots_[index] : nullptr;
    }
    bool Remove(const void* handle) {
        const std::size_t index = Index(handle);
        if (index >= slots_.size() || slots_[index] == nullptr) return false;
        slots_[index] = nullptr;
        --size_;
        return true;
    }
    void Clear() {
        slots_.clear();
        size_ = 0;
    }
    std::size_t Size() const { return size_; }

private:
    // A handle's place in the counter; every value that is no handle of the counter maps past the end.
    static std::size_t Index(const void* handle) {
        const std::uintptr_t value = reinterpret_cast<std::uintptr_t>(handle);
        if (value < kFirstHandle || (value - kFirstHandle) % kHandleStep != 0) return SIZE_MAX;
        return static_cast<std::size_t>((value - kFirstHandle) / kHandleStep);
    }
    std::vector<T*> slots_;
    std::size_t size_ = 0;
};

}  // namespace simhost
