// XPLMSound for scripts: samples played on the simulator's audio buses, placed, turned and tuned while
// they play. A sound is its script's until it ends: its row keeps a copy of the samples (the host may
// read them until then) and the script's completion callable, and the host is always told to report
// the end, so that the row goes with the sound. A sound still playing when its script stops is stopped.
// Vectors (a position, a velocity, an orientation) are passed as their three values. Only a channel a
// script's sound holds reaches the host.
#include <Python.h>

#include "ConstantTables.h"
#include "ModuleInits.h"
#include "PyRef.h"
#include "WorldOwnership.h"
#include "WorldTrampolines.h"
#include "WrapperStyle.h"
#include "XPLMSound.h"

namespace {

constexpr SC_ModuleStyle kStyle{"XPLMSound", "Parameter Error"};

// The samples, copied from anything with the buffer protocol: bufferSize bytes of it, no more than it has.
PyObject* CopySamples(const SC_Call& call, PyObject* buffer, long size) {
    Py_buffer view;
    if (PyObject_GetBuffer(buffer, &view, PyBUF_SIMPLE) != 0) {
        PyErr_Format(PyExc_TypeError, "%s() argument 2 must be a bytes-like object, not %.50s", call.function,
                     Py_TYPE(buffer)->tp_name);
        return nullptr;
    }
    PyObject* copy = nullptr;
    if (size < 0 || size > view.len)
        PyErr_Format(PyExc_ValueError, "%s() argument 3: bufferSize %ld is not within the buffer's %zd bytes",
                     call.function, size, view.len);
    else
        copy = PyBytes_FromStringAndSize(static_cast<const char*>(view.buf), size);
    PyBuffer_Release(&view);
    return copy;
}

PyObject* PY_XPLMPlayPCMOnBus(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMPlayPCMOnBus");
    return SC_Wrap(call, args, nargs,
                   [&](PyObject* script, PyObject* buffer, long size, int format, int freqHz, int numChannels, int loop,
                       int bus, SC_OptionalCallable callback, long refCon) -> PyObject* {
        SC_Ref samples = SC_Ref::Stolen(CopySamples(call, buffer, size));
        if (!samples) return nullptr;
        return SC_HandleToPython(SC_Guard(call, static_cast<FMOD_CHANNEL*>(nullptr), [&]() -> FMOD_CHANNEL* {
            const intptr_t token = SC_AddTokenRow(SC_SoundFamily, script, callback, refCon);
            if (!token) return nullptr;
            void* key = reinterpret_cast<void*>(token);
            auto* row = const_cast<_WorldRow*>(SC_WorldRowOf(SC_SoundFamily, key));
            row->held = std::move(samples);
            FMOD_CHANNEL* channel = XPLMPlayPCMOnBus(
                PyBytes_AS_STRING(row->held.get()), static_cast<uint32_t>(size), static_cast<FMOD_SOUND_FORMAT>(format),
                freqHz, numChannels, loop, bus, SC_SoundCompleteCallback, key);
            // Whatever the answer, the host reports the end (or the failure) at its next sound stage.
            if (const _WorldRow* now = SC_WorldRowOf(SC_SoundFamily, key)) const_cast<_WorldRow*>(now)->handle = channel;
            return channel;
        }));
    });
}

// A channel no script's sound holds (one that ended, or never was) goes nowhere near the host, which
// could take any number for a channel of its own: FMOD's answer for it.
constexpr int kInvalidHandle = 30;  // FMOD_ERR_INVALID_HANDLE

bool Playing(void* channel) {
    return channel && SCTestTable &&
           SCTestTable->AnyRowWhere(SC_SoundFamily, [channel](const _WorldRow& row) { return row.handle == channel; });
}

// A setter of a playing sound's: the host's answer, or FMOD's for a channel that is not playing.
template <class Host>
PyObject* OnChannel(const SC_Call& call, void* channel, Host&& host) {
    if (!Playing(channel)) return SC_Int(kInvalidHandle);
    return SC_Int(SC_Guard(call, 0, [&] {
        const FMOD_RESULT result = host(static_cast<FMOD_CHANNEL*>(channel));
        return SC_FmodCode(result);
    }));
}

PyObject* PY_XPLMStopAudio(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMStopAudio");
    return SC_Wrap(call, args, nargs, [&](SC_Handle channel) { return OnChannel(call, channel, XPLMStopAudio); });
}

PyObject* PY_XPLMSetAudioFadeDistance(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMSetAudioFadeDistance");
    return SC_Wrap(call, args, nargs, [&](SC_Handle channel, float minimum, float maximum) {
        return OnChannel(call, channel, [&](FMOD_CHANNEL* c) { return XPLMSetAudioFadeDistance(c, minimum, maximum); });
    });
}

PyObject* PY_XPLMSetAudioVolume(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMSetAudioVolume");
    return SC_Wrap(call, args, nargs, [&](SC_Handle channel, float volume) {
        return OnChannel(call, channel, [&](FMOD_CHANNEL* c) { return XPLMSetAudioVolume(c, volume); });
    });
}

PyObject* PY_XPLMSetAudioPitch(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMSetAudioPitch");
    return SC_Wrap(call, args, nargs, [&](SC_Handle channel, float pitch) {
        return OnChannel(call, channel, [&](FMOD_CHANNEL* c) { return XPLMSetAudioPitch(c, pitch); });
    });
}

PyObject* PY_XPLMSetAudioPosition(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMSetAudioPosition");
    return SC_Wrap(call, args, nargs, [&](SC_Handle channel, float x, float y, float z, float vx, float vy, float vz) {
        FMOD_VECTOR position{x, y, z}, velocity{vx, vy, vz};
        return OnChannel(call, channel, [&](FMOD_CHANNEL* c) { return XPLMSetAudioPosition(c, &position, &velocity); });
    });
}

PyObject* PY_XPLMSetAudioCone(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMSetAudioCone");
    return SC_Wrap(call, args, nargs,
                   [&](SC_Handle channel, float insideAngle, float outsideAngle, float outsideVolume, float x, float y,
                       float z) {
        FMOD_VECTOR orientation{x, y, z};
        return OnChannel(call, channel, [&](FMOD_CHANNEL* c) {
            return XPLMSetAudioCone(c, insideAngle, outsideAngle, outsideVolume, &orientation);
        });
    });
}

PyMethodDef XPLMSoundMethods[] = {
    SC_METHOD(XPLMPlayPCMOnBus, "Play PCM Samples on an Audio Bus."),
    SC_METHOD(XPLMStopAudio, "Stop a Sound."),
    SC_METHOD(XPLMSetAudioPosition, "Set a Sound's Position and Velocity."),
    SC_METHOD(XPLMSetAudioFadeDistance, "Set a Sound's Fade Distances."),
    SC_METHOD(XPLMSetAudioVolume, "Set a Sound's Volume."),
    SC_METHOD(XPLMSetAudioPitch, "Set a Sound's Pitch."),
    SC_METHOD(XPLMSetAudioCone, "Set a Sound's Cone."),
    SC_METHOD_END,
};

// The sample formats are FMOD's numbers, which the host takes as they are.
const SC_IntConstant kSoundConstants[] = {
    SC_CONSTANT(xplm_AudioRadioCom1), SC_CONSTANT(xplm_AudioRadioCom2), SC_CONSTANT(xplm_AudioRadioPilot),
    SC_CONSTANT(xplm_AudioRadioCopilot), SC_CONSTANT(xplm_AudioExteriorAircraft),
    SC_CONSTANT(xplm_AudioExteriorEnvironment), SC_CONSTANT(xplm_AudioExteriorUnprocessed),
    SC_CONSTANT(xplm_AudioInterior), SC_CONSTANT(xplm_AudioUI), SC_CONSTANT(xplm_AudioGround),
    SC_CONSTANT(xplm_Master), SC_CONSTANT(xplm_MasterBank), SC_CONSTANT(xplm_RadioBank),
    SC_CONSTANT(FMOD_OK), SC_CONSTANT_AS(FMOD_SOUND_FORMAT_PCM8, 1), SC_CONSTANT(FMOD_SOUND_FORMAT_PCM16),
    SC_CONSTANT_AS(FMOD_SOUND_FORMAT_PCM24, 3), SC_CONSTANT_AS(FMOD_SOUND_FORMAT_PCM32, 4),
    SC_CONSTANT_AS(FMOD_SOUND_FORMAT_PCMFLOAT, 5),
};

PyModuleDef XPLMSoundModule = SC_MODULE_DEFINITION(kStyle.name, XPLMSoundMethods);

}  // namespace

void initXPLMSound() { SC_RegisterModule(&XPLMSoundModule, kSoundConstants); }
