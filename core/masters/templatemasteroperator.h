#pragma once
// The records of an input template: element name and the value to put into it.

#include <string>

#include "core/masters/imasteroperator.h"
#include "core/masters/masteritem.h"

namespace brisco {

class TemplateMasterOperator : public IMasterOperator {
public:
    static const char* const TMP_NAME;
    static const char* const TMP_DATA;

    TemplateMasterOperator(IMaster* master, bool lock);
    ~TemplateMasterOperator() override;

    // Position (from 1) of the first record for that element; 0 when none.
    virtual unsigned getIndexByItemName(std::string name);
    // That record; an empty record when none.
    virtual MasterData getMasterDataByItemName(std::string name);

    // The value of that record; the empty text when none.
    MasterItem getDataByName(const std::string& name);
    // Imports a record of another template and appends it.
    bool importTemplateData(MasterData record);
};

} // namespace brisco
