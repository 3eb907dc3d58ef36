#pragma once
// The kind's section of the project file (and the source of its management XML in the image):
// the kind management XML with the record of every virtual management file and, at each
// record's end, the entries of its result files.

#include <list>
#include <string>

#include "core/rules/iassistfilecreater.h"
#include "interfaces/xmlshim/xmldomdocument.h"

class XcsXmlDocument;

namespace rules_topo_100 {

class AssistFileCreater : public brisco::IAssistFileCreater {
public:
    explicit AssistFileCreater(brisco::IRule* rule);
    ~AssistFileCreater() override;

    // An empty root when the list does not start with the kind management XML.
    XcsXmlNode action(std::list<brisco::IPelna*> objects, unsigned itemId) override;

protected:
    // What a module adds to the 1.00 section; nothing here.
    virtual void appendManualXml(XcsXmlDOMDocument* document);

    // The document element of the listed object's record, appended deep to `parent`.
    XcsXmlNode importNode(XcsXmlDocument& document, XcsXmlNode& parent, std::list<brisco::IPelna*>::iterator it);
    XcsXmlNode getFirstElementByTagName(XcsXmlNode& node, const std::string& tag);

private:
    // The management record's attribute and children copied into the section root.
    XcsXmlNode copyManagementRecord(XcsXmlDocument& document, brisco::IPelna* management);
    XcsXmlNode writeRecords(XcsXmlDocument& document, std::list<brisco::IPelna*>& objects);
    void writeIntoResultInformation(XcsXmlDocument& document, std::list<brisco::IPelna*>& objects);
};

}  // namespace rules_topo_100
