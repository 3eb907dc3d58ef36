/*
 * Builds the choices for an element of a soil-test record. getSelectList sends the sample-number
 * element to the BED file and leaves the others to the core. For the BED file the path runs from
 * the object to its parent folder in the tree, to the first object related to that folder, and to
 * that object's real path, which is the key of the shared cache. A file is parsed only when its
 * path isn't cached yet, so changes to a file already cached don't show in the choices.
 */
#include "rules/rules_soiltest_100/comboselectdatacreater.h"

#include <cstdlib>

#include "core/runtime/ipelna.h"
#include "core/runtime/pelnarealfile.h"
#include "core/runtime/pelnarelate.h"
#include "core/runtime/pelnatype.h"
#include "core/runtime/treenode.h"
#include "rules/designbase/designcommonfunction.h"
#include "rules/rules_soiltest_100/boringfilereaderex.h"
#include "rules/rules_soiltest_100/soiltesttypes.h"

namespace rules_soiltest_100 {

using brisco::IPelna;
using vanto::DesignCommonFunction;

ComboSelectDataCreater::SampleNoList ComboSelectDataCreater::s_List;

namespace {

IPelna* folderOf(IPelna* object)
{
    // A null object, an object outside the tree and a root node all end in null here, so callers
    // need only one test.
    brisco::TreeNode* node = object ? object->getTreeMainRef() : nullptr;
    brisco::TreeNode* parent = node ? node->getParentNode() : nullptr;
    return parent ? parent->getReference() : nullptr;
}

}  // namespace

ComboSelectDataCreater::ComboSelectDataCreater(brisco::IRule* rule) : IComboSelectDataCreater(rule) {}

unsigned ComboSelectDataCreater::getSelectList(IPelna* object, const std::string& element,
                                               std::list<brisco::SelectListItem>& choices)
{
    choices.clear();
    // The element's name is asked for the object itself, so the comparison follows the object's
    // own record type.
    if (element == DesignCommonFunction::getXMLSpecialElement(object, DATASHEET_SAMPLE))
        return getSampleNumberList_File(object, element, choices);
    return IComboSelectDataCreater::getSelectList(object, element, choices);
}

unsigned ComboSelectDataCreater::getSampleNumberList_User(IPelna* object, const std::string& element,
                                                          std::list<brisco::SelectListItem>& choices)
{
    if (!object || !object->hasRole(brisco::ROLE_XMLDATA))
        return 0;
    // The core fills a list of its own, which is then spliced on, so entries already in the
    // caller's list stay.
    std::list<brisco::SelectListItem> made;
    const unsigned count = IComboSelectDataCreater::getSelectList(object, element, made);
    choices.splice(choices.end(), made);
    return count;
}

unsigned ComboSelectDataCreater::getSampleNumberList_File(IPelna* object, const std::string&,
                                                          std::list<brisco::SelectListItem>& choices)
{
    IPelna* bed = searchBoringDataFile(object);
    if (!bed || !bed->hasRole(brisco::ROLE_REALFILE))
        return 0;
    const std::string path = dynamic_cast<brisco::PelnaRealFile&>(bed->getRole(brisco::ROLE_REALFILE)).getPath();
    if (path.empty())
        return 0;
    auto cached = s_List.find(path);
    if (cached == s_List.end()) {
        std::list<std::string> numbers;
        try {
            // A count of 0 covers both a failed read and a file without samples. Neither is
            // cached, so the next request reads the file again.
            if (sampleReader(bed)->getSampleNumberList(numbers) == 0)
                return 0;
        } catch (...) {
            return 0;
        }
        std::list<brisco::SelectListItem> read;
        for (const std::string& number : numbers)
            read.push_back({number, number});
        // The entry is made only after the whole file was read, so an incomplete list can't get
        // into the cache.
        cached = s_List.emplace(path, std::move(read)).first;
    }
    // The entries are copied; splicing them would empty the cached list for the next caller.
    choices.insert(choices.end(), cached->second.begin(), cached->second.end());
    return static_cast<unsigned>(cached->second.size());
}

std::unique_ptr<BoringFileReaderEx> ComboSelectDataCreater::sampleReader(IPelna* bed)
{
    return std::make_unique<BoringFileReaderEx>(bed);
}

IPelna* ComboSelectDataCreater::searchBoringDataFile(IPelna* object)
{
    // The relation to the BED file belongs to the folder, not to the data-sheet file inside it.
    IPelna* folder = folderOf(object);
    if (!folder || !folder->hasRole(brisco::ROLE_RELATE))
        return nullptr;
    auto& related = dynamic_cast<brisco::PelnaRelate&>(folder->getRole(brisco::ROLE_RELATE));
    return related.getRelateList().empty() ? nullptr : related.getRelateList().front();
}

bool ComboSelectDataCreater::isBoringFolder(IPelna* object)
{
    IPelna* folder = folderOf(object);
    if (!folder)
        return false;
    // An empty or non-numeric kind reads as 0 and therefore counts as a boring's folder.
    const int kind = std::atoi(DesignCommonFunction::getXMLSpecialData(folder, FOLDER_KIND).c_str());
    return kind != 2 && kind != 3;
}

}  // namespace rules_soiltest_100
