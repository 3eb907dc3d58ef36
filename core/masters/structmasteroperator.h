#pragma once
// Reader of a structure master ("STRUCT.XML"): the editions (guideline versions)
// of a guideline folder kind, their object types, rule module and dependency.

#include <string>
#include <vector>

#include "core/masters/imasteroperator.h"

namespace brisco {

class StructMasterOperator : public IMasterOperator {
public:
    static const char* const SPEC_NAME;
    static const char* const LIB_NAME;
    static const char* const TARGET;
    static const char* const SPEC_NONE;
    static const char* const SPEC_DEPENDENCY;
    static const char* const SPEC_PARENT;
    static const char* const SPEC_LOAD;
    static const char* const SPEC_DEPSPEC;
    static const char* const SPEC_DEPID;
    static const char* const SPEC_DEPNAME;
    static const char* const PELNA_OBJECT;
    static const char* const INSERTBEFORE;

    struct DependSpec {
        unsigned id = 0;
        std::string defname;
    };

    StructMasterOperator(IMaster* master, bool editable);
    ~StructMasterOperator() override;

    unsigned getSpecCount();
    std::string getSpecName(unsigned index);
    std::string getSpecTag(unsigned index);
    unsigned getSpecTagIndex(std::string tag);
    unsigned getPelnaTypeList(std::string tag, std::vector<MasterData>& out);
    std::string getRulesLibrary(std::string tag);
    bool isTarget(std::string tag);
    unsigned getDependency(std::string tag);
    unsigned getDependency(unsigned index);
    unsigned getDependency(std::string tag, std::vector<DependSpec>& out);
    unsigned getDependency(unsigned index, std::vector<DependSpec>& out);
    bool isLoadDependency(std::string tag);

private:
    XcsXmlNode specElement(unsigned index);
    XcsXmlNode firstByTag(const std::string& tag);
    XcsXmlNode dependencyOf(const std::string& tag);
};

} // namespace brisco
