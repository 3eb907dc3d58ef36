// A CHIKEI.XML or a project file read by the 1.10 topographic reader into a project of SURVEY
// and CHIKEI 1.10. The first byte of the input picks the read: the part read of the file as
// CHIKEI.XML beside its DTD, its cut into section documents put together and read again, or the
// file as a project file whose kind item is read. What the input changed is put back afterwards.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "core/fuzz/fuzzhome.h"
#include "core/rules/iimagereader.h"
#include "core/rules/readfileinfo.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/kernel/controllerfactory.h"
#include "framework/kernel/controllermanager.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "platform/win/scriptedmessagebox.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

constexpr unsigned KIND_FOLDER = 6034;

// The survey module registers its controllers as it loads; the managers that take them stay for
// the run.
void installManagersOnce()
{
    static const bool installed = [] {
        const unsigned product = FuzzHome::PRODUCT;
        CoreMain::appendManager({product, veltro::ControllerManager::MANAGER_ID},
                                new veltro::ControllerManager({product, veltro::ControllerManager::MANAGER_ID}));
        CoreMain::appendManager({product, veltro::ControllerFactory::MANAGER_ID},
                                new veltro::ControllerFactory({product, veltro::ControllerFactory::MANAGER_ID}));
        return true;
    }();
    (void)installed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzHome& home = FuzzHome::instance();
    installManagersOnce();
    const unsigned mode = data[0] % 3;
    const fs::path folder = home.files() / "DISK01" / "SURVEY" / "CHIKEI";
    const fs::path dtd = fs::path(PELNA_SOURCE_DIR) / "master/1009/schema/CHIKEI/V110/CHIKEI02.DTD";
    FuzzFolder::copy(dtd.string(), (folder / "CHIKEI02.DTD").string());
    const auto* content = reinterpret_cast<const uint8_t*>("content");
    FuzzFolder::writeFile((folder / "WORK" / "GENCHI_A" / "GNAREC01.DAT").string(), content, 7);
    FuzzFolder::writeFile((folder / "DATA" / "DMADAT01.DAT").string(), content, 7);
    const fs::path file = folder / (mode == 2 ? "project.qds" : "CHIKEI.XML");
    FuzzFolder::writeFile(file.string(), data + 1, size - 1);

    pelna::ScriptedMessageBox boxes;
    try {
        if (home.newProject({{0, "DEFAULT"}, {1001, "DEF_2001_8"}, {2000, "DEF_2001_8"}, {6000, "DEF_2003_3"},
                             {KIND_FOLDER, "DEF_2003_3"}})) {
            auto* rules = dynamic_cast<RulesFactory*>(CoreMain::getManager({FuzzHome::PRODUCT, RulesFactory::MANAGER_ID}));
            std::unique_ptr<IImageReader> reader(rules ? rules->createImageReader(KIND_FOLDER) : nullptr);
            READIMAGE_INFO info;
            info.flag = true;
            if (reader && mode == 0) {
                reader->readImageXMLFile(file.string(), &info);
            } else if (reader && mode == 1) {
                IImageReader::ConvertList list;
                struct Freed {
                    IImageReader::ConvertList& list;
                    ~Freed()
                    {
                        for (auto& entry : list)
                            delete entry.first;
                    }
                } freed{list};
                reader->createConvertList(file.string(), list);
                reader->readConvertFile(list, file.string(), true);
            } else if (reader) {
                reader->readImageAssistFile(file.string(), &info);
            }
        }
    } catch (const PelnaCoreException&) {
        // A file that cannot be read says why; the project stays as it was.
    }
    home.reset();
    return 0;
}
