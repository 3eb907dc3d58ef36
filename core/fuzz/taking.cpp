// A project file imported into an open project: its version, its guideline
// choices merged with the project's (a new guideline brings its automatic
// objects), and each folder's section merged by its rule module. The first
// byte of the input is the merge mode, the rest the imported file; the open
// project is the shipped example. What the input changed is put back
// afterwards.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/fuzz/fuzzhome.h"
#include "core/rules/assistfileoperator.h"
#include "core/runtime/coremain.h"
#include "core/runtime/hierarchymanager.h"
#include "core/runtime/ipelna.h"
#include "core/runtime/objectmanager.h"
#include "core/runtime/pelnacoreexception.h"
#include "platform/win/scriptedmessagebox.h"
#include "fuzz/fuzzreached.h"

namespace fs = std::filesystem;
using namespace brisco;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    FuzzHome& home = FuzzHome::instance();
    const fs::path open = home.files() / "OPEN.qds";
    FuzzFolder::copy((fs::path(PELNA_SOURCE_DIR) / "core/fuzz/corpus/projectfile/full.qds").string(), open.string());
    const std::string imported = (home.files() / "IMPORTED.qds").string();
    FuzzFolder::writeFile(imported, data + 1, size - 1);
    IPelna* project = CoreMain::getObjectManager(FuzzHome::PRODUCT)->create({FuzzHome::PRODUCT, 0, 640}, 0);
    CoreMain::getHierarchyManager(FuzzHome::PRODUCT)->appendChild(project, nullptr);
    pelna::ScriptedMessageBox boxes;
    try {
        AssistFileOperator reader(FuzzHome::PRODUCT);
        if (reader.initRead(open.string()) && reader.readAssistFile()) {
            fuzzReaderRan();
            AssistFileOperator importer(FuzzHome::PRODUCT);
            if (importer.initTaking(imported))
                importer.takingAssistFile(data[0] % 4);
        }
    } catch (const PelnaCoreException&) {
        // A file that cannot be imported says why; the project stays as it was.
    }
    home.reset();
    return 0;
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    FuzzHome::warmUp(PELNA_FUZZ_CORPUS, LLVMFuzzerTestOneInput);
    return 0;
}
