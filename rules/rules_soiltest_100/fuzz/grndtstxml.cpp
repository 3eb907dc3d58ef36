// A delivered GRNDTST.XML read by the soil-test image reader into a project of INDEX 1.00, BORING 1.30
// and its soil tests (with SOILTEST_EDITION=120: guideline 1.20 beside BORING 1.50, a data sheet,
// its store folder's images, a sample photo and the result list on the medium beside it; with
// SOILTEST_EDITION=110: guideline 1.10 beside BORING 1.40, the file also split into the sections a
// later project converts): the input is GRNDTST.XML in the medium's BORING\TEST folder. What the
// input changed is put back.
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
#include "fuzz/controllermanagers.h"
#include "fuzz/fuzzreached.h"

using namespace brisco;

namespace {

#if defined(SOILTEST_EDITION) && SOILTEST_EDITION == 120
const char* const SPEC = "DEF_2008_5";
const char* const PROJECT_FILE = "GRNDTEST120.qds";

// What a 1.20 medium holds beside its management file.
void writeMediumFiles(const std::filesystem::path& test)
{
    for (const char* name : {"BRG0001/TS001001.PDF", "BRG0001/TS001001.XML", "BRG0001/TS001001/GR0100.JPG",
                             "BRG0001/TS001001/SH03.JPG", "BRG0001/TESTPIC/S0010011.JPG", "STLIST.PDF"}) {
        const std::filesystem::path file = test / name;
        std::filesystem::create_directories(file.parent_path());
        const std::string content = "content";
        FuzzFolder::writeFile(file.string(), reinterpret_cast<const uint8_t*>(content.data()), content.size());
    }
}
#elif defined(SOILTEST_EDITION) && SOILTEST_EDITION == 110
const char* const SPEC = "DEF_2005_4";
const char* const PROJECT_FILE = "GRNDTEST110.qds";

void writeMediumFiles(const std::filesystem::path&) {}
#else
const char* const SPEC = "DEF_2004_6";
const char* const PROJECT_FILE = "GRNDTEST.qds";

void writeMediumFiles(const std::filesystem::path&) {}
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzHome& home = FuzzHome::instance();
    installSoilTestManagers(FuzzHome::PRODUCT);
    const std::string project = (home.files() / PROJECT_FILE).string();
    const std::string file = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pelnadata version=\"4.0\" "
                                         "productID=\"1009\"><pelnaitem pelnaid=\"0\" specdef=\"NONE\"/>"
                                         "<pelnaitem pelnaid=\"1001\" specdef=\"DEF_2001_8\"/><pelnaitem pelnaid=\"5000\" specdef=\"") +
                             SPEC + "\"/><pelnaitem pelnaid=\"5012\" specdef=\"" + SPEC + "\"/></pelnadata>\n";
    FuzzFolder::writeFile(project, reinterpret_cast<const uint8_t*>(file.data()), file.size());
    const std::filesystem::path test = home.files() / "medium" / "BORING" / "TEST";
    std::filesystem::create_directories(test);
    writeMediumFiles(test);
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
            if (image) {
                fuzzReaderRan();
                image->readImageXMLFile(xml, &info);
#if defined(SOILTEST_EDITION) && SOILTEST_EDITION == 110
                struct Sections {
                    IImageReader::ConvertList list;
                    ~Sections()
                    {
                        for (auto& section : list)
                            delete section.first;
                    }
                } sections;
                image->createConvertList(xml, sections.list);
#endif
            }
        }
    } catch (const PelnaCoreException&) {
        // A GRNDTST.XML that does not load says why; nothing of it is read.
    }
    home.reset();
    return 0;
}
