// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

// Build-time tool: decodes a picture once and writes its pixels as C++ source, so the program
// shows it without reading a file or decoding anything when it starts. An opaque picture is kept
// as opaque pixels, which Qt copies onto the screen as they are instead of blending them; with a
// size given, only the part of the picture that the window ever shows, from the top-left
// corner, is kept.
//
// Usage: embed_image <picture> <variable name> <output .cpp> [<width>x<height>]
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4 && args.size() != 5) {
        QTextStream(stderr)
            << "usage: embed_image <picture> <variable name> <output .cpp> [<width>x<height>]\n";
        return 2;
    }
    QImage image(args[1]);
    if (args.size() == 5) {
        const QStringList size = args[4].split(u'x');
        image = image.copy(0, 0, size.value(0).toInt(), size.value(1).toInt());
    }
    const bool opaque = !image.hasAlphaChannel();
    image = image.convertToFormat(
        opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    if (image.isNull()) {
        QTextStream(stderr) << "embed_image: cannot read " << args[1] << '\n';
        return 1;
    }
    QFile file(args[3]);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        QTextStream(stderr) << "embed_image: cannot write " << args[3] << '\n';
        return 1;
    }
    QTextStream out(&file);
    out << "// Made by embed_image from " << QFileInfo(args[1]).fileName()
        << " at build time; not to be edited.\n"
        << "#include \"ui/embedded_image.h\"\n\n"
        << "namespace {\nconst std::uint32_t pixels[] = {";
    // Whole 32-bit words keep the pixels right on any byte order.
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out << ((x % 8) ? " " : "\n    ") << "0x" << QString::number(line[x], 16) << "u,";
    }
    out << "\n};\n} // namespace\n\n"
        << "extern const oxilc::EmbeddedImage " << args[2] << " = {" << image.width() << ", "
        << image.height() << ", pixels, " << (opaque ? "true" : "false") << "};\n";
    // The stream holds the text back until it is flushed: only then does a failed write show.
    out.flush();
    const bool written = out.status() == QTextStream::Ok && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        QTextStream(stderr) << "embed_image: cannot write " << args[3] << ": " << file.errorString()
                            << '\n';
        return 1;
    }
    return 0;
}
