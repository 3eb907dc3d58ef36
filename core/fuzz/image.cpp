// A medium of a delivery image read back into an empty project: its
// management files found and copied, their guidelines recognised from the
// image-load master, older versions converted, and each guideline's rule
// module reading its file. The first byte of the input picks the management
// file it stands for (INDEX_D.XML or REPORT/REPORT.XML); the other is the
// shipped example. What the input changed is put back afterwards.
#include <cstddef>
#include <cstdint>
#include <filesystem>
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

const char* const MANAGEMENT_FILES[] = {"INDEX_D.XML", "REPORT/REPORT.XML"};

// DISK01 with the examples of guideline 1.00, their DTDs and the report's file.
fs::path layMedium(const fs::path& files)
{
    const fs::path medium = files / "DISK01";
    const fs::path examples = fs::path(PELNA_SOURCE_DIR) / "master/tests/examples";
    const fs::path schemas = fs::path(PELNA_SOURCE_DIR) / "master/1009/schema";
    const std::pair<fs::path, fs::path> copies[] = {
        {examples / "INDEX/V100/INDEX_D.XML", "INDEX_D.XML"},
        {schemas / "INDEX/V100/INDE_D01.DTD", "INDE_D01.DTD"},
        {examples / "REPORT/V100/REPORT.XML", "REPORT/REPORT.XML"},
        {schemas / "REPORT/V100/REP01.DTD", "REPORT/REP01.DTD"},
    };
    for (const auto& [from, to] : copies)
        FuzzFolder::copy(from.string(), (medium / to).string());
    FuzzFolder::writeFile((medium / "REPORT/REPORT01.PDF").string(), reinterpret_cast<const uint8_t*>("%PDF-1.4\n"), 9);
    return medium;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzHome& home = FuzzHome::instance();
    const fs::path medium = layMedium(home.files());
    const std::string file = MANAGEMENT_FILES[data[0] % std::size(MANAGEMENT_FILES)];
    fs::permissions(medium / file, fs::perms::owner_write, fs::perm_options::add);
    FuzzFolder::writeFile((medium / file).string(), data + 1, size - 1);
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
