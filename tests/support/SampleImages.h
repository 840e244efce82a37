#pragma once

#include "runtime/Files.h"
#include "support/TestFiles.h"

// The files that independent tools write in tests/fixtures/images. A program that uses them NEEDS sample_images.

namespace rb {

inline std::wstring SampleImagePath(const std::wstring& name) {
    return FixturePath(L"images\\" + name);
}

/// What the image shows, row by row, as 0xAARRGGBB that is not premultiplied.
inline std::vector<std::uint32_t> SampleImagePixels(const std::wstring& name) {
    const TBytes bytes = ReadAllBytes(SampleImagePath(name + L".pixels"));
    std::vector<std::uint32_t> pixels(bytes.size() / sizeof(std::uint32_t));
    std::memcpy(pixels.data(), bytes.data(), bytes.size());
    return pixels;
}

} // namespace rb
