// Any bytes at all may be in a save file: it may have been cut short by a full disk, damaged, or written by
// another program. The reader must refuse them with an nrbf::Error or return a document that writes out whole and
// reads back as itself.
#include <cstddef>
#include <cstdint>
#include <string>

#include "nrbf/reader.h"
#include "nrbf/writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    nrbf::Document document;
    try {
        document = nrbf::Read({reinterpret_cast<const char*>(data), size});
    } catch (const nrbf::Error&) {
        return 0;
    }
    const std::string written = nrbf::Write(document);
    if (nrbf::Write(nrbf::Read(written)) != written) __builtin_trap();
    return 0;
}
