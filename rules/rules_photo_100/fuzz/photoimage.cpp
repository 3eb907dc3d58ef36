// A medium with PHOTO 1.00 (or, built with PHOTO_EDITION 200, PHOTO 2.00 beside INDEX 2.00) read
// back into an empty project: PHOTO.XML recognised from the image-load master and read by the
// edition's module, its photos and reference drawings registered and related. The first byte of
// the input picks the file it stands for: PHOTO.XML, its DTD or a photo; the other files are the
// shipped examples, laid once. What the input changed is put back afterwards.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>
#include <string>
#include <utility>

#include "core/fuzz/fuzzhome.h"
#include "core/rules/imageoperator.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "platform/win/scriptedmessagebox.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

#if defined(PHOTO_EDITION) && PHOTO_EDITION == 200
const char* const FOLDER = "V200";
const char* const INDEX_DTD = "INDE_D02.DTD";
const char* const PHOTO_DTD = "PHOTO02.DTD";
#else
const char* const FOLDER = "V100";
const char* const INDEX_DTD = "INDE_D01.DTD";
const char* const PHOTO_DTD = "PHOTO01.DTD";
#endif

const fs::path MUTATED[] = {"PHOTO/PHOTO.XML", fs::path("PHOTO") / PHOTO_DTD, "PHOTO/PIC/P0000001.JPG"};

// The smallest JPEG: start, a comment, end.
const uint8_t JPEG[] = {0xFF, 0xD8, 0xFF, 0xFE, 0x00, 0x04, 'p', 'h', 0xFF, 0xD9};

fs::path layMedium(const fs::path& files)
{
    const fs::path medium = files / "DISK01";
    const fs::path examples = fs::path(PELNA_SOURCE_DIR) / "master/tests/examples";
    const fs::path schemas = fs::path(PELNA_SOURCE_DIR) / "master/1009/schema";
    const std::pair<fs::path, fs::path> copies[] = {
        {examples / "INDEX" / FOLDER / "INDEX_D.XML", "INDEX_D.XML"},
        {schemas / "INDEX" / FOLDER / INDEX_DTD, INDEX_DTD},
        {examples / "PHOTO" / FOLDER / "PHOTO.XML", "PHOTO/PHOTO.XML"},
        {schemas / "PHOTO" / FOLDER / PHOTO_DTD, fs::path("PHOTO") / PHOTO_DTD},
    };
    for (const auto& [from, to] : copies)
        FuzzFolder::copy(from.string(), (medium / to).string());
    for (const char* name : {"PHOTO/PIC/P0000001.JPG", "PHOTO/PIC/P0000002.JPG", "PHOTO/DRA/D0000001.JPG"})
        FuzzFolder::writeFile((medium / name).string(), JPEG, sizeof JPEG);
    return medium;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzHome& home = FuzzHome::instance();
    // Laid once: each input's changes to it are put back by the reset.
    static const fs::path medium = [&home] {
        const fs::path laid = layMedium(home.files());
        home.keepFiles();
        return laid;
    }();
    const fs::path file = medium / MUTATED[data[0] % std::size(MUTATED)];
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    FuzzFolder::writeFile(file.string(), data + 1, size - 1);
    IPelna* project = CoreMain::getObjectManager(FuzzHome::PRODUCT)->create({FuzzHome::PRODUCT, 0, 640}, 0);
    CoreMain::getHierarchyManager(FuzzHome::PRODUCT)->appendChild(project, nullptr);

    pelna::ScriptedMessageBox boxes;
    try {
        ImageReadDataCreater preparation(FuzzHome::PRODUCT);
        preparation.setDiskNum(1);
        if (preparation.creatReadData((medium / "INDEX_D.XML").string())) {
            ImageOperator image(FuzzHome::PRODUCT);
            image.readAllImage(medium.string(), preparation.getTemporaryPath(), preparation.getReadFiles(), 1, 1);
        }
    } catch (const PelnaCoreException&) {
        // An image that cannot be read says why; the project stays as it was.
    }
    home.reset();
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzHome::warmUp(PELNA_FUZZ_CORPUS, LLVMFuzzerTestOneInput);
    return 0;
}
