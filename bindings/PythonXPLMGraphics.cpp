// The module XPLMGraphics: the host's drawing state, texture numbers and binding, conversion between
// world (latitude, longitude, altitude) and local (x, y, z) coordinates, the translucent dark box, text
// and numbers, and font dimensions. Every function is a direct call of the host function of its name.
#include <Python.h>

#include <algorithm>

#include <new>

#include "ConstantTables.h"
#include "ModuleInits.h"
#include "WrapperStyle.h"
#include "XPLMGraphics.h"

namespace {

constexpr SC_ModuleStyle kStyle{"XPLMGraphics", "Parameter Error"};

// A colour: a sequence of exactly three numbers (red, green, blue), as "(fff)" reads it.
struct Colour {
    float rgb[3] = {};
};

}  // namespace

template <>
struct SC_Arg<Colour> {
    static bool From(const SC_Call& call, int position, PyObject* object, Colour& colour) {
        if (!PySequence_Check(object) || PyBytes_Check(object)) {
            PyErr_Format(PyExc_TypeError, "%.200s() argument %d must be 3-item sequence, not %.50s", call.function,
                         position, object == Py_None ? "None" : Py_TYPE(object)->tp_name);
            return false;
        }
        Py_ssize_t length = PySequence_Size(object);
        if (length != 3) {
            if (length >= 0 || !PyErr_Occurred())
                PyErr_Format(PyExc_TypeError, "%.200s() argument %d must be sequence of length 3, not %zd",
                             call.function, position, length);
            return false;
        }
        for (Py_ssize_t i = 0; i < 3; ++i) {
            PyObject* item = PySequence_GetItem(object, i);
            if (!item) {
                PyErr_Clear();
                PyErr_Format(PyExc_TypeError, "%.200s() argument %d item %zd is not retrievable", call.function,
                             position, i + 1);
                return false;
            }
            bool ok = SC_Arg<float>::From(call, position, item, colour.rgb[i]);
            Py_DECREF(item);
            if (!ok) return false;
        }
        return true;
    }
};

