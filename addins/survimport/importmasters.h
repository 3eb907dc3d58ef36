#pragma once
// What the import looks up in its two masters, the exchange definition (common master 401) and
// the class master of the exchange definition (common master 110), read once for a revision of
// the master: every file of a run asks the same questions, and reading a master anew for each
// value of each file cost the import more than the files' own parse. Outside an import's batch of
// commands, whether a master can be read is asked every time, so a master that goes away or is
// read again is seen at once; within the batch a tag's element is held for the batch.

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "framework/kernel/commandprogress.h"

namespace brisco {
class CommonMasterManager;
class IMaster;
}

namespace survimport {

// One entry of the class master, its parameters as text.
struct ClassEntry {
    std::string className;
    std::string regulation;
    std::string pelnaId;
    std::string parentPath;
};

class ImportMasters {
public:
    // The element that a tag fills in an object of the type under the definition ("" when the
    // master has none); nullopt when master 401 is not there or cannot be read. A master that is
    // there but not loaded raises brisco::PelnaCoreException, as opening it does.
    std::optional<std::string> exchangeTag(const std::string& typeId, const std::string& definition,
                                           const std::string& tag);

    // The class master's entries of the level whose parent path contains `path`, in master order;
    // null when the master is not there or cannot be read.
    const std::vector<ClassEntry>* classItems(const std::string& path, const std::string& level);

private:
    // The tags of one type and definition to their elements, the first entry of a tag winning.
    using Tags = std::map<std::string, std::string>;

    brisco::IMaster* master(unsigned masterId);
    std::optional<std::string> readExchangeTag(const std::string& typeId, const std::string& definition,
                                               const std::string& tag);

    // The manager and the product of the import, fetched at its first look-up and held for it.
    brisco::CommonMasterManager* m_manager = nullptr;
    unsigned m_productId = 0;
    unsigned long long m_exchangeRevision = 0;
    // By type id and definition, joined by a line break: a type id is digits alone.
    std::map<std::string, Tags> m_exchangeTags;
    // Every file of an import asks the same tags: the answers are held for its batch of commands,
    // by type id, definition and tag joined by line breaks.
    veltro::commandprogress::BatchHeld<std::string, std::string, std::unordered_map<std::string, std::string>>
        m_batchTags;
    unsigned long long m_classRevision = 0;
    std::map<std::pair<std::string, std::string>, std::vector<ClassEntry>> m_classItems;
};

}  // namespace survimport
