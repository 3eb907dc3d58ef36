#include "riverfixture.h"

#include "core/runtime/ipelna.h"

namespace rivertest {

brisco::IPelna* RiverFixture::addSubdivision(const std::string& subdivision)
{
    brisco::IPelna* entry = addEntry(subdivision);
    return entry && special(entry, 1073) == subdivision ? entry : nullptr;
}

std::vector<std::string> RiverFixture::namesOf(unsigned type)
{
    std::vector<std::string> names;
    for (brisco::IPelna* object : all(type))
        names.push_back(object->getName());
    return names;
}

}  // namespace rivertest
