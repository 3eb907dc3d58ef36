#pragma once
// Reader of the guideline-definition master ("SPECDEF.XML", "管理フォルダ" records).

#include <vector>

#include "core/masters/imasteroperator.h"
#include "core/masters/specdefitem.h"

namespace brisco {

class SpecDefMasterOperator : public IMasterOperator {
public:
    static const char* const MFM_NAME;
    static const char* const MFM_FOLDERNAME;
    static const char* const MFM_SPEC;
    static const char* const MFM_PELNAID;
    static const char* const MFM_SCHEMA;

    SpecDefMasterOperator(IMaster* master, bool editable);
    ~SpecDefMasterOperator() override;

    virtual MasterData getSpecDataByPelnaID(unsigned id);
    // A new, loaded structure master owned by the caller; null when none.
    virtual IMaster* getStructMaster(unsigned id);
    // The same for a record of this master.
    IMaster* getStructMaster(MasterData record);
    virtual bool getCurrentSettings(std::vector<SpecDefItem>& out);
};

} // namespace brisco
