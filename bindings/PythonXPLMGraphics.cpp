// The module XPLMGraphics: the host's drawing state, texture numbers and binding, conversion between
// world (latitude, longitude, altitude) and local (x, y, z) coordinates, the translucent dark box, text
// and numbers, and font dimensions. Every function is a direct call of the host function of its name.
#include <Python.h>

#include <functional>
#include <vector>

#include "BindingSupport.h"
#include "ConstantTables.h"
#include "ModuleInits.h"
#include "XPLMGraphics.h"

namespace {

const char kModule[] = "XPLMGraphics";
const char kParameterError[] = "Parameter Error";

bool Guarded(const char* name, const std::function<void()>& call) {
    return SC_GuardedHostVoidCall(kModule, name, kParameterError, call);
}

PyObject* Done(bool ok) { return SC_Int(ok ? 1 : 0); }

// The host's answer to a coordinate conversion, or three zeros when the call failed.
PyObject* Triple(bool ok, const double (&values)[3]) {
    return ok ? Py_BuildValue("(ddd)", values[0], values[1], values[2]) : Py_BuildValue("(ddd)", 0.0, 0.0, 0.0);
}

// Returns 0, as it always has; there is no guard around this call.
PyObject* PY_XPLMSetGraphicsState(PyObject*, PyObject* args) {
    int fog = 0, textureUnits = 0, lighting = 0, alphaTesting = 0, alphaBlending = 0, depthTesting = 0,
        depthWriting = 0;
    if (!PyArg_ParseTuple(args, "iiiiiii", &fog, &textureUnits, &lighting, &alphaTesting, &alphaBlending,
                          &depthTesting, &depthWriting))
        return nullptr;
    XPLMSetGraphicsState(fog, textureUnits, lighting, alphaTesting, alphaBlending, depthTesting, depthWriting);
    return SC_Int(0);
}

PyObject* PY_XPLMBindTexture2d(PyObject*, PyObject* args) {
    int texture = 0, unit = 0;
    if (!PyArg_ParseTuple(args, "ii", &texture, &unit)) return nullptr;
    return Done(Guarded("XPLMBindTexture2d", [&] { XPLMBindTexture2d(texture, unit); }));
}

// (list, count): appends count new texture numbers to the list, whose items stay.
PyObject* PY_XPLMGenerateTextureNumbers(PyObject*, PyObject* args) {
    PyObject* list = nullptr;
    int count = 0;
    if (!PyArg_ParseTuple(args, "O!i", &PyList_Type, &list, &count)) return nullptr;
    if (count < 0) {
        PyErr_SetString(PyExc_ValueError, "XPLMGenerateTextureNumbers: the count must not be negative");
        return nullptr;
    }
    // Made inside the guard: a count too large to allocate is reported like any failed call.
    std::vector<int> numbers;
    if (!Guarded("XPLMGenerateTextureNumbers", [&] {
            numbers.assign(static_cast<size_t>(count), 0);
            XPLMGenerateTextureNumbers(numbers.data(), count);
        }))
        return SC_Int(0);
    for (int number : numbers)
        if (!SC_ExtendOutList(list, SC_Int(number))) return nullptr;
    return SC_Int(1);
}

PyObject* PY_XPLMGetTexture(PyObject*, PyObject* args) {
    int texture = 0;
    if (!PyArg_ParseTuple(args, "i", &texture)) return nullptr;
    return SC_Int(SC_GuardedHostCall(kModule, "XPLMGetTexture", kParameterError, 0, [&] { return XPLMGetTexture(texture); }));
}

PyObject* PY_XPLMWorldToLocal(PyObject*, PyObject* args) {
    double latitude = 0, longitude = 0, altitude = 0;
    if (!PyArg_ParseTuple(args, "ddd", &latitude, &longitude, &altitude)) return nullptr;
    double local[3] = {};
    bool ok = Guarded("XPLMWorldToLocal",
                      [&] { XPLMWorldToLocal(latitude, longitude, altitude, &local[0], &local[1], &local[2]); });
    return Triple(ok, local);
}

PyObject* PY_XPLMLocalToWorld(PyObject*, PyObject* args) {
    double x = 0, y = 0, z = 0;
    if (!PyArg_ParseTuple(args, "ddd", &x, &y, &z)) return nullptr;
    double world[3] = {};
    bool ok = Guarded("XPLMLocalToWorld", [&] { XPLMLocalToWorld(x, y, z, &world[0], &world[1], &world[2]); });
    return Triple(ok, world);
}

PyObject* PY_XPLMDrawTranslucentDarkBox(PyObject*, PyObject* args) {
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!PyArg_ParseTuple(args, "iiii", &left, &top, &right, &bottom)) return nullptr;
    return Done(Guarded("XPLMDrawTranslucentDarkBox", [&] { XPLMDrawTranslucentDarkBox(left, top, right, bottom); }));
}

