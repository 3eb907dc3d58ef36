#pragma once
// Reads the kind's section of a project file (or of a delivered management file) back: the
// management record's values, and for every result the folder its names give, its result entry
// (found or made), its files registered through the file-register command, its values and its
// relation to its subdivision entry. A file that cannot be registered leaves a log-tab line.

#include <string>

#include "interfaces/xmlshim/xcsxmlnode.h"
#include "rules/rules_survey_100/sectionreadersteps.h"

namespace surveykind {

class AssistFileReader : public rules_survey_100::SectionReaderSteps {
public:
    explicit AssistFileReader(brisco::IRule* rule);
    ~AssistFileReader() override;

    bool action(XcsXmlNode& root, bool overwrite) override;

protected:
    // The kind's folder.
    unsigned baseFolderType() override;
    // One child of the section's root.
    virtual bool readChild(XcsXmlNode& child, bool overwrite);
    virtual bool setBaseInfo(const XcsXmlNode& node, bool overwrite);
    virtual bool setSeikaInfo(const XcsXmlNode& entry, bool overwrite);
    // The values of the elements from `node` on into the record.
    virtual bool copyValues(const XcsXmlNode& node, brisco::PelnaXmlData* record, bool overwrite, bool recursive);
    // Relates the result entry to the subdivision entry the section names, or keeps the one it has.
    virtual void relateSubdivision(const XcsXmlNode& entry, brisco::IPelna* result);
    // Whether a file of the path may be registered into the result entry (a log line when not).
    virtual bool acceptsFile(brisco::IPelna* resultEntry, const std::string& path);

    // The values of the run of text elements from `node` on; values kept unless `overwrite`.
    bool setNodeValues(const XcsXmlNode& node, brisco::PelnaXmlData* record, bool overwrite, bool recursive);
    using brisco::IAssistFileReader::setNodeValues;
    // The OTHRS child of the name to reuse; null elsewhere or for a class that may repeat.
    brisco::PelnaXmlData* findOtherVirtualFile(brisco::IPelna* folder, std::string name);
    brisco::PelnaXmlData* doFileRegister(brisco::IPelna* parent, const std::string& path);
    // `unrelated`: the result entry is registered related to no subdivision entry.
    brisco::PelnaXmlData* doVirtualFileRegister(brisco::IPelna* folder, const std::string& name, bool unrelated = false);
    bool AutoRelateRegulationFolder(brisco::IPelna* subdivisionEntry, brisco::IPelna* resultEntry);
};

}  // namespace surveykind
