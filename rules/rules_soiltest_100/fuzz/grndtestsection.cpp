// The GRNDTEST section of a project file read by the soil-test section reader of guideline 1.00
// into an empty project of INDEX 1.00, BORING 1.30 and its soil tests (with SOILTEST_EDITION=120:
// guideline 1.20 beside BORING 1.50); the input is the section. What the input changed is put back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/fuzz/fuzzhome.h"
#include "core/rules/assistfileoperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "fuzz/controllermanagers.h"
#include "fuzz/fuzzreached.h"

using namespace brisco;

namespace {

#if defined(SOILTEST_EDITION) && SOILTEST_EDITION == 120
const char* const SPEC = "DEF_2008_5";
const char* const PROJECT_FILE = "GRNDTEST120.qds";
#else
const char* const SPEC = "DEF_2004_6";
const char* const PROJECT_FILE = "GRNDTEST.qds";
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzHome& home = FuzzHome::instance();
    installSoilTestManagers(FuzzHome::PRODUCT);
    const std::string path = (home.files() / PROJECT_FILE).string();
    const std::string head = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pelnadata version=\"4.0\" "
                                         "productID=\"1009\"><pelnaitem pelnaid=\"0\" specdef=\"NONE\"/>"
                                         "<pelnaitem pelnaid=\"1001\" specdef=\"DEF_2001_8\"/><pelnaitem pelnaid=\"5000\" specdef=\"") +
                             SPEC + "\"/><pelnaitem pelnaid=\"5012\" specdef=\"" + SPEC + "\">";
    const std::string tail = "</pelnaitem></pelnadata>\n";
    std::string file = head;
    file.append(reinterpret_cast<const char*>(data), size);
    file += tail;
    FuzzFolder::writeFile(path, reinterpret_cast<const uint8_t*>(file.data()), file.size());
    IPelna* project = CoreMain::getObjectManager(FuzzHome::PRODUCT)->create({FuzzHome::PRODUCT, 0, 640}, 0);
    CoreMain::getHierarchyManager(FuzzHome::PRODUCT)->appendChild(project, nullptr);
    try {
        AssistFileOperator reader(FuzzHome::PRODUCT);
        if (reader.initRead(path)) {
            fuzzReaderRan();
            reader.readAssistFile();
        }
    } catch (const PelnaCoreException&) {
        // A file that cannot be opened says why; the project stays empty.
    }
    home.reset();
    return 0;
}
