// A guide file and a guide list as the guide window reads them: every step walked and read, every
// entry of the list read.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "addins/workguide/guidefile.h"
#include "fuzz/fuzzfolder.h"
#include "fuzz/fuzzreached.h"

// Writes the input bytes to one file and gives that file to both readers, first as a guide file
// whose steps are walked and looked up again, then as a guide list read entry by entry. A file
// that a reader refuses just skips that half.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzReaderRan();
    static FuzzFolder folder;
    const std::string path = folder.write("guide.xml", data, size);
    workguide::GuideFileOperator file;
    if (file.loadGuideFile(path.c_str(), 1000)) {
        // Each node on this stack starts a run of siblings. The inner loop follows the run and
        // pushes the first sub-step where there is one, so deep nesting costs heap and not call
        // stack.
        std::vector<XcsXmlNode> pending{file.getFirstGuide()};
        while (!pending.empty()) {
            XcsXmlNode node = pending.back();
            pending.pop_back();
            for (; !node.isNull(); node = file.getNextGuide(node)) {
                workguide::GuideData step;
                file.readGuideData(node, step);
                file.getGuide(step.ID);
                if (file.hasChildGuide(node))
                    pending.push_back(file.getFirstChildGuide(node));
            }
        }
    }
    workguide::GuideListOperator list;
    if (list.loadGuideList(path.c_str())) {
        for (int i = 0; i < list.getEntryCount(); ++i) {
            workguide::GuideFileEntry entry;
            list.readEntry(static_cast<unsigned>(i), entry);
        }
    }
    return 0;
}
