// A REPORT.XML of an older guideline read into a project of INDEX 3.00 and REPORT 3.00: cut into
// sections by the module of its version, converted, put together and read by the 3.00 module.
// The first byte of the input picks the version (1.00 or 2.00), the rest is REPORT.XML beside the
// report and original files of the shipped example. What the input changed is put back afterwards.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>

#include "core/fuzz/fuzzhome.h"
#include "core/rules/imageinfo.h"
#include "core/rules/imageoperator.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/pelnacoreexception.h"
#include "platform/win/scriptedmessagebox.h"
#include "fuzz/fuzzreached.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

struct Older {
    const char* tag;
    const char* dtd;
    const char* folder;
};

const Older OLDER[] = {{"DEF_2001_8", "REP01.DTD", "V100"}, {"DEF_2004_6", "REP03.DTD", "V200"}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzHome& home = FuzzHome::instance();
    const Older& older = OLDER[data[0] % std::size(OLDER)];
    const fs::path folder = home.files() / "DISK01" / "REPORT";
    const fs::path schema = fs::path(PELNA_SOURCE_DIR) / "master/1009/schema/REPORT" / older.folder / older.dtd;
    FuzzFolder::copy(schema.string(), (folder / older.dtd).string());
    const auto* content = reinterpret_cast<const uint8_t*>("content");
    for (const char* file : {"REPORT01.PDF", "REPORT02.PDF", "ORG/REP01_01.DOC"})
        FuzzFolder::writeFile((folder / file).string(), content, 7);
    FuzzFolder::writeFile((folder / "REPORT.XML").string(), data + 1, size - 1);

    pelna::ScriptedMessageBox boxes;
    try {
        if (home.newProject({{0, "DEFAULT"}, {1001, "DEF_2008_5"}, {2000, "DEF_2008_5"}})) {
            fuzzReaderRan();
            READIMAGE_INFO info;
            info.files = {{2000, (folder / "REPORT.XML").string()}};
            info.flag = true;
            ImageOperator(FuzzHome::PRODUCT).readPartImage(2000, &info, older.tag);
        }
    } catch (const PelnaCoreException&) {
        // A file that cannot be read says why; the project stays as it was.
    }
    home.reset();
    return 0;
}
