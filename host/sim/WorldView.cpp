// The camera's perspective, computed here once so that the 3-D phases' OpenGL projection and the
// host's own markers agree on where a point of the world appears.
#include "WorldView.h"

#include <GL/gl.h>

#include <cmath>

#include "Camera.h"
#include "Desktop.h"
#include "GlContext.h"
#include "Instances.h"

namespace simhost {
namespace {

constexpr double kFieldOfViewDegrees = 60.0;  // across the width, at zoom 1
constexpr double kNear = 1.0, kFar = 100000.0;
constexpr double kPi = 3.14159265358979323846;

bool gDrawing = false;

using Matrix = double[16];

// The diagonal of a 4x4 matrix lies at 0, 5, 10 and 15, the multiples of 5.
void Identity(Matrix m) {
    for (int i = 0; i < 16; ++i) m[i] = (i % 5 == 0) ? 1.0 : 0.0;
}

// out = a * b (column-major)
void Multiply(const Matrix a, const Matrix b, Matrix out) {
    // The product is gathered in a local matrix, so out may be the same array as a or b;
    // CameraView relies on this when it multiplies m in place.
    Matrix r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            double sum = 0;
            for (int k = 0; k < 4; ++k) sum += a[k * 4 + row] * b[col * 4 + k];
            r[col * 4 + row] = sum;
        }
    for (int i = 0; i < 16; ++i) out[i] = r[i];
}

// A rotation by degrees about the axis (as glRotate makes it).
void Rotation(double degrees, double ax, double ay, double az, Matrix m) {
    const double a = degrees * kPi / 180.0, c = std::cos(a), s = std::sin(a), t = 1.0 - c;
    Identity(m);
    m[0] = t * ax * ax + c, m[4] = t * ax * ay - s * az, m[8] = t * ax * az + s * ay;
    m[1] = t * ax * ay + s * az, m[5] = t * ay * ay + c, m[9] = t * ay * az - s * ax;
    m[2] = t * ax * az - s * ay, m[6] = t * ay * az + s * ax, m[10] = t * az * az + c;
}

// Writes out while still reading in, so the two must be different arrays.
void Transform(const Matrix m, const double in[4], double out[4]) {
    for (int row = 0; row < 4; ++row)
        out[row] = m[row] * in[0] + m[4 + row] * in[1] + m[8 + row] * in[2] + m[12 + row] * in[3];
}

}  // namespace

ViewMatrices CameraView() {
    const XPLMCameraPosition_t camera = sim::CameraPosition();
    ViewMatrices view;
    // Zoom is a divisor below, so zero or a negative value counts as 1.
    const double zoom = camera.zoom > 0.0f ? camera.zoom : 1.0;
    // Dividing by 360 rather than 180 halves the angle as it turns it into radians: tan 30 degrees
    // is 0.577, so p[0] is 1.732 at zoom 1 and 3.464 at zoom 2.
    const double halfWidth = kNear * std::tan(kFieldOfViewDegrees * kPi / 360.0) / zoom;
    const double halfHeight = halfWidth * ScreenHeight() / ScreenWidth();
    double* p = view.projection;
    for (int i = 0; i < 16; ++i) p[i] = 0.0;
    p[0] = kNear / halfWidth;
    p[5] = kNear / halfHeight;
    p[10] = -(kFar + kNear) / (kFar - kNear);
    // Makes the clip w equal to the distance ahead of the camera, because the eye looks along -z.
    // ProjectToScreen tests its sign and divides by it.
    p[11] = -1.0;
    p[14] = -2.0 * kFar * kNear / (kFar - kNear);
    // Roll, then pitch, then heading undone, the camera's position moved to the origin.
    Matrix roll, pitch, heading, move, m;
    Rotation(camera.roll, 0, 0, 1, roll);
    Rotation(-camera.pitch, 1, 0, 0, pitch);
    // With heading 90 this turns a point to the east (+x) onto -z, straight ahead.
    Rotation(camera.heading, 0, 1, 0, heading);
    Identity(move);
    move[12] = -camera.x, move[13] = -camera.y, move[14] = -camera.z;
    // The rightmost matrix acts on a point first: the move, then heading, pitch and roll. Moving
    // later would swing the world about the local origin instead of about the camera.
    Multiply(roll, pitch, m);
    Multiply(m, heading, m);
    Multiply(m, move, view.modelview);
    return view;
}

// The view is worked out anew on each call, so the result follows the camera as it stands. On
// false, screenX and screenY are left unwritten.
bool sim::ProjectToScreen(double x, double y, double z, float* screenX, float* screenY) {
    const ViewMatrices view = CameraView();
    const double point[4] = {x, y, z, 1.0};
    double eye[4], clip[4];
    Transform(view.modelview, point, eye);
    Transform(view.projection, eye, clip);
    // Must come before the division: a point behind the camera has a negative w, and dividing by
    // it would mirror the point into view.
    if (clip[3] <= 0.0) return false;
    // Each runs from -1 to 1 inside the view; nx = 0.5 lands at three quarters of the screen's
    // width, and nz is -1 at 1 m and 1 at 100 km.
    const double nx = clip[0] / clip[3], ny = clip[1] / clip[3], nz = clip[2] / clip[3];
    if (nx < -1.0 || nx > 1.0 || ny < -1.0 || ny > 1.0 || nz < -1.0 || nz > 1.0) return false;
    *screenX = static_cast<float>((nx + 1.0) * 0.5 * ScreenWidth());
    *screenY = static_cast<float>((ny + 1.0) * 0.5 * ScreenHeight());
    return true;
}

void UseWorldProjection() {
    if (!HasPictureContext()) return;
    const ViewMatrices view = CameraView();
    glViewport(0, 0, ScreenWidth(), ScreenHeight());
    glMatrixMode(GL_PROJECTION);
    glLoadMatrixd(view.projection);
    // Modelview is left as the current matrix mode for the drawing that follows.
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(view.modelview);
}

void PaintWorldMarkers() {
    if (!HasPictureContext()) return;
    for (const InstanceState& instance : LiveInstances()) {
        float sx, sy;
        // The test also guards sx and sy, which hold nothing usable unless the projection
        // succeeded.
        if (!instance.placed || !sim::ProjectToScreen(instance.x, instance.y, instance.z, &sx, &sy)) continue;
        constexpr float kHalf = 6.0f;
        glDisable(GL_TEXTURE_2D);
        glColor4f(1.0f, 0.55f, 0.1f, 1.0f);
        glBegin(GL_QUADS);
        // The corners are screen pixels, so the matrices in force must map pixels, not the world's
        // perspective. The diamond keeps 12 pixels across at any distance.
        glVertex2f(sx, sy - kHalf);
        glVertex2f(sx + kHalf, sy);
        glVertex2f(sx, sy + kHalf);
        glVertex2f(sx - kHalf, sy);
        glEnd();
    }
}

bool WorldDrawing() { return gDrawing; }

void SetWorldDrawing(bool drawing) { gDrawing = drawing; }

}  // namespace simhost
