#pragma once
// The 3.00 index section of the project file and of INDEX_D.XML: values go into the instance of
// their group, a repeated group met again gets a further instance, and taking over another
// project's index logs every value it replaces.

#include <list>
#include <string>

#include "rules/rules_index_100/assistfilereader.h"

namespace rules_index_300 {

class AssistFileReader : public rules_index_100::AssistFileReader {
public:
    using rules_index_100::AssistFileReader::AssistFileReader;

    bool action(XcsXmlNode& section, bool overwrite) override;
    // Mode 0 replaces what the record holds, mode 1 reads nothing, any other mode keeps it.
    bool actionTaking(XcsXmlNode& section, int mode) override;

protected:
    // The repeat index that selects the setters without a parent.
    static constexpr unsigned NO_PARENT = 4294967295u;

    void enterGroup(brisco::PelnaXmlData& data, const XcsXmlNode& group) override;
    bool setIndexData(brisco::SchemaMasterOperator& master, brisco::PelnaXmlData* data, XcsXmlNode& node,
                      bool overwrite) override;
    void setLogOutput(brisco::PelnaXmlData* data, const std::string& elementName) override;

    virtual void setData(brisco::PelnaXmlData* data, const std::string& elementName, std::list<std::string>& values,
                         const std::string& parentName, unsigned repeatIndex, bool overwrite);
    virtual void setData(brisco::PelnaXmlData* data, const std::string& elementName, const std::string& value,
                         const std::string& parentName, unsigned repeatIndex, bool overwrite);

private:
    // Composite groups and the groups inside them, in the order the walk met them.
    std::list<std::string> m_composites;
};

}  // namespace rules_index_300
