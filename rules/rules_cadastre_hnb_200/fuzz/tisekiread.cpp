// A cadastral management file read into a project of the HNB survey guideline with its cadastral
// kind. The first byte of the input picks the road: the image reader reads it as TISEKI.XML of a
// medium (validated beside its DTD, with a result file beside it), the section reader reads it
// as the project file's section, or the image reader reads it as a project file. What the input
// changed is put back afterwards.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <string>

#include "core/fuzz/fuzzhome.h"
#include "core/rules/iimagereader.h"
#include "core/rules/readfileinfo.h"
#include "core/runtime/coremain.h"
#include "core/runtime/pelnacoreexception.h"
#include "framework/kernel/controllerfactory.h"
#include "framework/kernel/controllermanager.h"
#include "interfaces/xmlshim/xcsxmldocument.h"
#include "interfaces/xmlshim/xcsxmldomdocument.h"
#include "interfaces/xmlshim/xmldocumentfactory.h"
#include "platform/win/scriptedmessagebox.h"
#include "rules/rules_cadastre_hnb_200/assistfilereader.h"
#include "rules/rules_cadastre_hnb_200/cadastretypes.h"
#include "rules/rules_cadastre_hnb_200/rule.h"
#include "fuzz/fuzzreached.h"

namespace fs = std::filesystem;
using namespace brisco;

namespace {

// The SURVEY module registers its controllers as it loads; the managers that take them stay for
// the run.
void installControllerManagers()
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

IRule* cadastralRule()
{
    auto getRules = reinterpret_cast<IRule* (*)()>(
        CoreMain::getSpecLibraryRules(FuzzHome::PRODUCT, rules_cadastre_hnb_200::KIND_FOLDER));
    return getRules ? getRules() : nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzHome& home = FuzzHome::instance();
    installControllerManagers();
    const unsigned road = data[0] % 3;
    const fs::path kind = home.files() / "DISK01" / "SURVEY" / "TISEKI";
    const fs::path schema = fs::path(PELNA_SOURCE_DIR) / "master/1009/schema/TISEKI/V200/TISEKI01.DTD";
    FuzzFolder::copy(schema.string(), (kind / "TISEKI01.DTD").string());
    const auto* content = reinterpret_cast<const uint8_t*>("content");
    FuzzFolder::writeFile((kind / "WORK" / "ITPITU_A" / "ITAZU01.PDF").string(), content, 7);
    const fs::path xml = kind / "TISEKI.XML";
    FuzzFolder::writeFile(xml.string(), data + 1, size - 1);

    pelna::ScriptedMessageBox boxes;
    try {
        if (home.newProject({{0, "DEFAULT"}, {1001, "DEF_2004_6"}, {6000, "DEF_2005_4"},
                             {rules_cadastre_hnb_200::KIND_FOLDER, "DEF_2005_4"}})) {
            IRule* rule = cadastralRule();
            if (rule)
                fuzzReaderRan();
            READIMAGE_INFO info;
            info.flag = true;
            if (rule && road == 0) {
                std::unique_ptr<IImageReader> reader(rule->createImageReader());
                reader->readImageXMLFile(xml.string(), &info);
            } else if (rule && road == 1) {
                std::unique_ptr<XcsXmlDOMDocument> document(XmlDocumentFactory::createDocument());
                std::list<std::string> errors;
                if (document->load(xml.string(), errors, false)) {
                    XcsXmlNode root = document->getDocument().getDocumentElement();
                    rules_cadastre_hnb_200::AssistFileReader(rule).action(root, true);
                }
            } else if (rule) {
                std::unique_ptr<IImageReader> reader(rule->createImageReader());
                reader->readImageAssistFile(xml.string(), &info);
            }
        }
    } catch (const PelnaCoreException&) {
        // A file that cannot be read says why; the project stays as it was.
    }
    home.reset();
    return 0;
}
