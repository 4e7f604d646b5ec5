// Internal to the substitute host: the view of the 3-D world from the camera, for the 3-D drawing
// phases (a perspective projection) and for what the host itself shows of the world in pictures (a
// marker at each instance).
#pragma once

namespace simhost {

// The camera's view: a perspective of 60 degrees across the screen's width at zoom 1 (narrower as the
// camera zooms in), from the camera's position and angles, looking along its heading (degrees clockwise
// from north, the local -z) and pitch, rolled by its roll; nearest 1 m, farthest 100 km.
struct ViewMatrices {
    double projection[16];  // column-major, as OpenGL loads them
    double modelview[16];
};
ViewMatrices CameraView();

// Where a point of the local coordinates appears on the screen (pixels, y up); false when it lies
// behind the camera or outside the view.
namespace sim {
bool ProjectToScreen(double x, double y, double z, float* screenX, float* screenY);
}  // namespace sim

// The 3-D phases draw with the camera's view; without a picture context this does nothing.
void UseWorldProjection();

// The instances as markers (an orange diamond each), drawn first in a frame's picture.
void PaintWorldMarkers();

// True while the frame's drawing phases run: what must not be done from a drawing callback asks it.
bool WorldDrawing();
void SetWorldDrawing(bool drawing);

}  // namespace simhost
