// A desktop entry dropped on the wizard's result list, read for the file it links to.
#include <cstddef>
#include <cstdint>

#include "addins/survwizard/droppedlink.h"
#include "fuzz/fuzzfolder.h"
#include "fuzz/fuzzreached.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    static FuzzFolder folder;
    const std::string path = folder.write("entry.desktop", data, size);
    SurveyOp01::droppedTarget(path);
    return 0;
}
