// Internal to the substitute host: world (latitude, longitude, altitude) and local (x, y, z in metres)
// coordinates, in the flat-earth projection around the reference point (GraphicsRecords.h).
#pragma once

namespace simhost {

// Either out pointer may be null. The conversion back is the exact inverse of the conversion there.
void WorldToLocal(double latitude, double longitude, double altitude, double* x, double* y, double* z);
void LocalToWorld(double x, double y, double z, double* latitude, double* longitude, double* altitude);

}  // namespace simhost
