/*
 * Turns entries of the asset table into image files. ForgeImages filters by the ONLY prefixes,
 * finds each entry's painter, has RenderImage paint a canvas of the asset's size and encode it,
 * then writes the bytes atomically. A failure is counted and reported, and the loop goes on with
 * the next asset.
 */
#include "images/image_forge.h"

#include <cstdio>

#include "images/painters.h"
#include "paint/image_codec.h"

namespace forge {

namespace {
constexpr int kJpegQuality = 90;
}

Bytes RenderImage(const ImageAsset& asset, PaintFn paint) {
    // Backdrops and JPEGs carry no alpha: the game draws them as they are.
    const bool opaque = asset.look == Look::Opaque || asset.Format() == ImageFormat::Jpeg;
    Canvas canvas(asset.Width(), asset.Height(), opaque);
    paint(canvas, asset);
    return asset.Format() == ImageFormat::Jpeg ? EncodeJpeg(canvas, kJpegQuality)
                                               : EncodePng(canvas);
}

ForgeResult ForgeImages(const std::string& datDir, const std::vector<std::string>& only) {
    ForgeResult result;
    for (const ImageAsset& asset : ImageAssets()) {
        // An asset with no painter is counted as a failure and skipped, not fatal.
        if (!Selected(asset.path, only)) continue;
        const PaintFn paint = FindPainter(asset);
        if (!paint) {
            std::fprintf(stderr,
                         "forge-images: no generator draws %s (bind one in images/painters.cpp)\n",
                         asset.path.c_str());
            ++result.failed;
            continue;
        }
        const Bytes bytes = RenderImage(asset, paint);
        // Empty encoded bytes count as a failure, the same as a failed write.
        if (!bytes.empty() && WriteFileAtomic(OutputPath(datDir, asset.path), bytes)) {
            ++result.written;
        } else {
            std::fprintf(stderr, "forge-images: failed to write %s\n", asset.path.c_str());
            ++result.failed;
        }
    }
    return result;
}

}  // namespace forge
