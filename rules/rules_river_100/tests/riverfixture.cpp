#include "riverfixture.h"

#include "core/runtime/ipelna.h"
#include "interfaces/designbase/designcommonfunction.h"

namespace rivertest {

brisco::IPelna* RiverFixture::addSubdivision(const std::string& subdivision)
{
    brisco::IPelna* entry = addEntry();
    if (!entry || !edit(entry, vanto::DesignCommonFunction::getXMLSpecialElement(entry, 1073), subdivision))
        return nullptr;
    return entry;
}

std::vector<std::string> RiverFixture::namesOf(unsigned type)
{
    std::vector<std::string> names;
    for (brisco::IPelna* object : all(type))
        names.push_back(object->getName());
    return names;
}

}  // namespace rivertest
