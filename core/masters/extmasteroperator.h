#pragma once
// The extension master (type 3): which file extensions folders of an object type accept.

#include <list>
#include <string>

#include "core/masters/imasteroperator.h"

namespace brisco {

class ExtMasterOperator : public IMasterOperator {
public:
    static const char* const EXT_ID;
    static const char* const EXT_DATA;

    ExtMasterOperator(IMaster* master, bool editable);

    unsigned getExtList(unsigned id, std::list<MasterItem>& out);
    bool appendExt(unsigned id, const std::string& ext);
    bool removeExt(unsigned id, const std::string& ext);
    // An entry without any extension accepts every extension.
    bool existExt(unsigned id, const std::string& ext);

private:
    MasterData findEntry(unsigned id);
};

}  // namespace brisco
