#include "rules/rules_boring_140/fileregister.h"

#include "rules/rules_boring_140/boringfilereader0201.h"

namespace rules_boring_140 {

bool FileRegister::readBoringFile(brisco::IPelna* object, std::string& refusal)
{
    BoringFileReader0201 reader(object);
    if (reader.setBoringFileXmlData())
        return true;
    refusal = reader.refusal();
    return false;
}

void FileRegister::makeRefrectCommonDataList(std::list<unsigned>& ids)
{
    // Name, longitude and latitude in degrees, minutes and seconds, datum, altitude.
    ids = {1009, 1011, 1052, 1053, 1010, 1050, 1051, 1055, 1012};
}

}  // namespace rules_boring_140
