// An SXF drawing as the delivery image rewrites it. The first byte of the input picks the
// drawing's extension and the writer; the rest is the drawing.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "framework/sxf/stepfilereader.h"
#include "framework/sxf/steptext.h"
#include "framework/tests/loosedrawing.h"
#include "fuzz/fuzzfolder.h"
#include "fuzz/fuzzreached.h"

namespace {

class Reader : public veltro::STEPFileReader {
public:
    using STEPFileReader::STEPFileReader;

protected:
    void outputWarning(const std::string&) override {}
    void outputWarning(const std::string&, const std::string&) override {}
};

std::size_t lines(const std::string& text)
{
    std::size_t count = 0;
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1))
        ++count;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    fuzzReaderRan();
    static const FuzzFolder folder;
    static const char* const names[] = {"DRAWING.P21", "DRAWING.SFC"};
    folder.clear();
    const std::string path = folder.write(names[data[0] % 2], data + 1, size - 1);
    folder.write("map.tif", data, 1);
    const std::string original = FuzzFolder::readFile(path);
    {
        sxftest::Drawing drawing(path, data[0] % 2 ? "D0PL001Z.SFC" : "D0PL001Z.P21");
        Reader reader(&drawing);
        // as a read from a medium looks for the rasters the drawing names
        if (reader.reportMissingRasters("read") < 0)
            std::abort();
        if (reader.isIncludeRefFile()) {
            const bool written = data[0] & 2 ? reader.writeMulti() : reader.write();
            const auto& role = dynamic_cast<brisco::PelnaHasCadRefFile&>(drawing.getRole(0x10000));
            // A rewritten drawing keeps its lines; the drawing itself is never touched.
            if (written && !role.getCadTmpPath().empty() &&
                lines(FuzzFolder::readFile(role.getCadTmpPath())) != lines(original)) {
                std::fprintf(stderr, "the rewritten drawing has other lines\n");
                std::abort();
            }
        }
    }
    if (FuzzFolder::readFile(path) != original) {
        std::fprintf(stderr, "the drawing was changed\n");
        std::abort();
    }
    // Strings go into a drawing as ASCII only.
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string step;
    std::string back;
    veltro::convertStepText("FromJIS", text.c_str(), step);
    veltro::convertStepText("ToJIS", text.c_str(), back);
    for (unsigned char c : step)
        if (c >= 0x80) {
            std::fprintf(stderr, "a STEP string holds a byte that is not ASCII\n");
            std::abort();
        }
    return 0;
}