namespace {

// The host's answer to a coordinate conversion, or three zeros when the call failed.
template <void (*Host)(double, double, double, double*, double*, double*)>
PyObject* Convert(const SC_Call& call, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Wrap(call, args, nargs, [&](double a, double b, double c) {
        double out[3] = {};
        if (!SC_GuardVoid(call, [&] { Host(a, b, c, &out[0], &out[1], &out[2]); })) out[0] = out[1] = out[2] = 0.0;
        return SC_Tuple(SC_ToPython(out[0]), SC_ToPython(out[1]), SC_ToPython(out[2]));
    });
}

// Returns 0, as it always has; there is no guard around this call.
PyObject* PY_XPLMSetGraphicsState(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return SC_Wrap(kStyle.Call("XPLMSetGraphicsState"), args, nargs,
                   [](int fog, int textureUnits, int lighting, int alphaTesting, int alphaBlending, int depthTesting,
                      int depthWriting) {
                       XPLMSetGraphicsState(fog, textureUnits, lighting, alphaTesting, alphaBlending, depthTesting,
                                            depthWriting);
                       return SC_Int(0);
                   });
}

// (list, count): appends count new texture numbers to the list, whose items stay. The host is asked in
// blocks, so the plugin's own buffer stays small whatever the count; the list holds what came back.
PyObject* PY_XPLMGenerateTextureNumbers(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMGenerateTextureNumbers");
    return SC_Wrap(call, args, nargs, [&](SC_List list, int count) -> PyObject* {
        if (count < 0) {
            PyErr_SetString(PyExc_ValueError, "XPLMGenerateTextureNumbers: the count must not be negative");
            return nullptr;
        }
        constexpr int kBlock = 1024;
        int numbers[kBlock];
        for (int done = 0; done < count;) {
            const int block = std::min(kBlock, count - done);
            std::fill_n(numbers, block, 0);
            if (!SC_GuardVoid(call, [&] { XPLMGenerateTextureNumbers(numbers, block); })) return SC_Int(0);
            for (int i = 0; i < block; ++i)
                if (!SC_ExtendOutList(list, SC_Int(numbers[i]))) return nullptr;
            done += block;
        }
        return SC_Int(1);
    });
}

PyObject* PY_XPLMWorldToLocal(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return Convert<XPLMWorldToLocal>(kStyle.Call("XPLMWorldToLocal"), args, nargs);
}

PyObject* PY_XPLMLocalToWorld(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    return Convert<XPLMLocalToWorld>(kStyle.Call("XPLMLocalToWorld"), args, nargs);
}

// (colour, x, y, text, wrapWidth, font): a wrap width of 0 gives the host no wrap width at all.
PyObject* PY_XPLMDrawString(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMDrawString");
    return SC_Wrap(call, args, nargs, [&](Colour colour, int x, int y, const SC_Text& text, int wrapWidth, int font) {
        int* wrap = wrapWidth == 0 ? nullptr : &wrapWidth;
        return SC_Done(call, [&] { XPLMDrawString(colour.rgb, x, y, const_cast<char*>(text.c_str), wrap, font); });
    });
}

// (colour, x, y, value, digits, decimals, showSign, font)
PyObject* PY_XPLMDrawNumber(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMDrawNumber");
    return SC_Wrap(call, args, nargs,
                   [&](Colour colour, int x, int y, double value, int digits, int decimals, int showSign, int font) {
                       return SC_Done(call, [&] {
                           XPLMDrawNumber(colour.rgb, x, y, value, digits, decimals, showSign, font);
                       });
                   });
}

// (font, width, height, digitsOnly): each out-list or None.
PyObject* PY_XPLMGetFontDimensions(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMGetFontDimensions");
    return SC_Wrap(call, args, nargs, [&](int font, SC_OutList widthList, SC_OutList heightList,
                                          SC_OutList digitsList) -> PyObject* {
        int width = 0, height = 0, digitsOnly = 0;
        if (!SC_GuardVoid(call, [&] {
                XPLMGetFontDimensions(font, widthList ? &width : nullptr, heightList ? &height : nullptr,
                                      digitsList ? &digitsOnly : nullptr);
            }))
            return SC_Int(0);
        if (!SC_FillOutList(widthList, SC_Int(width)) || !SC_FillOutList(heightList, SC_Int(height)) ||
            !SC_FillOutList(digitsList, SC_Int(digitsOnly)))
            return nullptr;
        return SC_Int(1);
    });
}

// (font, text, count): the width of the text's first count bytes, never more than the text has.
PyObject* PY_XPLMMeasureString(PyObject*, PyObject* const* args, Py_ssize_t nargs) {
    const SC_Call call = kStyle.Call("XPLMMeasureString");
    return SC_Wrap(call, args, nargs, [&](int font, const SC_Text& text, int count) -> PyObject* {
        if (count < 0) {
            PyErr_Format(PyExc_ValueError, "%s() argument 3: the count must not be negative", call.function);
            return nullptr;
        }
        const int within = count < text.length ? count : static_cast<int>(text.length);
        return SC_ToPython(SC_Guard(call, 0.0f, [&] { return XPLMMeasureString(font, text.c_str, within); }));
    });
}

PyMethodDef XPLMGraphicsMethods[] = {
    SC_METHOD(XPLMSetGraphicsState, "Set Graphics State."),
    SC_MirrorRow<XPLMBindTexture2d, kStyle>("Bind Texture."),
    SC_METHOD(XPLMGenerateTextureNumbers, "Generate Texture Numbers."),
    SC_MirrorRow<XPLMGetTexture, kStyle>("Get Texture."),
    SC_METHOD(XPLMWorldToLocal, "Convert World to Local Coordinates."),
    SC_METHOD(XPLMLocalToWorld, "Convert Local to World Coordinates."),
    SC_MirrorRow<XPLMDrawTranslucentDarkBox, kStyle>("Draw Translucent Dark Box."),
    SC_METHOD(XPLMDrawString, "Draw String."),
    SC_METHOD(XPLMDrawNumber, "Draw Number."),
    SC_METHOD(XPLMGetFontDimensions, "Get Font Dimensions."),
    SC_METHOD(XPLMMeasureString, "Measure String."),
    SC_METHOD_END,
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

PyModuleDef XPLMGraphicsModule = SC_MODULE_DEFINITION(kStyle.name, XPLMGraphicsMethods);

}  // namespace

void initXPLMGraphics() { SC_RegisterModule(&XPLMGraphicsModule, kXPLMGraphicsConstants); }
