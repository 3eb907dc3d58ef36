/*
 * Supplies two steps of the inherited registration: the reading of the boring file and the list of
 * items copied to its folder.
 */
#include "rules/rules_boring_140/fileregister.h"

#include <iterator>

#include "rules/rules_boring_140/boringfilereader0201.h"
#include "rules/rules_boring_140/commondata.h"

namespace rules_boring_140 {

bool FileRegister::readBoringFile(brisco::IPelna* object, std::string& refusal)
{
    BoringFileReader0201 reader(object);
    if (reader.setBoringFileXmlData())
        return true;
    // The reason has to be copied out here, as the local reader ends with the method.
    refusal = reader.refusal();
    return false;
}

void FileRegister::makeRefrectCommonDataList(std::list<unsigned>& ids)
{
    ids.assign(std::begin(COMMON_DATA), std::end(COMMON_DATA));
}

}  // namespace rules_boring_140
