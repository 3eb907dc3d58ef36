// A delivered GRNDTST.XML read by the soil-test image reader into a project of INDEX 1.00, BORING 1.30
// and its soil tests: the input is GRNDTST.XML in the medium's BORING\TEST folder. What the input
// changed is put back.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/fuzz/fuzzhome.h"
#include "core/rules/assistfileoperator.h"
#include "core/rules/iimagereader.h"
#include "core/rules/rulesfactory.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/managerfetch.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"

using namespace brisco;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzHome& home = FuzzHome::instance();
    const std::string project = (home.files() / "GRNDTEST.qds").string();
    const std::string file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pelnadata version=\"4.0\" productID=\"1009\">"
                             "<pelnaitem pelnaid=\"0\" specdef=\"NONE\"/><pelnaitem pelnaid=\"1001\" specdef=\"DEF_2001_8\"/>"
                             "<pelnaitem pelnaid=\"5000\" specdef=\"DEF_2004_6\"/>"
                             "<pelnaitem pelnaid=\"5012\" specdef=\"DEF_2004_6\"/></pelnadata>\n";
    FuzzFolder::writeFile(project, reinterpret_cast<const uint8_t*>(file.data()), file.size());
    const std::filesystem::path test = home.files() / "medium" / "BORING" / "TEST";
    std::filesystem::create_directories(test);
    const std::string xml = (test / "GRNDTST.XML").string();
    FuzzFolder::writeFile(xml, data, size);
    IPelna* root = CoreMain::getObjectManager(FuzzHome::PRODUCT)->create({FuzzHome::PRODUCT, 0, 640}, 0);
    CoreMain::getHierarchyManager(FuzzHome::PRODUCT)->appendChild(root, nullptr);
    try {
        AssistFileOperator reader(FuzzHome::PRODUCT);
        if (reader.initRead(project) && reader.readAssistFile()) {
            auto* rules = fetchManager<RulesFactory>(FuzzHome::PRODUCT, RulesFactory::MANAGER_ID);
            std::unique_ptr<IImageReader> image(rules->createImageReader(5012));
            READIMAGE_INFO info;
            info.flag = true;
            if (image)
                image->readImageXMLFile(xml, &info);
        }
    } catch (const PelnaCoreException&) {
        // A GRNDTST.XML that does not load says why; nothing of it is read.
    }
    home.reset();
    return 0;
}
