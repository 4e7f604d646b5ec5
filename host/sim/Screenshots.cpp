// Pictures of the screen: the frame's pixels read back from the offscreen context at the end of the frame
// and written as PNG files where the frame's requests asked.
#include "Screenshots.h"

#include <GL/gl.h>

#include <algorithm>
#include <vector>

#include "Desktop.h"
#include "Display.h"
#include "FailedEvents.h"
#include "Frames.h"
#include "GlContext.h"
#include "HostLog.h"
#include "PictureRecords.h"
#include "WindowRecords.h"

namespace simhost {
namespace {

struct Request {
    std::string path;
    int line = 0;  // the events file's line, 0 otherwise
};

std::vector<Request>& Requests() {
    static std::vector<Request> requests;
    return requests;
}

std::string Where(int line) { return line ? "events line " + std::to_string(line) + ": " : std::string(); }

}  // namespace

bool sim::StartPictures(std::string* error) {
    static bool reported = false;
    std::string why;
    if (MakePictureContext(&why)) return true;
    if (!reported) {
        reported = true;
        sim::HostLog("cannot draw pictures: " + why);
    }
    if (error) *error = why;
    return false;
}

bool sim::PicturesAvailable() { return HasPictureContext(); }

Picture sim::ScreenPicture() {
    Picture picture;
    if (!HasPictureContext()) return picture;
    picture.width = ScreenWidth();
    picture.height = ScreenHeight();
    std::vector<std::uint8_t> bottomUp(static_cast<std::size_t>(ScreenWidth()) * ScreenHeight() * 3);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, ScreenWidth(), ScreenHeight(), GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    // OpenGL reads from the bottom row up; a picture holds its top row first.
    picture.rgb.resize(bottomUp.size());
    const std::size_t row = static_cast<std::size_t>(ScreenWidth()) * 3;
    for (int y = 0; y < ScreenHeight(); ++y)
        std::copy_n(bottomUp.data() + (ScreenHeight() - 1 - y) * row, row, picture.rgb.data() + y * row);
    return picture;
}

void sim::RequestScreenshot(const std::string& path, int line) {
    sim::StartPictures();
    Requests().push_back({path, line});
}

void FinishScreenshotFrame() {
    if (Requests().empty()) return;
    const std::vector<Request> requests = Requests();
    Requests().clear();
    const Picture picture = sim::ScreenPicture();
    for (const Request& request : requests) {
        if (!HasPictureContext()) {
            // Why is in the log once already (no EGL device); each picture that could not be made fails.
            NoteFailedEvent();
            continue;
        }
        std::string error;
        if (sim::WritePng(request.path, picture, &error)) {
            sim::HostLog("screenshot of frame " + std::to_string(sim::FrameCount()) + " written to " + request.path);
            continue;
        }
        NoteFailedEvent();
        sim::HostLog(Where(request.line) + "cannot write the screenshot to " + request.path +
                (error.empty() ? "" : " (" + error + ")"));
    }
}

void ResetScreenshots() { Requests().clear(); }

}  // namespace simhost
