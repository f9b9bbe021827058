/*
 * Runs the picture forge in a shell and reads its output back for the tests. ForgePictures writes
 * pictures into the tree's dat folder, and LoadForgedPicture reads one through cairo into a
 * row-by-row pixel vector. Light and SolidPixels then measure that vector, so forging must come
 * first.
 */
#include "forge_pictures.h"

#include <cairo.h>

#include <algorithm>
#include <cstdlib>

#include "forge_files.h"
#include "paint/image_codec.h"

int ForgedPicture::Light(int x, int y) const {
    const std::uint32_t p = At(x, y);
    // The colour is premultiplied, so a faint pixel's channels are already scaled down by its
    // alpha.
    return static_cast<int>(std::max({(p >> 16) & 0xff, (p >> 8) & 0xff, p & 0xff}));
}

int ForgedPicture::SolidPixels(int left, int top, int w, int h) const {
    int count = 0;
    for (int y = top; y < top + h; ++y)
        for (int x = left; x < left + w; ++x) count += Solid(x, y);
    return count;
}

bool ForgePictures(const TempRunTree& tree, const std::vector<std::string>& prefixes) {
    // Turning off the sanitizer's leak check keeps leaks in the forge from changing its exit
    // status.
    std::string command =
        "ASAN_OPTIONS=detect_leaks=0 '" VERMINA2_FORGE_IMAGES "' '" + tree.path() + "/dat'";
    for (const std::string& prefix : prefixes) command += " '" + prefix + "'";
    command += " > /dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

ForgedPicture LoadForgedPicture(const TempRunTree& tree, const std::string& gamePath) {
    ForgedPicture picture;
    cairo_surface_t* surface =
        forge::LoadPicture(forge::OutputPath(tree.path() + "/dat", gamePath));
    if (!surface) return picture;
    // Flushing first makes cairo's pixel data current before it is read.
    cairo_surface_flush(surface);
    picture.width = cairo_image_surface_get_width(surface);
    picture.height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < picture.height; ++y) {
        // A row's stride may be wider than width times four bytes, so each row is copied alone and
        // any padding is dropped.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        picture.pixels.insert(picture.pixels.end(), row, row + picture.width);
    }
    cairo_surface_destroy(surface);
    return picture;
}
