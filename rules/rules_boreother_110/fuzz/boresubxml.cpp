// A delivered management file of a sub-folder of BORING read by the image reader of its guideline
// into a project of INDEX 1.00, the boring-log edition it belongs to and that guideline: the first
// byte of the input picks core photos 1.00 or 1.10 (COREPIC.XML in PIC) or other files 1.01 or
// 1.10 (OTHRFLS.XML in OTHRS), the rest is the file, beside a photo and an other file; an older
// edition's file is also split into its conversion sections. What the input changed is put back.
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

namespace {

struct SubFolder {
    const char* tag;
    unsigned folderType;
    const char* folder;
    const char* xml;
    bool older;
};

const SubFolder EDITIONS[] = {
    {"DEF_2004_6", 5010, "PIC", "COREPIC.XML", true},
    {"DEF_2008_5", 5010, "PIC", "COREPIC.XML", false},
    {"DEF_2005_4", 5022, "OTHRS", "OTHRFLS.XML", true},
    {"DEF_2008_5", 5022, "OTHRS", "OTHRFLS.XML", false},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzHome& home = FuzzHome::instance();
    if (size == 0)
        return 0;
    const SubFolder& edition = EDITIONS[data[0] % 4];
    const std::string tag = edition.tag;
    const std::string project = (home.files() / "SUB.qds").string();
    const std::string file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pelnadata version=\"4.0\" productID=\"1009\">"
                             "<pelnaitem pelnaid=\"0\" specdef=\"NONE\"/><pelnaitem pelnaid=\"1001\" specdef=\"DEF_2001_8\"/>"
                             "<pelnaitem pelnaid=\"5000\" specdef=\"" + tag + "\"/><pelnaitem pelnaid=\"" +
                             std::to_string(edition.folderType) + "\" specdef=\"" + tag + "\"/></pelnadata>\n";
    FuzzFolder::writeFile(project, reinterpret_cast<const uint8_t*>(file.data()), file.size());
    const std::filesystem::path folder = home.files() / "medium" / "BORING" / edition.folder;
    std::filesystem::create_directories(folder);
    const std::string xml = (folder / edition.xml).string();
    FuzzFolder::writeFile(xml, data + 1, size - 1);
    static const uint8_t placeholder[] = {0xff, 0xd8, 0xff, 0xe0};
    for (const char* name : {"C0001001.JPG", "D_LIST1.TXT"})
        FuzzFolder::writeFile((folder / name).string(), placeholder, sizeof placeholder);
    IPelna* root = CoreMain::getObjectManager(FuzzHome::PRODUCT)->create({FuzzHome::PRODUCT, 0, 640}, 0);
    CoreMain::getHierarchyManager(FuzzHome::PRODUCT)->appendChild(root, nullptr);
    try {
        AssistFileOperator reader(FuzzHome::PRODUCT);
        if (reader.initRead(project) && reader.readAssistFile()) {
            fuzzReaderRan();
            auto* rules = fetchManager<RulesFactory>(FuzzHome::PRODUCT, RulesFactory::MANAGER_ID);
            std::unique_ptr<IImageReader> image(rules->createImageReader(edition.folderType));
            READIMAGE_INFO info;
            info.flag = true;
            if (image)
                image->readImageXMLFile(xml, &info);
            if (image && edition.older) {
                IImageReader::ConvertList sections;
                image->createConvertList(xml, sections);
                for (auto& [document, type] : sections)
                    delete document;
            }
        }
    } catch (const PelnaCoreException&) {
        // A file that does not load says why; nothing of it is read.
    }
    home.reset();
    return 0;
}
