#include "core/masters/templatemasteroperator.h"

#include "core/masters/mastertype.h"

namespace brisco {

const char* const TemplateMasterOperator::TMP_NAME = "itemname";
const char* const TemplateMasterOperator::TMP_DATA = "itemdata";

TemplateMasterOperator::TemplateMasterOperator(IMaster* master, bool lock)
    : IMasterOperator(master, MT_TEMPLATE, lock)
{
    setTargetName("templatedata");
}

TemplateMasterOperator::~TemplateMasterOperator() = default;

unsigned TemplateMasterOperator::getIndexByItemName(std::string name)
{
    for (unsigned i = 1; i <= getCount(); ++i) {
        if (indexOf(i).getParam(TMP_NAME).toString() == name)
            return i;
    }
    return 0;
}

MasterData TemplateMasterOperator::getMasterDataByItemName(std::string name)
{
    const unsigned index = getIndexByItemName(name);
    return index == 0 ? MasterData() : indexOf(index);
}

MasterItem TemplateMasterOperator::getDataByName(const std::string& name)
{
    MasterData record = getMasterDataByItemName(name);
    return record.isNull() ? MasterItem(std::string()) : record.getParam(TMP_DATA);
}

bool TemplateMasterOperator::importTemplateData(MasterData record)
{
    MasterData imported = importData(record);
    return !appendData(imported).isNull();
}

} // namespace brisco
