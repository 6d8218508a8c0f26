// Fuzz target: the .dat asset files' inflation on arbitrary bytes. Damaged streams fail with an
// AssetError; nothing inflates past the limit its packed size allows.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "project/DatFile.h"
#include "project/ProjectError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> packed(data, size);
    try {
        const std::vector<uint8_t> movie = brv::InflateDatBytes(packed, "fuzz.dat");
        if (movie.size() > brv::MaxDatInflatedSize(size)) {
            std::abort();
        }
    } catch (const brv::AssetError&) {
    }
    return 0;
}
