// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

#pragma once

#include <QImage>

#include <cstdint>

namespace oxilc {

// A picture decoded at build time: 32-bit pixels compiled into the program, opaque RGB where the
// picture has no transparency, premultiplied ARGB where it has.
struct EmbeddedImage {
    int width;
    int height;
    const std::uint32_t* pixels;
    bool opaque;

    // Wraps the compiled pixels without copying or decoding them.
    QImage image() const
    {
        return QImage(reinterpret_cast<const uchar*>(pixels), width, height, width * 4,
            opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    }
};

} // namespace oxilc

// The part of the window's background picture that the window shows, from its top-left corner:
// the whole client area, whose size the build sets.
extern const oxilc::EmbeddedImage backgroundPicture;
// The 16 x 16 window and program icon, transparent outside its mask.
extern const oxilc::EmbeddedImage iconPicture;
