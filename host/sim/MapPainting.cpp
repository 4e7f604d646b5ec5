// How the map looks in pictures: a pale ground over the whole screen, the layers' own drawing in map
// units, icons cut from their PNG sheets (read with libpng, kept as textures while the process lives)
// and labels in the host's font.
#include <GL/gl.h>
#include <png.h>

#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "Font.h"
#include "GlContext.h"
#include "HostLog.h"
#include "Map.h"
#include "Root.h"

namespace simhost {
namespace {

constexpr float kGround[3] = {0.82f, 0.86f, 0.78f};
constexpr float kLabelColour[3] = {0.1f, 0.1f, 0.25f};

struct Sheet {
    bool ok = false;
    GLuint texture = 0;
    int width = 0, height = 0;
};

std::map<std::string, Sheet>& Sheets() {
    static std::map<std::string, Sheet> sheets;
    return sheets;
}

float ScreenX(float mapX) { return mapX - kMapBounds[0]; }
float ScreenY(float mapY) { return mapY - kMapBounds[3]; }

// Loaded once per path; a sheet that cannot be read is said once in the host log and never drawn.
const Sheet& LoadSheet(const std::string& path) {
    auto found = Sheets().find(path);
    if (found != Sheets().end()) return found->second;
    Sheet& sheet = Sheets()[path];
    const std::string full = !path.empty() && path[0] == '/' ? path : sim::Root() + path;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    std::vector<unsigned char> rgba;
    bool ok = png_image_begin_read_from_file(&image, full.c_str()) != 0;
    if (ok) {
        image.format = PNG_FORMAT_RGBA;
        rgba.resize(PNG_IMAGE_SIZE(image));
        // Rows from the bottom, as OpenGL takes them: libpng's negative stride stores the last row first.
        ok = png_image_finish_read(&image, nullptr, rgba.data(), -static_cast<png_int_32>(PNG_IMAGE_ROW_STRIDE(image)),
                                   nullptr) != 0;
    }
    if (!ok) {
        sim::HostLog("Map icon sheet not loaded: " + path + ": " + (image.message[0] ? image.message : "not a PNG file"));
        png_image_free(&image);
        return sheet;
    }
    sheet.ok = true;
    sheet.width = static_cast<int>(image.width);
    sheet.height = static_cast<int>(image.height);
    glGenTextures(1, &sheet.texture);
    glBindTexture(GL_TEXTURE_2D, sheet.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, sheet.width, sheet.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return sheet;
}

}  // namespace

void PaintMapGround() {
    if (!HasPictureContext()) return;
    glDisable(GL_TEXTURE_2D);
    glColor3fv(kGround);
    glBegin(GL_QUADS);
    glVertex2f(0, 0);
    glVertex2f(1024, 0);
    glVertex2f(1024, 768);
    glVertex2f(0, 768);
    glEnd();
}

// The layers draw in map units: the bounds are the screen.
void UseMapProjection() {
    if (!HasPictureContext()) return;
    glViewport(0, 0, 1024, 768);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(kMapBounds[0], kMapBounds[2], kMapBounds[3], kMapBounds[1], -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Centred on its point, mapWidth wide (a map unit is a screen pixel here), as tall as its cell's shape
// makes it, turned clockwise by its rotation. Cell t counts rows from the sheet's bottom.
void PaintMapIcon(const MapIcon& icon) {
    if (!HasPictureContext()) return;
    const Sheet& sheet = LoadSheet(icon.sheet);
    if (!sheet.ok) return;
    const float cellWidth = static_cast<float>(sheet.width) / icon.ds, cellHeight = static_cast<float>(sheet.height) / icon.dt;
    const float halfW = icon.width / 2, halfH = icon.width * cellHeight / cellWidth / 2;
    const float s0 = static_cast<float>(icon.s) / icon.ds, s1 = static_cast<float>(icon.s + 1) / icon.ds;
    const float t0 = static_cast<float>(icon.t) / icon.dt, t1 = static_cast<float>(icon.t + 1) / icon.dt;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1024, 0, 768, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glTranslatef(ScreenX(icon.mapX), ScreenY(icon.mapY), 0);
    glRotatef(-icon.rotation, 0, 0, 1);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, sheet.texture);
    glColor4f(1, 1, 1, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(s0, t0), glVertex2f(-halfW, -halfH);
    glTexCoord2f(s1, t0), glVertex2f(halfW, -halfH);
    glTexCoord2f(s1, t1), glVertex2f(halfW, halfH);
    glTexCoord2f(s0, t1), glVertex2f(-halfW, halfH);
    glEnd();
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_TEXTURE_2D);
    glLoadIdentity();
}

// The label's text starts at its point, on its baseline.
void PaintMapLabel(const MapLabel& label) {
    if (!HasPictureContext()) return;
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 1024, 0, 768, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    DrawFontText(static_cast<int>(std::lround(ScreenX(label.mapX))), static_cast<int>(std::lround(ScreenY(label.mapY))),
                 label.text, kLabelColour, 0, 0);
}

// The textures go with the process's one context; a reset only forgets which paths were read.
void ForgetMapSheets() {
    for (auto& entry : Sheets())
        if (entry.second.texture != 0 && HasPictureContext()) glDeleteTextures(1, &entry.second.texture);
    Sheets().clear();
}

}  // namespace simhost
