// Picture files: PNG through Cairo, JPEG through libjpeg. The game takes the
// format from a file's content, so ".dat" pictures are PNG data.
#pragma once

#include <cairo.h>

#include "forge_files.h"
#include "paint/canvas.h"

namespace forge {

Bytes EncodePng(const Canvas& canvas);
// Baseline JPEG of the canvas's colour (alpha is dropped), QUALITY 0-100.
Bytes EncodeJpeg(const Canvas& canvas, int quality);

// Reads a PNG or JPEG file (by content) into a new ARGB32 surface; nullptr
// when it cannot be read. The caller destroys the surface.
cairo_surface_t* LoadPicture(const std::string& path);

// The pixel size written in a PNG or JPEG header; false when BYTES is neither.
bool ProbePictureSize(const Bytes& bytes, int* width, int* height);

}  // namespace forge
