// XPLMWeather for scripts: the weather at a place, an airport's last report, and (between the update
// brackets) weather set and erased at places and airports. The weather structure is a Python object
// with the structure's field names (XPLMWeatherInfo_t, its wind and cloud layers objects of their own
// and its temperature layers lists); the getter hands one back through an out-list and the setters take
// one, so what was read can be changed and set again. Its structSize says which structure the host
// gets (424 bytes: the first SDK's, 548: today's), as in C; no size beyond today's leaves the plugin.
#include <Python.h>

#include <cstddef>
#include <cstring>

#include "ConstantTables.h"
#include "ModuleInits.h"
#include "PyRef.h"
#include "WrapperStyle.h"
#include "XPLMWeather.h"

namespace {

// Carries weather between the host's C structure and Python objects whose classes are made from
// source text held here. Reads go through InfoToObject and writes through ObjectToInfo; both walk
// the same tables of field names and offsets, so a float field is described once for both
// directions. The setters convert the whole object before they call the host, so a bad field
// raises without changing any weather. initXPLMWeather has to run first: it registers the
// functions, runs the class source and fills the class pointers that InfoToObject builds from.
constexpr SC_ModuleStyle kStyle{"XPLMWeather", "Parameter Error"};

// The classes, written as a script author would read them.
constexpr const char* kClasses = R"(
class XPLMWeatherInfoWinds_t:
    __slots__ = ('alt_msl', 'speed', 'direction', 'gust_speed', 'shear', 'turbulence')
    def __init__(self, alt_msl=-1.0, speed=-1.0, direction=0.0, gust_speed=0.0, shear=0.0, turbulence=0.0):
        self.alt_msl, self.speed, self.direction = alt_msl, speed, direction
        self.gust_speed, self.shear, self.turbulence = gust_speed, shear, turbulence
    def __repr__(self):
        return 'XPLMWeatherInfoWinds_t(' + ', '.join(f'{n}={getattr(self, n)!r}' for n in self.__slots__) + ')'

class XPLMWeatherInfoClouds_t:
    __slots__ = ('cloud_type', 'coverage', 'alt_top', 'alt_base')
    def __init__(self, cloud_type=0.0, coverage=0.0, alt_top=0.0, alt_base=0.0):
        self.cloud_type, self.coverage, self.alt_top, self.alt_base = cloud_type, coverage, alt_top, alt_base
    def __repr__(self):
        return 'XPLMWeatherInfoClouds_t(' + ', '.join(f'{n}={getattr(self, n)!r}' for n in self.__slots__) + ')'

class XPLMWeatherInfo_t:
    # A new one gives nothing a setter would apply but what the script sets: temperatures at absolute
    # zero, no pressure and undefined wind layers leave the region's weather as it is.
    def __init__(self):
        self.structSize = 548
        self.temperature_alt = self.dewpoint_alt = -273.15
        self.pressure_alt = self.precip_rate_alt = self.wind_dir_alt = self.wind_spd_alt = 0.0
        self.turbulence_alt = self.wave_height = self.wave_length = 0.0
        self.wave_dir = 0
        self.wave_speed = self.visibility = self.precip_rate = self.thermal_climb = self.pressure_sl = 0.0
        self.wind_layers = [XPLMWeatherInfoWinds_t() for _ in range(13)]
        self.cloud_layers = [XPLMWeatherInfoClouds_t() for _ in range(3)]
        self.temp_layers = [-273.15] * 13
        self.dewp_layers = [-273.15] * 13
        self.troposphere_alt = 0.0
        self.troposphere_temp = -273.15
        self.age = self.radius_nm = self.max_altitude_msl_ft = 0.0
    def __repr__(self):
        return 'XPLMWeatherInfo_t(' + ', '.join(f'{n}={v!r}' for n, v in vars(self).items()) + ')'
)";

