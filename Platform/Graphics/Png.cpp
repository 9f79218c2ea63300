/*
 * Reads PNG files into 32-bit surfaces and writes surfaces out as 24-bit ones, through libpng's
 * simplified interface. Any failure becomes an exception with the file's path and libpng's
 * message.
 */
#include "Graphics/Png.h"

#include <png.h>

#include <bit>

namespace salita {

// Each pixel of ARGB8888 lies in memory as blue, green, red and alpha.
static_assert(std::endian::native == std::endian::little);

Owned<SDL_Surface> Png::Read(const std::filesystem::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0) {
        throw std::runtime_error("cannot read asset " + file.string() + ": " + image.message);
    }
    // The first call has filled in the size; the format is chosen before the second one decodes.
    // BGRA names the bytes in memory order, which on a little-endian machine is SDL's ARGB8888.
    image.format = PNG_FORMAT_BGRA;
    auto surface = NewSurface(static_cast<int>(image.width), static_cast<int>(image.height));
    // libpng counts the stride in components, which at one byte each equals SDL's pitch.
    if (png_image_finish_read(&image, nullptr, surface->pixels, surface->pitch, nullptr) == 0) {
        throw std::runtime_error("cannot read asset " + file.string() + ": " + image.message);
    }
    return surface;
}

void Png::Write(const SDL_Surface& picture, const std::filesystem::path& file) {
    const auto opaque = Own(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&picture), SDL_PIXELFORMAT_RGB24, 0),
                            "cannot write " + file.string());
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(opaque->w),
                    .height = static_cast<png_uint_32>(opaque->h),
                    .format = PNG_FORMAT_RGB};
    if (png_image_write_to_file(&image, file.c_str(), 0, opaque->pixels, opaque->pitch, nullptr) == 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + image.message);
    }
}

}  // namespace salita
