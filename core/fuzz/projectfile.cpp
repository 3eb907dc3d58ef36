// A project file opened into an empty project: its version, the guideline
// choices that rebuild the object-type master, and each folder's section read
// by its rule module. What the input changed is put back afterwards.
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
    const std::string path = (home.files() / "PROJECT.qds").string();
    FuzzFolder::writeFile(path, data, size);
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

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzHome::warmUp(PELNA_FUZZ_CORPUS, LLVMFuzzerTestOneInput);
    return 0;
}
