// The offscreen OpenGL context: EGL on Mesa's software renderer (llvmpipe), a pbuffer of the main
// monitor's size and a compatibility-profile context, since the plugin and scripts draw in immediate mode. The software
// device is preferred even where a GPU exists, so a picture is the same on every machine.
#include "GlContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>

#include <cstring>

#include "Desktop.h"
#include "GraphicsRecords.h"
#include "WindowRecords.h"

namespace simhost {
namespace {

struct ContextState {
    bool tried = false;
    bool current = false;
    std::string error;
};

ContextState& State() {
    static ContextState state;
    return state;
}

std::string EglError(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " failed (EGL error " + code + ")";
}

// The simulator's own textures (XPLMGetTexture's numbers), made first so that OpenGL never hands their
// names out: one white texel each, so what a plugin draws with them shows in its own colour.
void MakeSimulatorTextures() {
    const unsigned char white[4] = {255, 255, 255, 255};
    for (int name : {kInterfaceTexture, kPaintTexture, kLiteMapTexture}) {
        glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(name));
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
}

// The software device's display, else the surfaceless platform's; EGL_NO_DISPLAY when neither exists.
EGLDisplay SoftwareDisplay() {
    auto getDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    auto queryDevices = reinterpret_cast<PFNEGLQUERYDEVICESEXTPROC>(eglGetProcAddress("eglQueryDevicesEXT"));
    auto queryDevice = reinterpret_cast<PFNEGLQUERYDEVICESTRINGEXTPROC>(eglGetProcAddress("eglQueryDeviceStringEXT"));
    if (!getDisplay) return EGL_NO_DISPLAY;
    if (queryDevices && queryDevice) {
        EGLDeviceEXT devices[16];
        EGLint count = 0;
        if (queryDevices(16, devices, &count)) {
            for (EGLint i = 0; i < count; ++i) {
                const char* extensions = queryDevice(devices[i], EGL_EXTENSIONS);
                if (extensions && std::strstr(extensions, "EGL_MESA_device_software"))
                    return getDisplay(EGL_PLATFORM_DEVICE_EXT, devices[i], nullptr);
            }
        }
    }
    return getDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

bool Make(std::string* error) {
    EGLDisplay display = SoftwareDisplay();
    if (display == EGL_NO_DISPLAY) return *error = "no EGL device (no software or surfaceless display)", false;
    EGLint major = 0, minor = 0;
    if (!eglInitialize(display, &major, &minor)) return *error = "no EGL device: " + EglError("eglInitialize"), false;
    if (!eglBindAPI(EGL_OPENGL_API)) return *error = EglError("eglBindAPI(OpenGL)"), false;
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8,
                                       EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_DEPTH_SIZE, 16,
                                       EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    if (!eglChooseConfig(display, configAttributes, &config, 1, &configs) || configs < 1)
        return *error = "no EGL configuration for an RGBA pbuffer with OpenGL", false;
    const EGLint surfaceAttributes[] = {EGL_WIDTH, ScreenWidth(), EGL_HEIGHT, ScreenHeight(), EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (surface == EGL_NO_SURFACE) return *error = EglError("eglCreatePbufferSurface"), false;
    const EGLint contextAttributes[] = {EGL_CONTEXT_OPENGL_PROFILE_MASK,
                                        EGL_CONTEXT_OPENGL_COMPATIBILITY_PROFILE_BIT, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) return *error = EglError("eglCreateContext(compatibility profile)"), false;
    if (!eglMakeCurrent(display, surface, surface, context)) return *error = EglError("eglMakeCurrent"), false;
    MakeSimulatorTextures();
    return true;
}

}  // namespace

bool MakePictureContext(std::string* error) {
    ContextState& state = State();
    if (!state.tried) {
        state.tried = true;
        state.current = Make(&state.error);
    }
    if (!state.current && error) *error = state.error;
    return state.current;
}

bool HasPictureContext() { return State().current; }

}  // namespace simhost