// Null until initXPLMWeather has run the class source. Only reading needs them: the setters go by
// attribute names and do not test an object's class, so any object with the right fields will do.
PyObject* gInfoClass = nullptr;  // the module's classes, held from its registration on
PyObject* gWindClass = nullptr;
PyObject* gCloudClass = nullptr;

// One float member: its name doubles as the Python attribute name, and its offset is in bytes.
// Only float members may be listed, because FloatAt reinterprets the bytes at the offset.
struct FloatField {
    const char* name;
    size_t offset;
};
// Name and offset come from the same token, so the attribute and the member it stands for cannot
// drift apart.
#define SC_INFO_FIELD(name) {#name, offsetof(XPLMWeatherInfo_t, name)}
// The int members structSize and wave_dir and the layer arrays are absent and handled one by one.
// Table order is also reading order, so with two bad fields the earlier one is reported.
const FloatField kInfoFloats[] = {
    SC_INFO_FIELD(temperature_alt), SC_INFO_FIELD(dewpoint_alt), SC_INFO_FIELD(pressure_alt),
    SC_INFO_FIELD(precip_rate_alt), SC_INFO_FIELD(wind_dir_alt), SC_INFO_FIELD(wind_spd_alt),
    SC_INFO_FIELD(turbulence_alt), SC_INFO_FIELD(wave_height), SC_INFO_FIELD(wave_length),
    SC_INFO_FIELD(wave_speed), SC_INFO_FIELD(visibility), SC_INFO_FIELD(precip_rate),
    SC_INFO_FIELD(thermal_climb), SC_INFO_FIELD(pressure_sl), SC_INFO_FIELD(troposphere_alt),
    SC_INFO_FIELD(troposphere_temp), SC_INFO_FIELD(age), SC_INFO_FIELD(radius_nm),
    SC_INFO_FIELD(max_altitude_msl_ft),
};
#undef SC_INFO_FIELD
// Offsets here count from the start of one layer, not of the whole weather structure, so the
// record passed along with this table must be a single layer.
#define SC_WIND_FIELD(name) {#name, offsetof(XPLMWeatherInfoWinds_t, name)}
const FloatField kWindFloats[] = {SC_WIND_FIELD(alt_msl), SC_WIND_FIELD(speed), SC_WIND_FIELD(direction),
                                  SC_WIND_FIELD(gust_speed), SC_WIND_FIELD(shear), SC_WIND_FIELD(turbulence)};
#undef SC_WIND_FIELD
#define SC_CLOUD_FIELD(name) {#name, offsetof(XPLMWeatherInfoClouds_t, name)}
const FloatField kCloudFloats[] = {SC_CLOUD_FIELD(cloud_type), SC_CLOUD_FIELD(coverage), SC_CLOUD_FIELD(alt_top),
                                   SC_CLOUD_FIELD(alt_base)};
#undef SC_CLOUD_FIELD

// The cast to char* makes the offset count bytes. Returning a reference lets SetFloats read and
// ReadFloats write through the same function.
float& FloatAt(void* record, size_t offset) { return *reinterpret_cast<float*>(static_cast<char*>(record) + offset); }

// ---- the structure as an object ----------------------------------------------------------------

template <size_t N>
bool SetFloats(PyObject* object, const void* record, const FloatField (&fields)[N]) {
    // The const_cast is there only because FloatAt takes a mutable record; the structure is read
    // and not changed.
    for (const FloatField& field : fields) {
        SC_Ref value = SC_Ref::Stolen(PyFloat_FromDouble(FloatAt(const_cast<void*>(record), field.offset)));
        if (!value || PyObject_SetAttrString(object, field.name, value.get()) != 0) return false;
    }
    return true;
}

