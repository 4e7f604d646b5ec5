// PNG files through libpng's simplified interface: RGB, 8 bits a channel, rows from the top.
#include <png.h>

#include <cstring>

#include "PictureRecords.h"
#include "Screenshots.h"

namespace simhost {

// Turns a Picture into a PNG file and back, each function filling a zeroed png_image for libpng
// and copying its message to the caller's optional error string on failure.
bool sim::WritePng(const std::string& path, const Picture& picture, std::string* error) {
    // A 2 by 2 picture must hold exactly 12 bytes. libpng is given no buffer length, so a shorter
    // buffer would be read past its end.
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.rgb.size() != static_cast<std::size_t>(picture.width) * picture.height * 3) {
        if (error) *error = "no picture to write";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGB;
    const bool ok = png_image_write_to_file(&image, path.c_str(), 0, picture.rgb.data(), 0, nullptr) != 0;
    if (!ok && error) *error = image.message;
    png_image_free(&image);
    return ok;
}

bool sim::ReadPng(const std::string& path, Picture* picture, std::string* error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        if (error) *error = image.message;
        return false;
    }
    // Set before PNG_IMAGE_SIZE, which computes the buffer size from it; libpng converts other
    // colour types to it.
    image.format = PNG_FORMAT_RGB;
    Picture read;
    read.width = static_cast<int>(image.width);
    read.height = static_cast<int>(image.height);
    read.rgb.resize(PNG_IMAGE_SIZE(image));
    // With no background given, transparent pixels are blended onto the zero-filled buffer, so
    // they darken towards black.
    if (!png_image_finish_read(&image, nullptr, read.rgb.data(), 0, nullptr)) {
        if (error) *error = image.message;
        png_image_free(&image);
        return false;
    }
    if (picture) *picture = std::move(read);
    return true;
}

}  // namespace simhost
