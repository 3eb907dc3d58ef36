// Media of a delivery image read back into the new project of their guidelines: their
// management files found and copied, their guidelines recognised from the
// image-load master, older versions converted, and each guideline's rule
// module reading its file. The first byte of the input picks the file it
// stands for: a management file or a DTD of DISK01, or a management file of
// DISK02, when the image is two media read one after the other, or DISK01's
// report file standing outside the medium behind a link; the other
// files are the shipped examples. What the input changed is put back
// afterwards.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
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

// Where the input stands: in its place on the medium, or outside it behind a link that stands
// there for the file or for its folder (a read never follows either).
enum class Linked { NO, FILE, FOLDER };

struct Mutated {
    const char* medium;
    const char* file;
    Linked linked = Linked::NO;
};
const Mutated MUTATED[] = {
    {"DISK01", "INDEX_D.XML"},  {"DISK01", "REPORT/REPORT.XML"}, {"DISK01", "INDE_D01.DTD"},
    {"DISK01", "REPORT/REP01.DTD"}, {"DISK02", "INDEX_D.XML"}, {"DISK02", "REPORT/REPORT.XML"},
    {"DISK01", "REPORT/REPORT.XML", Linked::FILE}, {"DISK01", "REPORT/REPORT.XML", Linked::FOLDER},
};

// Puts `file` of the medium outside it, a link standing in its place or in its folder's.
fs::path linkOut(const fs::path& files, const fs::path& file, Linked linked)
{
    const fs::path away = files / "elsewhere";
    const fs::path moved = linked == Linked::FILE ? file : file.parent_path();
    const fs::path target = away / moved.filename();
    fs::create_directories(away);
    fs::rename(moved, target);
    if (linked == Linked::FILE)
        fs::create_symlink(target, moved);
    else
        fs::create_directory_symlink(target, moved);
    return linked == Linked::FILE ? target : target / file.filename();
}

// A medium with the examples of guideline 1.00, their DTDs and the report's
// file; `index` is its INDEX_D.XML.
fs::path layMedium(const fs::path& files, const char* name, const fs::path& index)
{
    const fs::path medium = files / name;
    const fs::path examples = fs::path(PELNA_SOURCE_DIR) / "master/tests/examples";
    const fs::path schemas = fs::path(PELNA_SOURCE_DIR) / "master/1009/schema";
    const std::pair<fs::path, fs::path> copies[] = {
        {index, "INDEX_D.XML"},
        {schemas / "INDEX/V100/INDE_D01.DTD", "INDE_D01.DTD"},
        {examples / "REPORT/V100/REPORT.XML", "REPORT/REPORT.XML"},
        {schemas / "REPORT/V100/REP01.DTD", "REPORT/REP01.DTD"},
    };
    for (const auto& [from, to] : copies)
        FuzzFolder::copy(from.string(), (medium / to).string());
    FuzzFolder::writeFile((medium / "REPORT/REPORT01.PDF").string(), reinterpret_cast<const uint8_t*>("%PDF-1.4\n"), 9);
    return medium;
}

// Reads medium `number` of `count` into the project; false when it stops.
bool readMedium(ReadProject& read, const fs::path& medium, unsigned number, unsigned count)
{
    ImageReadDataCreater preparation(FuzzHome::PRODUCT);
    preparation.setDiskNum(number);
    // The later media are read into the project the first one made.
    if (!read.prepare(preparation, (medium / "INDEX_D.XML").string(), number == 1))
        return false;
    fuzzReaderRan();
    ImageOperator image(FuzzHome::PRODUCT);
    return image.readAllImage(medium.string(), preparation.getTemporaryPath(), preparation.getReadFiles(), number,
                              count);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzHome& home = FuzzHome::instance();
    const Mutated& mutated = MUTATED[data[0] % std::size(MUTATED)];
    const bool two = std::string_view(mutated.medium) == "DISK02";
    const fs::path source = fs::path(PELNA_SOURCE_DIR);
    const fs::path first = two ? source / "framework/fuzz/media/INDEX_D-1of2.XML"
                               : source / "master/tests/examples/INDEX/V100/INDEX_D.XML";
    const fs::path media[] = {
        layMedium(home.files(), "DISK01", first),
        two ? layMedium(home.files(), "DISK02", source / "framework/fuzz/media/INDEX_D-2of2.XML") : fs::path(),
    };
    fs::path file = home.files() / mutated.medium / mutated.file;
    if (mutated.linked != Linked::NO)
        file = linkOut(home.files(), file, mutated.linked);
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
    FuzzFolder::writeFile(file.string(), data + 1, size - 1);

    pelna::ScriptedMessageBox boxes;
    try {
        ReadProject read;
        const unsigned count = two ? 2 : 1;
        for (unsigned number = 1; number <= count; ++number) {
            if (!readMedium(read, media[number - 1], number, count))
                break;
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