// Returns a new reference, or null with the Python error set. M comes from the array's own type,
// so the list has as many items as the structure has layers.
template <class Layer, size_t N, size_t M>
PyObject* LayerList(PyObject* cls, const Layer (&layers)[M], const FloatField (&fields)[N]) {
    SC_Ref list = SC_Ref::Stolen(PyList_New(M));
    for (size_t i = 0; list && i < M; ++i) {
        PyObject* layer = PyObject_CallNoArgs(cls);
        // Until it is in the list the layer belongs to this loop, so a failure must release it by
        // hand. The slots not yet filled are null, which a list tolerates when it is freed.
        if (!layer || !SetFloats(layer, &layers[i], fields)) {
            Py_XDECREF(layer);
            return nullptr;
        }
        // PyList_SET_ITEM takes over the reference, so the layer must not be released after this.
        PyList_SET_ITEM(list.get(), static_cast<Py_ssize_t>(i), layer);
    }
    // The local holder drops its reference on return, so the caller needs one of its own.
    return list ? Py_NewRef(list.get()) : nullptr;
}

template <size_t M>
PyObject* FloatList(const float (&values)[M]) {
    PyObject* list = PyList_New(M);
    for (size_t i = 0; list && i < M; ++i) {
        PyObject* value = PyFloat_FromDouble(values[i]);
        if (!value) {
            // Leaves list null, so the return below hands back null with the error still set.
            Py_CLEAR(list);
            break;
        }
        PyList_SET_ITEM(list, static_cast<Py_ssize_t>(i), value);
    }
    return list;
}

// Uses up the reference to value whether or not the attribute is set. A null value means its maker
// failed and has set the error, so makers can be called straight in the argument, as InfoToObject
// does.
bool SetNew(PyObject* object, const char* name, PyObject* value) {
    const bool set = value && PyObject_SetAttrString(object, name, value) == 0;
    Py_XDECREF(value);
    return set;
}

PyObject* InfoToObject(const XPLMWeatherInfo_t& info) {
    // PyErr_Format returns null, so this both raises the error and gives the failure result.
    if (!gInfoClass) return PyErr_Format(PyExc_RuntimeError, "XPLMWeather is not registered");
    SC_Ref object = SC_Ref::Stolen(PyObject_CallNoArgs(gInfoClass));
    if (!object) return nullptr;
    // The chain stops at the first failure and leaves that error pending. On success every default
    // from the class's __init__ has been replaced, the layer lists as whole new lists.
    const bool made = SetNew(object.get(), "structSize", SC_Int(info.structSize)) &&
                      SetFloats(object.get(), &info, kInfoFloats) &&
                      SetNew(object.get(), "wave_dir", SC_Int(info.wave_dir)) &&
                      SetNew(object.get(), "wind_layers", LayerList(gWindClass, info.wind_layers, kWindFloats)) &&
                      SetNew(object.get(), "cloud_layers", LayerList(gCloudClass, info.cloud_layers, kCloudFloats)) &&
                      SetNew(object.get(), "temp_layers", FloatList(info.temp_layers)) &&
                      SetNew(object.get(), "dewp_layers", FloatList(info.dewp_layers));
    return made ? Py_NewRef(object.get()) : nullptr;
}

// ---- an object as the structure ------------------------------------------------------------------
// Every field must be there and read as its type; the error names the function, the argument and the field.

bool ReadFloat(PyObject* object, const char* name, float& out) {
    SC_Ref value = SC_Ref::Stolen(PyObject_GetAttrString(object, name));
    // -1.0 is both a legal value, such as a wind layer's default speed, and PyFloat_AsDouble's
    // error mark, so only PyErr_Occurred tells them apart.
    const double number = value ? PyFloat_AsDouble(value.get()) : -1.0;
    if (!value || (number == -1.0 && PyErr_Occurred())) return false;
    out = SC_NarrowToFloat(number);
    return true;
}

template <size_t N>
bool ReadFloats(PyObject* object, void* record, const FloatField (&fields)[N]) {
    // Fields before the failing one are already written by then, so on false the caller has to
    // give up the record.
    for (const FloatField& field : fields)
        if (!ReadFloat(object, field.name, FloatAt(record, field.offset))) return false;
    return true;
}

