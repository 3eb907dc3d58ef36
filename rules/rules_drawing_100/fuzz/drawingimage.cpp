// A medium with DRAWING 1.00 (or, built with DRAWING_EDITION 200 or 300, DRAWING 2.00 or 3.00
// beside INDEX 2.00 or 3.00) read back into the new project of its guidelines: DRAWING.XML
// recognised from the image-load master and read by the edition's module, its drawings
// registered. The first byte of the input picks the file it stands for: DRAWING.XML or its DTD;
// the other files are the shipped examples. What the input changed is put back afterwards.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <utility>

#include "core/fuzz/fuzzhome.h"
#include "framework/fuzz/readproject.h"
#include "core/rules/imageoperator.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/runtime/pelnacoreexception.h"
#include "platform/win/scriptedmessagebox.h"
#include "fuzz/fuzzreached.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

#if defined(DRAWING_EDITION) && DRAWING_EDITION == 300
const char* const FOLDER = "V300";
const char* const INDEX_DTD = "INDE_D03.DTD";
const char* const DRAWING_DTD = "DRAW03.DTD";
#elif defined(DRAWING_EDITION) && DRAWING_EDITION == 200
const char* const FOLDER = "V200";
const char* const INDEX_DTD = "INDE_D02.DTD";
const char* const DRAWING_DTD = "DRAW02.DTD";
#else
const char* const FOLDER = "V100";
const char* const INDEX_DTD = "INDE_D01.DTD";
const char* const DRAWING_DTD = "DRAW01.DTD";
#endif

const fs::path MUTATED[] = {"DRAWING/DRAWING.XML", fs::path("DRAWING") / DRAWING_DTD};

fs::path layMedium(const fs::path& files)
{
    const fs::path medium = files / "DISK01";
    const fs::path examples = fs::path(PELNA_SOURCE_DIR) / "master/tests/examples";
    const fs::path schemas = fs::path(PELNA_SOURCE_DIR) / "master/1009/schema";
    const std::pair<fs::path, fs::path> copies[] = {
        {examples / "INDEX" / FOLDER / "INDEX_D.XML", "INDEX_D.XML"},
        {schemas / "INDEX" / FOLDER / INDEX_DTD, INDEX_DTD},
        {examples / "DRAWING" / FOLDER / "DRAWING.XML", "DRAWING/DRAWING.XML"},
        {schemas / "DRAWING" / FOLDER / DRAWING_DTD, fs::path("DRAWING") / DRAWING_DTD},
    };
    for (const auto& [from, to] : copies)
        FuzzFolder::copy(from.string(), (medium / to).string());
    const auto* drawing = reinterpret_cast<const uint8_t*>("ISO-10303-21;\r\n");
    FuzzFolder::writeFile((medium / "DRAWING/D0PL001Z.P21").string(), drawing, 15);
    FuzzFolder::writeFile((medium / "DRAWING/D0PF002Z.SFC").string(), drawing, 15);
#if defined(DRAWING_EDITION) && DRAWING_EDITION == 300
    // the 3.00 example keeps its drawing in a sub-folder
    FuzzFolder::writeFile((medium / "DRAWING/ROAD01/D0PL001Z.P21").string(), drawing, 15);
#endif
    return medium;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzHome& home = FuzzHome::instance();
    const fs::path medium = layMedium(home.files());
    const fs::path file = medium / MUTATED[data[0] % std::size(MUTATED)];
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    FuzzFolder::writeFile(file.string(), data + 1, size - 1);

    pelna::ScriptedMessageBox boxes;
    try {
        ReadProject read;
        ImageReadDataCreater preparation(FuzzHome::PRODUCT);
        preparation.setDiskNum(1);
        if (read.prepare(preparation, (medium / "INDEX_D.XML").string())) {
            fuzzReaderRan();
            ImageOperator image(FuzzHome::PRODUCT);
            image.readAllImage(medium.string(), preparation.getTemporaryPath(), preparation.getReadFiles(), 1, 1);
        }
    } catch (const PelnaCoreException&) {
        // An image that cannot be read says why; the project stays as it was.
    }
    home.reset();
    return 0;
}
