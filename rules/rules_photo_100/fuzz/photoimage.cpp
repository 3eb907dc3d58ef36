// A medium with PHOTO 1.00 (or, built with PHOTO_EDITION 200, PHOTO 2.00 beside INDEX 2.00) read
// back into the new project of its guidelines: PHOTO.XML recognised from the image-load master and
// read by the edition's module, its photos and reference drawings registered and related. The
// first byte of the input picks the file it stands for: PHOTO.XML, its DTD or a photo; the other
// files are the shipped examples, laid once. What the input changed is put back afterwards.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iterator>

#include "core/fuzz/fuzzhome.h"
#include "framework/fuzz/readproject.h"
#include "core/rules/imageoperator.h"
#include "core/rules/imagereaddatacreater.h"
#include "core/runtime/pelnacoreexception.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_photo_100/fuzz/photomedium.h"
#include "fuzz/fuzzreached.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

#if defined(PHOTO_EDITION) && PHOTO_EDITION == 200
constexpr const photomedium::Edition& EDITION = photomedium::V200;
#else
constexpr const photomedium::Edition& EDITION = photomedium::V100;
#endif

const fs::path MUTATED[] = {"PHOTO/PHOTO.XML", fs::path("PHOTO") / EDITION.photoDtd, "PHOTO/PIC/P0000001.JPG"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzHome& home = FuzzHome::instance();
    // Laid once: each input's changes to it are put back by the reset.
    static const fs::path medium = [&home] {
        const fs::path laid = photomedium::lay(home.files(), EDITION);
        home.keepFiles();
        return laid;
    }();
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

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzHome::warmUp(PELNA_FUZZ_CORPUS, LLVMFuzzerTestOneInput);
    return 0;
}