// A list attribute of exactly M items, each read by read(item, i).
template <size_t M, class Read>
bool ReadItems(PyObject* object, const char* name, Read&& read) {
    SC_Ref value = SC_Ref::Stolen(PyObject_GetAttrString(object, name));
    if (!value) return false;
    // A list or tuple is used as it is and another iterable is copied into a list; anything else
    // raises TypeError with this text. The items fetched below are borrowed from this holder.
    SC_Ref items = SC_Ref::Stolen(PySequence_Fast(value.get(), "must be a list"));
    if (!items) return false;
    // PySequence_Fast_GET_ITEM checks no bounds, so the count must be settled first. Twelve wind
    // layers, for example, raise "must have 13 items, not 12".
    if (PySequence_Fast_GET_SIZE(items.get()) != static_cast<Py_ssize_t>(M)) {
        PyErr_Format(PyExc_ValueError, "must have %zu items, not %zd", M, PySequence_Fast_GET_SIZE(items.get()));
        return false;
    }
    for (size_t i = 0; i < M; ++i)
        if (!read(PySequence_Fast_GET_ITEM(items.get(), static_cast<Py_ssize_t>(i)), i)) return false;
    return true;
}

// Fills info from the object, or returns false with a Python error set and info perhaps half
// filled. The position is the object's place in the script's call, counted from 1, and is used
// only in messages.
bool ObjectToInfo(const SC_Call& call, int position, PyObject* object, XPLMWeatherInfo_t& info) {
    // Must be moved on before each read: failed() captures it by reference and reports whatever it
    // names at that moment.
    const char* field = "structSize";
    auto failed = [&] {
        // The error the field raised, with where it was.
        PyObject *type, *value, *traceback;
        // Fetching clears the pending error and hands over its three references, hence the
        // releases below. Normalizing makes value a real exception object, whose str() is the
        // message.
        PyErr_Fetch(&type, &value, &traceback);
        PyErr_NormalizeException(&type, &value, &traceback);
        SC_Ref text = SC_Ref::Stolen(value ? PyObject_Str(value) : nullptr);
        // Keeps the original exception type, so a wrong item count stays a ValueError and a
        // missing field an AttributeError.
        PyErr_Format(type ? type : PyExc_TypeError, "%s() argument %d: field %s: %s", call.function, position, field,
                     text ? PyUnicode_AsUTF8(text.get()) : "cannot be read");
        Py_XDECREF(type);
        Py_XDECREF(value);
        Py_XDECREF(traceback);
        return false;
    };
    SC_Ref size = SC_Ref::Stolen(PyObject_GetAttrString(object, field));
    const long structSize = size ? PyLong_AsLong(size.get()) : -1;
    if (!size || (structSize == -1 && PyErr_Occurred())) return failed();
    // At least the size member itself must fit, and at most the structure compiled here, since
    // info is no larger and the host goes by this number. So 424 and 548 pass, while 549 raises.
    // This message is already complete and does not go through failed().
    if (structSize < static_cast<long>(sizeof(int)) || structSize > static_cast<long>(sizeof(XPLMWeatherInfo_t))) {
        PyErr_Format(PyExc_ValueError, "%s() argument %d: structSize %ld is not a weather structure's size (%zu or less)",
                     call.function, position, structSize, sizeof(XPLMWeatherInfo_t));
        return false;
    }
    info.structSize = static_cast<int>(structSize);
    // All the fields are required whatever structSize says, so an object marked 424 must still
    // have the later ones.
    for (const FloatField& f : kInfoFloats) {
        field = f.name;
        if (!ReadFloat(object, f.name, FloatAt(&info, f.offset))) return failed();
    }
    field = "wave_dir";
    SC_Ref waveDir = SC_Ref::Stolen(PyObject_GetAttrString(object, field));
    const long wave = waveDir ? PyLong_AsLong(waveDir.get()) : -1;
    if (!waveDir || (wave == -1 && PyErr_Occurred())) return failed();
    info.wave_dir = static_cast<int>(wave);
    field = "wind_layers";
    if (!ReadItems<XPLM_NUM_WIND_LAYERS>(object, field, [&](PyObject* item, size_t i) {
            return ReadFloats(item, &info.wind_layers[i], kWindFloats);
        }))
        return failed();
    field = "cloud_layers";
    if (!ReadItems<XPLM_NUM_CLOUD_LAYERS>(object, field, [&](PyObject* item, size_t i) {
            return ReadFloats(item, &info.cloud_layers[i], kCloudFloats);
        }))
        return failed();
    // Both lists have the same length and item type, so one loop reads them; the first letter, t
    // or d, picks the destination array.
    for (auto* list : {"temp_layers", "dewp_layers"}) {
        field = list;
        float* values = list[0] == 't' ? info.temp_layers : info.dewp_layers;
        if (!ReadItems<XPLM_NUM_TEMPERATURE_LAYERS>(object, field, [&](PyObject* item, size_t i) {
                const double number = PyFloat_AsDouble(item);
                // Stored before the error check, which does no harm: a false result makes the
                // caller abandon info.
                values[i] = SC_NarrowToFloat(number);
                return !(number == -1.0 && PyErr_Occurred());
            }))
            return failed();
    }
    return true;
}

