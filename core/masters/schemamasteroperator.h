#pragma once
// Reader of the element definitions ("項目" records) of a schema master.

#include <map>
#include <string>
#include <utility>
#include <unordered_map>
#include <vector>

#include "core/masters/imasteroperator.h"

namespace brisco {

class SchemaMasterOperator : public IMasterOperator {
public:
    static const char* const SCM_NAME;
    static const char* const SCM_PARENTNAME;
    static const char* const SCM_ATTRIBUTE;
    static const char* const SCM_DATATYPE;
    static const char* const SCM_REQUIRED;
    static const char* const SCM_DATALENGTH;
    static const char* const SCM_FORMAT;
    static const char* const SCM_INPUTTYPE;
    static const char* const SCM_APPEARANCE;
    static const char* const SCM_ROOT;
    static const char* const SCM_SECTION;
    static const char* const SCM_SPECIAL;
    static const char* const SCM_DEFAULT;
    static const char* const SCM_REPEAT;
    static const char* const SCM_EXAMPLE;
    static const char* const SCM_ITEMTYPE;
    static const char* const SCM_INPUTFORM;
    static constexpr unsigned DSC_SECTIONDOMAIN = 1000;

    SchemaMasterOperator(IMaster* master, bool lock);
    ~SchemaMasterOperator() override;

    virtual MasterData getBeforeElement(const MasterData& record);
    virtual MasterData getAfterElement(const MasterData& record);
    virtual MasterData getSpecialElement(const std::vector<unsigned>& codes);
    virtual MasterData getSpecialElement(unsigned code);
    virtual MasterData getEndElement();
    virtual MasterData getFirstElement();
    virtual std::string getElementName(unsigned section, const std::vector<unsigned>& codes);
    virtual std::string getElementName(unsigned section, unsigned code);
    virtual MasterData getElement(const std::string& name);
    virtual MasterData getElement(unsigned section, const std::vector<unsigned>& codes);
    virtual MasterData getElement(unsigned section, unsigned code);
    virtual unsigned getSection(unsigned section, std::vector<MasterData>& out);
    virtual MasterData getBeforeSiblingElement(MasterData& record);
    virtual MasterData getAfterSiblingElement(MasterData& record);
    virtual bool isIncludeSpecial(MasterData& record, unsigned code);
    virtual MasterData getExampleElement() const;

protected:
    virtual bool appendElement(MasterData& record);
    virtual bool insertBeforeElement(MasterData& record, MasterData& reference);
    virtual bool insertAfterElement(MasterData& record, MasterData& reference);

private:
    // The first record of each name, for a master revision with that many records.
    struct NameIndex {
        unsigned count = 0;
        std::unordered_map<std::string, unsigned> first;
    };
    // Kept for the master's revision; null while it may be edited.
    const NameIndex* names();
    // The positions of each section's records, in order, for a master revision with that many records.
    struct SectionIndex {
        unsigned count = 0;
        std::unordered_map<unsigned, std::vector<unsigned>> positions;
    };
    const SectionIndex* sections();
    // The first record of each section holding each special code, for a master revision with
    // that many records: every record of a check asks for its special elements.
    struct SpecialIndex {
        unsigned count = 0;
        std::map<std::pair<unsigned, unsigned>, unsigned> first;
    };
    const SpecialIndex* specials();
    // The positions where records of the section may be: those kept for the revision, else all.
    std::vector<unsigned> positionsOf(unsigned section);

    static unsigned sectionOf(const MasterData& record);
    static bool matchesCodes(const MasterData& record, const std::vector<unsigned>& codes);
};

} // namespace brisco
