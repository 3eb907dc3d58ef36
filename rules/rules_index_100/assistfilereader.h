#pragma once
#include "core/rules/iassistfilereader.h"

namespace brisco {
class SchemaMasterOperator;
}

namespace rules_index_100 {

// Puts the values of the index section of a project file back into the index record.
class AssistFileReader : public brisco::IAssistFileReader {
public:
    explicit AssistFileReader(brisco::IRule* rule);
    ~AssistFileReader() override;

    // False when the project has no index object, its schema master cannot be
    // read, or the section holds an element that the schema master does not define.
    bool action(XcsXmlNode& section, bool overwrite) override;

protected:
    // Moves to the next node of the walk; true when the section has ended.
    virtual bool checkEnd(XcsXmlNode& node);
    // Called for an element holding elements, before the walk enters it.
    virtual void enterGroup(brisco::PelnaXmlData& data, const XcsXmlNode& group);
    virtual bool setIndexData(brisco::SchemaMasterOperator& master, brisco::PelnaXmlData* data, XcsXmlNode& node,
                              bool overwrite);
};

}  // namespace rules_index_100