// ---- the functions -----------------------------------------------------------------------------------

PyObject* PY_XPLMGetMETARForAirport(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMGetMETARForAirport");
    return SC_Wrap(call, args, nargs, [&](const SC_Text& airport) -> PyObject* {
        // Zeroed, so the text is empty if the host writes nothing.
        XPLMFixedString150_t metar{};
        if (!SC_GuardVoid(call, [&] { XPLMGetMETARForAirport(airport.c_str, &metar); })) return SC_TextToPython("");
        // strnlen stops at the buffer's end, so a report that fills all of it without a terminator
        // is not read past.
        return SC_TextToPython(metar.buffer, strnlen(metar.buffer, sizeof(metar.buffer)));
    });
}

// 1 when the host found detailed weather near the place; the structure goes into the out-list.
PyObject* PY_XPLMGetWeatherAtLocation(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMGetWeatherAtLocation");
    return SC_Wrap(call, args, nargs, [&](double latitude, double longitude, double altitude, SC_OutList out) -> PyObject* {
        XPLMWeatherInfo_t info{};
        // Has to be set before the call, because the host reads it to learn how much of the
        // structure it may fill.
        info.structSize = sizeof(info);
        const int found = SC_Guard(call, 0, [&] { return XPLMGetWeatherAtLocation(latitude, longitude, altitude, &info); });
        // The list is filled even when found is 0, so a script should look at the returned number
        // before using the object. Without an out-list no object is built.
        if (out && !SC_FillOutList(out, InfoToObject(info))) return nullptr;
        return SC_Int(found);
    });
}

PyObject* PY_XPLMSetWeatherAtLocation(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMSetWeatherAtLocation");
    return SC_Wrap(call, args, nargs, [&](double latitude, double longitude, double ground, PyObject* object) -> PyObject* {
        XPLMWeatherInfo_t info{};
        // The object is the script's fourth argument here, after latitude, longitude and ground;
        // the airport setter below passes 2 for the same reason.
        if (!ObjectToInfo(call, 4, object, info)) return nullptr;
        return SC_Done(call, [&] { XPLMSetWeatherAtLocation(latitude, longitude, ground, &info); });
    });
}

PyObject* PY_XPLMSetWeatherAtAirport(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMSetWeatherAtAirport");
    return SC_Wrap(call, args, nargs, [&](const SC_Text& airport, PyObject* object) -> PyObject* {
        XPLMWeatherInfo_t info{};
        if (!ObjectToInfo(call, 2, object, info)) return nullptr;
        return SC_Done(call, [&] { XPLMSetWeatherAtAirport(airport.c_str, &info); });
    });
}

