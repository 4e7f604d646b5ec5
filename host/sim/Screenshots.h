// Internal to the substitute host: the pictures asked for during a frame, written at its end.
#pragma once

#include <string>

#include "PictureRecords.h"

namespace simhost {

void FinishScreenshotFrame();
void ResetScreenshots();

// What the control API stands on (its SimHost*.h headers declare the same names in simhost).
namespace sim {
bool StartPictures(std::string* error = nullptr);
bool PicturesAvailable();
Picture ScreenPicture();
void RequestScreenshot(const std::string& path, int line);
bool WritePng(const std::string& path, const Picture& picture, std::string* error);
bool ReadPng(const std::string& path, Picture* picture, std::string* error);
}  // namespace sim

}  // namespace simhost
