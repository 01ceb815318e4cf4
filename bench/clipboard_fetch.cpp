// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

// Qt's own cost of taking a text from the clipboard, the floor under any paste: the one call
// QGuiApplication::clipboard()->text(), in a program that does nothing else. Measures the time
// the call takes, how far it raises the peak resident memory (VmHWM, which is first set back to
// the memory resident just before the call), and the time to free the text again. Prints
// "<fetch ms> <free ms> <peak growth KiB> <characters>".
//
// Usage: clipboard_fetch   (on the X server in DISPLAY)
#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

// A field of /proc/self/status in KiB, -1 if it is missing.
long statusKiB(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string field;
    while (status >> field) {
        if (field == name) {
            long value = -1;
            status >> value;
            return value;
        }
    }
    return -1;
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    // "5" sets the peak back to the memory resident now (proc(5), clear_refs).
    std::ofstream("/proc/self/clear_refs") << "5\n";
    const long before = statusKiB("VmHWM:");
    if (before < 0) {
        std::fprintf(stderr, "clipboard_fetch: no VmHWM in /proc/self/status\n");
        return 1;
    }

    const auto fetchStart = std::chrono::steady_clock::now();
    QString text = QGuiApplication::clipboard()->text();
    const double fetch = millisecondsSince(fetchStart);
    const long peak = statusKiB("VmHWM:");
    const auto characters = text.size();

    const auto freeStart = std::chrono::steady_clock::now();
    text = QString();
    const double release = millisecondsSince(freeStart);

    std::printf(
        "%.1f %.1f %ld %lld\n", fetch, release, peak - before, static_cast<long long>(characters));
    return 0;
}
