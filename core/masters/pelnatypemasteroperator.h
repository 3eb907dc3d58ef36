#pragma once
// Reader of the object-type master ("pelna_object" records), looked up by object-type id.

#include <string>
#include <unordered_map>
#include <vector>

#include "core/masters/imasteroperator.h"

namespace brisco {

class PelnaTypeMasterOperator : public IMasterOperator {
public:
    static const char* const PRT_PELNAID;
    static const char* const PRT_ROLETYPE;
    static const char* const PRT_CREATETYPE;
    static const char* const PRT_NAME;
    static const char* const PRT_PARENTID;
    static const char* const PRT_REGULATION;
    static const char* const PRT_SCHEMAID;
    static const char* const PRT_SCHEMAVERSION;
    static const char* const PRT_SCHEMASECTIONID;
    static const char* const PRT_RELATEID;
    static const char* const PRT_ATTR_RELATEMAX;
    static const char* const PRT_COMMENT;
    static const char* const PRT_REGISTMAX;

    PelnaTypeMasterOperator(IMaster* master, bool editable);
    ~PelnaTypeMasterOperator() override;

    std::string getName(unsigned id);
    unsigned getRoleType(unsigned id);
    unsigned getCreateType(unsigned id);
    unsigned getParentID(unsigned id);
    std::string getRegulationName(unsigned id);
    std::string getComment(unsigned id);
    unsigned getRelateID(unsigned id);
    unsigned getSchemaType(unsigned id);
    std::string getSchemaVersion(unsigned id);
    unsigned getSchemaSectionID(unsigned id);
    unsigned getFileRegistMax(unsigned id);
    MasterData getPelnaType(unsigned id);
    // The index of the first record of that type; 0 when none.
    unsigned indexOfType(unsigned id);
    bool existRoleType(unsigned id, unsigned bits);
    unsigned getCategory(unsigned id, std::vector<MasterData>& out);
    unsigned getPelnaIDbySectionType(unsigned section, std::vector<MasterData>& out);
    bool importType(MasterData entry);
    bool importType(MasterData entry, MasterData before);

private:
    struct IdIndex {
        unsigned count = 0;
        std::unordered_map<unsigned, unsigned> first;
    };

    // Index of the first record with that id, 0 when none.
    unsigned find(unsigned id);
    // Kept for the master's revision; null while it may be edited.
    const IdIndex* ids();
};

} // namespace brisco
