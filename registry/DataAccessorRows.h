// The rows and accessor blocks of the data items scripts publish with XPLMRegisterDataAccessor.
//
// A registration gives the host two blocks as reference values: one with the six reader callables
// (int, float, double, int array, float array, byte data), one with the six writers. The host hands a
// block back on every read or write of the item, and the trampoline takes its kind's callable out of
// it. Each registration owns its pair of blocks: they stay at one address until that registration is
// unregistered (or the plugin stops), so the host never holds a freed block. Clearing the script
// table lets go of the blocks' callables and leaves their fields empty, so a host call with a block
// whose script is gone reaches nothing.
#pragma once

#include <Python.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "CallbackRows.h"
#include "PyRef.h"
#include "RowFamily.h"

struct _DataAccessorGetCallbacks {
    SC_Ref getDatai, getDataf, getDatad, getDatavi, getDatavf, getDatab;
};

struct _DataAccessorSetCallbacks {
    SC_Ref setDatai, setDataf, setDatad, setDatavi, setDatavf, setDatab;
};

// A block's six fields in the host's order of kinds (int, float, double, int array, float array, data).
constexpr int kSC_AccessorKinds = 6;
inline constexpr SC_Ref _DataAccessorGetCallbacks::*kSC_GetFields[kSC_AccessorKinds] = {
    &_DataAccessorGetCallbacks::getDatai,  &_DataAccessorGetCallbacks::getDataf,
    &_DataAccessorGetCallbacks::getDatad,  &_DataAccessorGetCallbacks::getDatavi,
    &_DataAccessorGetCallbacks::getDatavf, &_DataAccessorGetCallbacks::getDatab};
inline constexpr SC_Ref _DataAccessorSetCallbacks::*kSC_SetFields[kSC_AccessorKinds] = {
    &_DataAccessorSetCallbacks::setDatai,  &_DataAccessorSetCallbacks::setDataf,
    &_DataAccessorSetCallbacks::setDatad,  &_DataAccessorSetCallbacks::setDatavi,
    &_DataAccessorSetCallbacks::setDatavf, &_DataAccessorSetCallbacks::setDatab};

// The instance an accessor's callable is bound to, or null (None, a plain function or any other
// object has none): a script's accessors are its bound methods. Leaves no Python error set.
inline PyObject* SC_BoundInstance(PyObject* callable) {
    return (callable && PyMethod_Check(callable)) ? PyMethod_GET_SELF(callable) : nullptr;
}

// One row layout serves the twelve reader and writer families: the callable of its kind, the
// script's read (get rows) or write (set rows) reference value, boxed once when recorded, the host's
// data reference of the registration, and the registration's block of its side.
struct SC_DataAccessorRow : SC_CallbackRow {
    void* dataRef = nullptr;
    const void* accessors = nullptr;
};

using _GetDataiCallbackTable = SC_DataAccessorRow;
using _SetDataiCallbackTable = SC_DataAccessorRow;
using _GetDatafCallbackTable = SC_DataAccessorRow;
using _SetDatafCallbackTable = SC_DataAccessorRow;
using _GetDatadCallbackTable = SC_DataAccessorRow;
using _SetDatadCallbackTable = SC_DataAccessorRow;
using _GetDataviCallbackTable = SC_DataAccessorRow;
using _SetDataviCallbackTable = SC_DataAccessorRow;
using _GetDatavfCallbackTable = SC_DataAccessorRow;
using _SetDatavfCallbackTable = SC_DataAccessorRow;
using _GetDatabCallbackTable = SC_DataAccessorRow;
using _SetDatabCallbackTable = SC_DataAccessorRow;

// One registration's pair of blocks; dataRef is what the host answered for it.
struct SC_DataAccessorRegistration {
    void* dataRef = nullptr;
    _DataAccessorGetCallbacks get;
    _DataAccessorSetCallbacks set;
};

// The blocks of every registration not yet unregistered.
class SC_AccessorBlocks {
public:
    // A new pair of blocks holding the six readers and six writers (int, float, double, int array,
    // float array, data), each with its own reference.
    SC_DataAccessorRegistration* Add(PyObject* const readers[kSC_AccessorKinds],
                                     PyObject* const writers[kSC_AccessorKinds]) {
        auto registration = std::make_unique<SC_DataAccessorRegistration>();
        for (int i = 0; i < kSC_AccessorKinds; ++i) {
            registration->get.*kSC_GetFields[i] = SC_Ref::Borrowed(readers[i]);
            registration->set.*kSC_SetFields[i] = SC_Ref::Borrowed(writers[i]);
        }
        registrations_.push_back(std::move(registration));
        Changed();
        return registrations_.back().get();
    }
    // Frees the blocks of every registration with this data reference (call once the host no longer
    // knows it). Their callables are released after the blocks are out of the list.
    void Free(void* dataRef) {
        std::vector<std::unique_ptr<SC_DataAccessorRegistration>> freed;
        for (auto it = registrations_.begin(); it != registrations_.end();) {
            if ((*it)->dataRef == dataRef) {
                freed.push_back(std::move(*it));
                it = registrations_.erase(it);
            } else {
                ++it;
            }
        }
        Changed();
    }
    // Empties every block's fields, keeping the blocks where they are; the references move to
    // released, for the caller to let go once the table is consistent.
    void Empty(std::vector<SC_Ref>& released) {
        for (auto& registration : registrations_) {
            for (auto field : kSC_GetFields) released.push_back(std::move(registration->get.*field));
            for (auto field : kSC_SetFields) released.push_back(std::move(registration->set.*field));
        }
        Changed();
    }
    size_t Size() const { return registrations_.size(); }
    bool Holds(const void* block) const {
        for (const auto& registration : registrations_)
            if (block == &registration->get || block == &registration->set) return true;
        return false;
    }

private:
    // Every change to the blocks is a change of the rows: the tables keep call records by block, made
    // from a block's fields.
    void Changed() { SC_RowsChanged(); }
    std::vector<std::unique_ptr<SC_DataAccessorRegistration>> registrations_;
};
