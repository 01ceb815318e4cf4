// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The OxilC developers

// Runs the fuzz target once on each input named on the command line, or on each file in a named
// folder, without libFuzzer: for compilers and targets that have no libFuzzer, such as the cross
// builds. An input that breaks an invariant aborts, as under the fuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

bool replay(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", file.string().c_str());
        return false;
    }
    const std::vector<char> bytes {std::istreambuf_iterator<char>(in), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    int count = 0;
    bool readable = true;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            // A folder's README tells what its inputs are; it is none of them.
            for (const auto& entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file() && entry.path().filename() != "README") {
                    readable = replay(entry.path()) && readable;
                    ++count;
                }
        } else {
            readable = replay(path) && readable;
            ++count;
        }
    }
    std::printf("%d inputs replayed\n", count);
    // No input at all means a wrong path, not a pass.
    return readable && count > 0 ? 0 : 1;
}