// The arguments are left unnamed and not looked at, so a script that passes some gets no error for
// it.
PyObject* PY_XPLMBeginWeatherUpdate(PyObject*, PyObject* const*, Py_ssize_t) {
    const SC_Call call = kStyle.Call("XPLMBeginWeatherUpdate");
    return SC_WrapIgnoringArguments(call, [&] { return SC_Done(call, XPLMBeginWeatherUpdate); });
}

// SC_METHOD rows have a PY_ function above; SC_MirrorRow rows are given the host function itself
// and need none. The end row must stay last, as Python reads the table until it meets it.
PyMethodDef XPLMWeatherMethods[] = {
    SC_METHOD(XPLMGetMETARForAirport, "Get an Airport's Last Downloaded METAR."),
    SC_METHOD(XPLMGetWeatherAtLocation, "Get the Weather at a Place."),
    SC_METHOD(XPLMBeginWeatherUpdate, "Begin a Weather Update."),
    SC_MirrorRow<XPLMEndWeatherUpdate, kStyle>("End a Weather Update."),
    SC_METHOD(XPLMSetWeatherAtLocation, "Set the Weather at a Place."),
    SC_MirrorRow<XPLMEraseWeatherAtLocation, kStyle>("Erase the Weather Set at a Place."),
    SC_METHOD(XPLMSetWeatherAtAirport, "Set the Weather at an Airport."),
    SC_MirrorRow<XPLMEraseWeatherAtAirport, kStyle>("Erase the Weather Set at an Airport."),
    SC_METHOD_END,
};

// The layer counts are the exact list lengths ObjectToInfo demands, so scripts can size their
// lists by them.
const SC_IntConstant kWeatherConstants[] = {
    SC_CONSTANT(XPLM_NUM_WIND_LAYERS),        SC_CONSTANT(XPLM_NUM_CLOUD_LAYERS),
    SC_CONSTANT(XPLM_NUM_TEMPERATURE_LAYERS), SC_CONSTANT(XPLM_WIND_UNDEFINED_LAYER),
    SC_CONSTANT(XPLM_DEFAULT_WXR_RADIUS_NM),  SC_CONSTANT(XPLM_DEFAULT_WXR_LIMIT_MSL_FT),
};

PyModuleDef XPLMWeatherModule = SC_MODULE_DEFINITION(kStyle.name, XPLMWeatherMethods);

// Takes its own reference to a borrowed value before the old one is dropped, so storing the same
// object again is harmless. A null value just empties the slot.
void Hold(PyObject*& slot, PyObject* value) {
    Py_XINCREF(value);
    Py_XSETREF(slot, value);
}

}  // namespace

// The classes are made in the module's own namespace, so they are XPLMWeather's to scripts.
void initXPLMWeather() {
    PyObject* module = SC_RegisterModule(&XPLMWeatherModule, kWeatherConstants);
    if (!module) return;
    PyObject* names = PyModule_GetDict(module);
    // The class source runs with this dictionary as its globals, and class statements, range and
    // getattr are all found through __builtins__.
    PyDict_SetItemString(names, "__builtins__", PyEval_GetBuiltins());
    // The same dictionary serves as globals and locals, so the classes become module attributes
    // and XPLMWeatherInfo_t's __init__ can find the two layer classes by name.
    SC_Ref made = SC_Ref::Stolen(PyRun_String(kClasses, Py_file_input, names, names));
    if (!made) {
        // There is no caller to raise to, so the error is printed. The class pointers are not
        // filled, and on a first run InfoToObject then raises its RuntimeError.
        SC_PrintPythonError();
        return;
    }
    // The dictionary lookup gives a borrowed reference, so Hold takes one. A script that later
    // rebinds the name in the module does not change the class used here.
    Hold(gInfoClass, PyDict_GetItemString(names, "XPLMWeatherInfo_t"));
    Hold(gWindClass, PyDict_GetItemString(names, "XPLMWeatherInfoWinds_t"));
    Hold(gCloudClass, PyDict_GetItemString(names, "XPLMWeatherInfoClouds_t"));
}
