#include "core/masters/templatemaster.h"

#include <cstdlib>

namespace brisco {

namespace {

const char* const TEMPLATE_KEY = "templatename";
const char* const KEY_PELNAID = "pelnaID";
const char* const KEY_PRODUCTID = "productID";

} // namespace

TemplateMaster::TemplateMaster(MASTER_TYPE type) : IMaster(type) {}

TemplateMaster::~TemplateMaster() = default;

bool TemplateMaster::cloneNode(TemplateMaster*)
{
    return true;
}

bool TemplateMaster::setProductID()
{
    return getMasterDocument().setXmlData(KEY_PRODUCTID, std::to_string(getType().productID), true);
}

bool TemplateMaster::setPelnaID(std::string pelnaId)
{
    return getMasterDocument().setXmlData(KEY_PELNAID, pelnaId, true);
}

bool TemplateMaster::setName(std::string name, std::string path)
{
    setPath(path);
    return getMasterDocument().setXmlData(TEMPLATE_KEY, name, true);
}

unsigned TemplateMaster::getPelnaID()
{
    return static_cast<unsigned>(std::atoi(getMasterDocument().getXmlData(KEY_PELNAID).c_str()));
}

std::string TemplateMaster::getName()
{
    return getMasterDocument().getXmlData(TEMPLATE_KEY);
}

} // namespace brisco
