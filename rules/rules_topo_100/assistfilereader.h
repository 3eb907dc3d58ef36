#pragma once
// Reads the kind's section of a project file (and the prepared management XML of a delivery image)
// back into the tree: the base information into the kind management file, and for each result
// record its virtual management file in the folder the record names, related to its subdivision,
// with its result files registered and every value copied. 2.00 also imports another project's
// section, converting the subdivisions of an older class master and logging what it overwrites.

#include <string>
#include <vector>

#include "interfaces/xmlshim/xcsxmlnode.h"
#include "interfaces/xmlshim/xcsxmlnodelist.h"
#include "rules/rules_survey_100/sectionreadersteps.h"

namespace rules_topo_100 {

class AssistFileReader : public rules_survey_100::SectionReaderSteps {
public:
    explicit AssistFileReader(brisco::IRule* rule);
    ~AssistFileReader() override;

    // False for a null section or a root of another version; true when every part was read.
    bool action(XcsXmlNode& root, bool overwrite) override;
    // 2.00: the import of another project's section in the given mode.
    bool actionTaking(XcsXmlNode& root, int mode) override;
    // 2.00: converts the records' subdivisions by the conversion entries of an older class master
    // (removed from the master in memory); false when the master cannot be read.
    bool exchangeTag(XcsXmlNodeList& records);

protected:
    // The kind's folder.
    unsigned baseFolderType() override;
    bool setBaseInfo(XcsXmlNode node, bool overwrite);
    bool setSeikaInfo(XcsXmlNode record, bool overwrite);
    // The virtual management file of that name a DATA or OTHRS folder (1.00: OTHRS only) already
    // holds; null for a class whose regulation holds "?".
    virtual brisco::PelnaXmlData* findOtherVirtualFile(brisco::IPelna* folder, std::string name);
    // 2.00: the id of a file registered below the record at that path (case ignored); 0 when none.
    unsigned IsExistFile(brisco::IPelna* record, std::string path);
    void setLogOutput(brisco::PelnaXmlData* data, const std::string& element) override;
    // 1.00 and 1.10 copy every element with text, whatever the schema; 2.00 takes the core's copier.
    bool setNodeValues(XcsXmlNode& node, brisco::PelnaXmlData* data, bool overwrite, bool descend) override;

    // `unrelated`: the result is registered related to no subdivision entry.
    brisco::PelnaXmlData* doVirtualFileRegister(brisco::IPelna* parent, std::string name, bool unrelated);
    brisco::PelnaXmlData* doFileRegister(brisco::IPelna* record, std::string path);
    bool AutoRelateRegulationFolder(brisco::IPelna* owner, brisco::IPelna* related);

private:
    // The record's file entries, the subdivision relation and the values of record and files.
    bool readRecord(XcsXmlNode record, bool overwrite);
    // One log line for the virtual files the read left out at their type's maximum.
    void sayLeftOut();

    unsigned m_leftOut = 0;
};

}  // namespace rules_topo_100
