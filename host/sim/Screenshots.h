// Internal to the substitute host: the pictures asked for during a frame, written at its end.
#pragma once

namespace simhost {

void FinishScreenshotFrame();
void ResetScreenshots();

}  // namespace simhost
