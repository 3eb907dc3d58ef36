// The OTHERFILES section of a project file read by the section reader of its guideline into an
// empty project: the first byte of the input picks other files 1.01 (digit 0, with BORING 1.40)
// or 1.10 (digit 1, with BORING 1.50), the rest is the section, set into a project file of INDEX
// 1.00, that BORING edition and that other-file edition. What the input changed is put back.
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
#include "fuzz/fuzzreached.h"

using namespace brisco;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzHome& home = FuzzHome::instance();
    const std::string path = (home.files() / "OTHRFLS.qds").string();
    if (size == 0)
        return 0;
    static const char* const tags[] = {"DEF_2005_4", "DEF_2008_5"};
    const std::string tag = tags[(data[0] + 2 * 128 - '0') % 2];
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<pelnadata version=\"4.0\" productID=\"1009\">"
                             "<pelnaitem pelnaid=\"0\" specdef=\"NONE\"/><pelnaitem pelnaid=\"1001\" specdef=\"DEF_2001_8\"/>"
                             "<pelnaitem pelnaid=\"5000\" specdef=\"" + tag + "\"/><pelnaitem pelnaid=\"5022\" specdef=\"" +
                             tag + "\">";
    const std::string tail = "</pelnaitem></pelnadata>\n";
    std::string file = head;
    file.append(reinterpret_cast<const char*>(data) + 1, size - 1);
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
