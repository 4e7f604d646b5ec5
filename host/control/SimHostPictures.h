// Control API of the substitute host for pictures: what a frame drew, as a person would see it.
//
// The host draws with real OpenGL only once pictures were asked for: StartPictures makes an offscreen
// context (EGL on Mesa's software renderer, the main monitor's size, compatibility profile) and makes it current for
// the rest of the process. Without it every GL call of the host and the plugins does nothing, and runs
// that never ask for pictures need no renderer at all.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "PictureRecords.h"

namespace simhost {

// Makes the offscreen context current, once per process; later calls answer what the first found.
// Without an EGL device: false, with *error saying why, and one line in the host log (only the first
// time).
bool StartPictures(std::string* error = nullptr);
bool PicturesAvailable();

// The screen as the last finished frame left it (empty without a context).
Picture ScreenPicture();

// Writes the screen of the frame now running (or of the next one, between frames) to a PNG at path at
// its end. Asks for pictures when not yet done. A path that cannot be written is one line in the host
// log naming it; it, and a picture asked for without a context, count as a failed event. line is the
// events file's line, 0 when asked for otherwise. Each picture written is a line in the host log.
void RequestScreenshot(const std::string& path, int line = 0);

// PNG files through libpng: RGB, 8 bits a channel. Reading converts any PNG to that form.
bool WritePng(const std::string& path, const Picture& picture, std::string* error = nullptr);
bool ReadPng(const std::string& path, Picture* picture, std::string* error = nullptr);

}  // namespace simhost
