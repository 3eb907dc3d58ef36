/*
 * Reads the file with the 2.10 reader; `refusal` is set from that same reader only when reading
 * fails.
 */
#include "rules/rules_boring_150/fileregister.h"

#include "rules/rules_boring_150/boringfilereader0210.h"

namespace rules_boring_150 {

bool FileRegister::readBoringFile(brisco::IPelna* object, std::string& refusal)
{
    BoringFileReader0210 reader(object);
    if (reader.setBoringFileXmlData())
        return true;
    refusal = reader.refusal();
    return false;
}

}  // namespace rules_boring_150
