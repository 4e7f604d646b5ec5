// The control API of SimHostPictures.h, over the simulated world.
#include "SimHostPictures.h"

#include "Screenshots.h"

namespace simhost {

// Forwards picture calls to sim, where reading and writing a PNG report failure by result and
// error text.
bool StartPictures(std::string* error) { return sim::StartPictures(error); }
bool PicturesAvailable() { return sim::PicturesAvailable(); }
Picture ScreenPicture() { return sim::ScreenPicture(); }
// Returns nothing, so the caller learns no outcome here; the "screenshot" event passes its events
// file line along.
void RequestScreenshot(const std::string& path, int line) { sim::RequestScreenshot(path, line); }
bool WritePng(const std::string& path, const Picture& picture, std::string* error) {
    return sim::WritePng(path, picture, error);
}
bool ReadPng(const std::string& path, Picture* picture, std::string* error) {
    return sim::ReadPng(path, picture, error);
}

}  // namespace simhost
