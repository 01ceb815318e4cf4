#pragma once

#include <QImage>

#include <cstdint>

namespace oxilc {

// A picture decoded at build time: premultiplied ARGB pixels compiled into the program.
struct EmbeddedImage {
    int width;
    int height;
    const std::uint32_t* pixels;

    // Wraps the compiled pixels without copying or decoding them.
    QImage image() const
    {
        return QImage(reinterpret_cast<const uchar*>(pixels), width, height, width * 4,
            QImage::Format_ARGB32_Premultiplied);
    }
};

} // namespace oxilc

// The window's background picture, 288 x 215.
extern const oxilc::EmbeddedImage backgroundPicture;
// The 16 x 16 window and program icon, transparent outside its mask.
extern const oxilc::EmbeddedImage iconPicture;
