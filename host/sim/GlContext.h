// Internal to the substitute host: the one offscreen OpenGL context pictures are drawn in.
#pragma once

#include <string>

namespace simhost {

// Makes the context current (once per process); false with *error when EGL gives none.
bool MakePictureContext(std::string* error);
// True while the context is current: the host's own drawing is skipped without it.
bool HasPictureContext();

}  // namespace simhost
