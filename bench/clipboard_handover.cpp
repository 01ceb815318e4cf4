// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

// Marks the moment at which Qt hands a program the clipboard's text, in the program as built:
// preloaded (LD_PRELOAD), this library stands in for QClipboard::text(), calls Qt's own and
// appends to the file that OXILC_HANDOVER_LOG names one line per call,
// "<called us> <returned us> <characters>", in microseconds of the monotonic clock.
// bench/paste_size.sh preloads it into oxilc to split the time of a paste into Qt's share, up
// to the hand-over, and the program's own, after it.
#include <QClipboard>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <dlfcn.h>

namespace {

long long microseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1'000'000LL + now.tv_nsec / 1'000;
}

} // namespace

QString QClipboard::text(Mode mode) const
{
    // Qt's own definition, the next one after this library's. The Itanium C++ ABI passes a
    // member function's result slot and object as a plain function's result slot and first
    // argument, so it is called as one.
    using Text = QString (*)(const QClipboard*, Mode);
    static const auto qtText
        = reinterpret_cast<Text>(dlsym(RTLD_NEXT, "_ZNK10QClipboard4textENS_4ModeE"));
    if (qtText == nullptr)
        std::abort();
    const long long called = microseconds();
    QString text = qtText(this, mode);
    const long long returned = microseconds();
    if (const char* name = std::getenv("OXILC_HANDOVER_LOG")) {
        if (std::FILE* log = std::fopen(name, "a")) {
            std::fprintf(
                log, "%lld %lld %lld\n", called, returned, static_cast<long long>(text.size()));
            std::fclose(log);
        }
    }
    return text;
}
