// A delivered BORING.XML read by the image reader of its guideline into a project of INDEX 1.00
// and that guideline: the first byte of the input picks BORING 1.00, 1.20, 1.30, 1.40 or 1.50,
// the rest is BORING.XML beside the (empty) DATA, LOG and DRA folders of a medium; a 1.40 file is
// also split into its conversion sections. What the input changed is put back.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "interfaces/xmlshim/xcsxmldomdocument.h"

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
#include "fuzz/fuzzreached.h"

using namespace brisco;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzHome& home = FuzzHome::instance();
    if (size == 0)
        return 0;
    static const char* const tags[] = {"DEF_2001_8", "DEF_2003_3", "DEF_2004_6", "DEF_2005_4", "DEF_2008_5"};
    const unsigned edition = data[0] % 5;
    const std::string project = (home.files() / "BORING.qds").string();
    const std::string file = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pelnadata version=\"4.0\" "
                                         "productID=\"1009\"><pelnaitem pelnaid=\"0\" specdef=\"NONE\"/><pelnaitem "
                                         "pelnaid=\"1001\" specdef=\"DEF_2001_8\"/><pelnaitem pelnaid=\"5000\" specdef=\"") +
                             tags[edition] + "\"/></pelnadata>\n";
    FuzzFolder::writeFile(project, reinterpret_cast<const uint8_t*>(file.data()), file.size());
    const std::filesystem::path boring = home.files() / "medium" / "BORING";
    std::filesystem::create_directories(boring);
    const std::string xml = (boring / "BORING.XML").string();
    FuzzFolder::writeFile(xml, data + 1, size - 1);
    IPelna* root = CoreMain::getObjectManager(FuzzHome::PRODUCT)->create({FuzzHome::PRODUCT, 0, 640}, 0);
    CoreMain::getHierarchyManager(FuzzHome::PRODUCT)->appendChild(root, nullptr);
    try {
        AssistFileOperator reader(FuzzHome::PRODUCT);
        if (reader.initRead(project) && reader.readAssistFile()) {
            fuzzReaderRan();
            auto* rules = fetchManager<RulesFactory>(FuzzHome::PRODUCT, RulesFactory::MANAGER_ID);
            std::unique_ptr<IImageReader> image(rules->createImageReader(5000));
            READIMAGE_INFO info;
            info.flag = true;
            if (image)
                image->readImageXMLFile(xml, &info);
            if (image && edition == 3) {
                IImageReader::ConvertList sections;
                image->createConvertList(xml, sections);
                for (auto& [document, type] : sections)
                    delete document;
            }
        }
    } catch (const PelnaCoreException&) {
        // A BORING.XML that does not load says why; nothing of it is read.
    }
    home.reset();
    return 0;
}
