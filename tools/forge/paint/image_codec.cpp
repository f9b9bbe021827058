/*
 * Moves pictures between Cairo image surfaces and PNG or JPEG bytes. PNG goes through Cairo's
 * stream writer and file reader. JPEG goes through libjpeg in memory, converting one row at a time
 * between packed RGB bytes and Cairo's 32-bit ARGB words. The format is picked from the leading
 * signature bytes, and ProbePictureSize reads a size from the header bytes alone, without
 * decoding.
 */
#include "paint/image_codec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
// jpeglib.h needs size_t and FILE declared first.
#include <jpeglib.h>

namespace forge {

namespace {

// Cairo hands over the PNG in chunks, and each one is appended to the Bytes passed as the closure.
// Success is returned every time, so this callback never stops the write.
cairo_status_t AppendToBytes(void* closure, const unsigned char* data, unsigned int length) {
    Bytes* out = static_cast<Bytes*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

// libjpeg reports fatal errors through a callback that must not return.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void OnJpegError(j_common_ptr info) {
    // manager is JpegError's first member, so the err pointer libjpeg hands back can be cast to
    // the whole struct to reach the jump buffer.
    JpegError* error = reinterpret_cast<JpegError*>(info->err);
    std::longjmp(error->jump, 1);
}

bool IsPng(const Bytes& bytes) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The size check comes first, so memcmp never reads past a short buffer.
    return bytes.size() >= 8 && std::memcmp(bytes.data(), kSignature, 8) == 0;
}

bool IsJpeg(const Bytes& bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

// Reads four bytes with the most significant byte first, as PNG stores its integers; the caller
// must make sure at + 4 is in range.
std::uint32_t BigEndian32(const Bytes& bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

cairo_surface_t* DecodeJpeg(const Bytes& bytes) {
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = OnJpegError;
    // Declared volatile so the surface created after setjmp is still seen when longjmp returns to
    // the error branch.
    cairo_surface_t* volatile surface = nullptr;
    Bytes row;  // declared before the jump point so an error skips no destructor
    // setjmp returns nonzero only when OnJpegError jumps back; the decoder is then torn down, any
    // half-filled surface is freed, and the result is nullptr.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        if (surface) cairo_surface_destroy(surface);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // RGB output makes every scanline three bytes per pixel, the size the row buffer is given
    // below.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const int width = static_cast<int>(info.output_width);
    const int height = static_cast<int>(info.output_height);
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Flush before writing pixels directly, so no pending Cairo drawing lands on top of them
    // later.
    cairo_surface_flush(surface);
    unsigned char* pixels = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    row.resize(static_cast<std::size_t>(width) * 3);
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        // Rows are addressed through the stride, which Cairo may pad beyond width * 4.
        std::uint32_t* out = reinterpret_cast<std::uint32_t*>(pixels + y * stride);
        // Every pixel gets full alpha, so its colour bytes are already premultiplied as Cairo
        // expects.
        for (int x = 0; x < width; ++x)
            out[x] = 0xff000000u | (std::uint32_t{row[3 * x]} << 16) |
                     (std::uint32_t{row[3 * x + 1]} << 8) | std::uint32_t{row[3 * x + 2]};
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    // Marking the surface dirty tells Cairo its pixels were changed outside its own drawing calls.
    cairo_surface_mark_dirty(surface);
    return surface;
}

}  // namespace

Bytes EncodePng(const Canvas& canvas) {
    Bytes out;
    cairo_surface_flush(canvas.surface());
    cairo_surface_write_to_png_stream(canvas.surface(), AppendToBytes, &out);
    return out;
}

Bytes EncodeJpeg(const Canvas& canvas, int quality) {
    cairo_surface_flush(canvas.surface());
    const unsigned char* pixels = cairo_image_surface_get_data(canvas.surface());
    const int stride = cairo_image_surface_get_stride(canvas.surface());
    const int width = canvas.width();

    jpeg_compress_struct info;
    jpeg_error_mgr error;
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output buffer and grows it as it writes; it is copied out and freed
    // with free below.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(canvas.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    Bytes row(static_cast<std::size_t>(width) * 3);
    while (info.next_scanline < info.image_height) {
        // Cairo keeps native-endian 0xAARRGGBB words; opaque canvases only.
        const std::uint32_t* in = reinterpret_cast<const std::uint32_t*>(
            pixels + static_cast<int>(info.next_scanline) * stride);
        // Shifting the native 32-bit word picks out red, green and blue by value, so this works on
        // either byte order.
        for (int x = 0; x < width; ++x) {
            row[3 * x] = static_cast<std::uint8_t>(in[x] >> 16);
            row[3 * x + 1] = static_cast<std::uint8_t>(in[x] >> 8);
            row[3 * x + 2] = static_cast<std::uint8_t>(in[x]);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    // The bytes are copied before jpeg_destroy_compress and free release the buffer.
    Bytes out(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return out;
}

cairo_surface_t* LoadPicture(const std::string& path) {
    const Bytes bytes = ReadFile(path);
    // A JPEG is decoded from the bytes already read; a PNG is read again from the path by Cairo.
    if (IsJpeg(bytes)) return DecodeJpeg(bytes);
    if (!IsPng(bytes)) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create_from_png(path.c_str());
    // Cairo returns an error surface, not null, when it fails, so the status is checked and that
    // surface destroyed.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

bool ProbePictureSize(const Bytes& bytes, int* width, int* height) {
    // A PNG begins with the 8-byte signature, then the first chunk's length at offset 8 and its
    // type at 12, so width sits at 16 and height at 20, 24 bytes in all.
    if (IsPng(bytes)) {
        // The IHDR chunk comes first: length, "IHDR", width, height.
        if (bytes.size() < 24 || std::memcmp(&bytes[12], "IHDR", 4) != 0) return false;
        *width = static_cast<int>(BigEndian32(bytes, 16));
        *height = static_cast<int>(BigEndian32(bytes, 20));
        return true;
    }
    if (!IsJpeg(bytes)) return false;
    // Walk the markers to the first start-of-frame.
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        // Anything but a marker byte where a marker should start ends the walk, as does running
        // out of bytes.
        if (bytes[at] != 0xff) return false;
        const int marker = bytes[at + 1];
        // The two-byte big-endian segment length counts itself but not the two marker bytes, hence
        // the step of 2 + length below.
        const std::size_t length = (std::size_t{bytes[at + 2]} << 8) | bytes[at + 3];
        // The three excluded codes share the 0xc0-0xcf range but carry no frame size.
        const bool startOfFrame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (startOfFrame) {
            // The frame header holds the length, one precision byte, then height before width,
            // each two bytes big-endian, so bytes up to at + 8 must be present.
            if (at + 9 > bytes.size()) return false;
            *height = (bytes[at + 5] << 8) | bytes[at + 6];
            *width = (bytes[at + 7] << 8) | bytes[at + 8];
            return true;
        }
        at += 2 + length;
    }
    return false;
}

}  // namespace forge