// (colour, x, y, text, wrapWidth, font): a wrap width of 0 gives the host no wrap width at all.
PyObject* PY_XPLMDrawString(PyObject*, PyObject* args) {
    float colour[3] = {};
    int x = 0, y = 0, wrapWidth = 0, font = 0;
    SC_Text text;
    if (!PyArg_ParseTuple(args, "(fff)iiO&ii", &colour[0], &colour[1], &colour[2], &x, &y, SC_TextConverter, &text,
                          &wrapWidth, &font))
        return nullptr;
    int* wrap = wrapWidth == 0 ? nullptr : &wrapWidth;
    return Done(Guarded("XPLMDrawString", [&] { XPLMDrawString(colour, x, y, text.c_str, wrap, font); }));
}

// (colour, x, y, value, digits, decimals, showSign, font)
PyObject* PY_XPLMDrawNumber(PyObject*, PyObject* args) {
    float colour[3] = {};
    int x = 0, y = 0, digits = 0, decimals = 0, showSign = 0, font = 0;
    double value = 0;
    if (!PyArg_ParseTuple(args, "(fff)iidiiii", &colour[0], &colour[1], &colour[2], &x, &y, &value, &digits,
                          &decimals, &showSign, &font))
        return nullptr;
    return Done(Guarded("XPLMDrawNumber",
                        [&] { XPLMDrawNumber(colour, x, y, value, digits, decimals, showSign, font); }));
}

// (font, width, height, digitsOnly): each out-list or None.
PyObject* PY_XPLMGetFontDimensions(PyObject*, PyObject* args) {
    int font = 0;
    PyObject *widthList = nullptr, *heightList = nullptr, *digitsList = nullptr;
    if (!PyArg_ParseTuple(args, "iO&O&O&", &font, SC_OutListConverter, &widthList, SC_OutListConverter, &heightList,
                          SC_OutListConverter, &digitsList))
        return nullptr;
    int width = 0, height = 0, digitsOnly = 0;
    if (!Guarded("XPLMGetFontDimensions", [&] {
            XPLMGetFontDimensions(font, widthList ? &width : nullptr, heightList ? &height : nullptr,
                                  digitsList ? &digitsOnly : nullptr);
        }))
        return SC_Int(0);
    if (!SC_FillOutList(widthList, SC_Int(width)) || !SC_FillOutList(heightList, SC_Int(height)) ||
        !SC_FillOutList(digitsList, SC_Int(digitsOnly)))
        return nullptr;
    return SC_Int(1);
}

PyMethodDef XPLMGraphicsMethods[] = {
    {"XPLMSetGraphicsState", PY_XPLMSetGraphicsState, METH_VARARGS, "Set Graphics State."},
    {"XPLMBindTexture2d", PY_XPLMBindTexture2d, METH_VARARGS, "Bind Texture."},
    {"XPLMGenerateTextureNumbers", PY_XPLMGenerateTextureNumbers, METH_VARARGS, "Generate Texture Numbers."},
    {"XPLMGetTexture", PY_XPLMGetTexture, METH_VARARGS, "Get Texture."},
    {"XPLMWorldToLocal", PY_XPLMWorldToLocal, METH_VARARGS, "Convert World to Local Coordinates."},
    {"XPLMLocalToWorld", PY_XPLMLocalToWorld, METH_VARARGS, "Convert Local to World Coordinates."},
    {"XPLMDrawTranslucentDarkBox", PY_XPLMDrawTranslucentDarkBox, METH_VARARGS, "Draw Translucent Dark Box."},
    {"XPLMDrawString", PY_XPLMDrawString, METH_VARARGS, "Draw String."},
    {"XPLMDrawNumber", PY_XPLMDrawNumber, METH_VARARGS, "Draw Number."},
    {"XPLMGetFontDimensions", PY_XPLMGetFontDimensions, METH_VARARGS, "Get Font Dimensions."},
    {nullptr, nullptr, 0, nullptr},
};

const SC_IntConstant kXPLMGraphicsConstants[] = {
    // Texture ids.
    SC_CONSTANT(xplm_Tex_GeneralInterface), SC_CONSTANT(xplm_Tex_AircraftPaint), SC_CONSTANT(xplm_Tex_AircraftLiteMap),
    // Font ids.
    SC_CONSTANT(xplmFont_Basic), SC_CONSTANT(xplmFont_Menus), SC_CONSTANT(xplmFont_Metal), SC_CONSTANT(xplmFont_Led),
    SC_CONSTANT(xplmFont_LedWide), SC_CONSTANT(xplmFont_PanelHUD), SC_CONSTANT(xplmFont_PanelEFIS),
    SC_CONSTANT(xplmFont_PanelGPS), SC_CONSTANT(xplmFont_RadiosGA), SC_CONSTANT(xplmFont_RadiosBC),
    SC_CONSTANT(xplmFont_RadiosHM), SC_CONSTANT(xplmFont_RadiosGANarrow), SC_CONSTANT(xplmFont_RadiosBCNarrow),
    SC_CONSTANT(xplmFont_RadiosHMNarrow), SC_CONSTANT(xplmFont_Timer), SC_CONSTANT(xplmFont_FullRound),
    SC_CONSTANT(xplmFont_SmallRound), SC_CONSTANT(xplmFont_Menus_Localized),
};

PyModuleDef XPLMGraphicsModule = SC_MODULE_DEFINITION("XPLMGraphics", XPLMGraphicsMethods);

}  // namespace

void initXPLMGraphics() { SC_RegisterModule(&XPLMGraphicsModule, kXPLMGraphicsConstants); }
