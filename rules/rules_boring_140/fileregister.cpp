#include "rules/rules_boring_140/fileregister.h"

#include "rules/rules_boring_140/boringfilereader0201.h"

namespace rules_boring_140 {

bool FileRegister::readBoringFile(brisco::IPelna* object)
{
    BoringFileReader0201 reader(object);
    return reader.setBoringFileXmlData();
}

}  // namespace rules_boring_140
