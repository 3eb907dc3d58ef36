#include "rules/rules_boring_150/fileregister.h"

#include "rules/rules_boring_150/boringfilereader0210.h"

namespace rules_boring_150 {

bool FileRegister::readBoringFile(brisco::IPelna* object)
{
    BoringFileReader0210 reader(object);
    return reader.setBoringFileXmlData();
}

}  // namespace rules_boring_150
