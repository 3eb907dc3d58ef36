/*
 * Feeds arbitrary bytes to a kind's image reader. The first byte picks one of three read paths and
 * the rest becomes the file to read, laid out in a SURVEY folder beside the kind's DTD and its
 * delivered files. A new project then supplies the reader through its RulesFactory, and the home
 * is reset for the next input. PelnaCoreException counts as a normal refusal, while other
 * exceptions leave the function.
 */
#include "rules/rules_topo_110/fuzz/kindread.h"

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
#include "fuzz/fuzzreached.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace topofuzz {

namespace {

// The survey module registers its controllers as it loads; the managers that take them stay for
// the run.
void installManagersOnce()
{
    // The static initialiser runs once per process, so later inputs reuse the managers. It has to
    // run before newProject loads the modules.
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

int readKind(const KindRead& kind, const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzHome& home = FuzzHome::instance();
    installManagersOnce();
    // 0 reads the kind's XML, 1 goes through the convert list and 2 reads the project file; a
    // first byte of 7 gives 1.
    const unsigned mode = data[0] % 3;
    const fs::path folder = home.files() / "DISK01" / "SURVEY" / kind.kindName;
    const fs::path dtd = fs::path(PELNA_SOURCE_DIR) / kind.dtd;
    FuzzFolder::copy(dtd.string(), (folder / dtd.filename()).string());
    const auto* content = reinterpret_cast<const uint8_t*>("content");
    // Each delivered file gets the 7 letters of "content", without the terminating zero.
    for (const std::string& delivered : kind.files)
        FuzzFolder::writeFile((folder / delivered).string(), content, 7);
    const fs::path file = folder / (mode == 2 ? "project.qds" : kind.xmlName);
    // A one-byte input is valid and writes an empty file.
    FuzzFolder::writeFile(file.string(), data + 1, size - 1);

    pelna::ScriptedMessageBox boxes;
    try {
        if (home.newProject({{0, "DEFAULT"}, {1001, "DEF_2001_8"}, {2000, "DEF_2001_8"}, {6000, kind.tag},
                             {kind.kindFolder, kind.tag}})) {
            auto* rules = dynamic_cast<RulesFactory*>(CoreMain::getManager({FuzzHome::PRODUCT, RulesFactory::MANAGER_ID}));
            // Without a factory or a reader none of the branches below runs, and the input ends at
            // the reset.
            std::unique_ptr<IImageReader> reader(rules ? rules->createImageReader(kind.kindFolder) : nullptr);
            if (reader)
                fuzzReaderRan();
            READIMAGE_INFO info;
            info.flag = true;
            if (reader && mode == 0) {
                reader->readImageXMLFile(file.string(), &info);
            } else if (reader && mode == 1) {
                IImageReader::ConvertList list;
                // The list's first members are raw pointers that this function must delete. Doing
                // it in a destructor covers an exception from either reader call, and freed,
                // declared after list, is destroyed before it.
                struct Freed {
                    IImageReader::ConvertList& list;
                    ~Freed()
                    {
                        for (auto& entry : list)
                            delete entry.first;
                    }
                } freed{list};
                reader->createConvertList(file.string(), list);
                // Takes the list that createConvertList has just filled, so the two calls must
                // keep this order.
                reader->readConvertFile(list, file.string(), true);
            } else if (reader) {
                reader->readImageAssistFile(file.string(), &info);
            }
        }
    } catch (const PelnaCoreException&) {
        // A file that cannot be read says why; the project stays as it was.
    }
    // Runs after a refused read too, because the exception is caught above.
    home.reset();
    return 0;
}

}  // namespace topofuzz
