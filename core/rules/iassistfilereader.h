#pragma once
// Reads a guideline's section of the project file back into objects and record data.

#include <string>

#include "core/rules/iruleoperator.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

namespace brisco {

class HierarchyManager;
class PelnaXmlData;

class IAssistFileReader : public IRuleOperator {
public:
    ~IAssistFileReader() override;
    virtual bool action(XcsXmlNode& section, bool flag);
    virtual bool actionTaking(XcsXmlNode& section, int mode);
    virtual bool afterAction();
    // The section read is the project's own file opened again, not a medium's management file of
    // the same form: it holds the project as the user left it.
    void readProjectFile() { m_projectFile = true; }

protected:
    explicit IAssistFileReader(IRule* rule);
    IAssistFileReader(const IAssistFileReader&) = default;
    IAssistFileReader& operator=(const IAssistFileReader&) = default;

    // Occurrences 2 and 3 of the schema master repeat.
    virtual bool isRepeatData(unsigned occurrence);
    virtual PelnaXmlData* getPelnaXmlData(unsigned objectId);
    virtual HierarchyManager* getHierarchy();
    // Copies the element values of `node` and its following siblings into `data`.
    virtual bool setNodeValues(XcsXmlNode& node, PelnaXmlData* data, bool overwrite, bool descend);
    // Called before a value that the record holds is replaced while taking.
    virtual void setLogOutput(PelnaXmlData* data, const std::string& element);
    // True for an element that ends the walk.
    virtual bool IsEndTag(std::string& element);

    HierarchyManager* m_hierarchy = nullptr;
    int m_takingMode = 0;
    bool m_taking = false;
    bool m_projectFile = false;
};

}  // namespace brisco
