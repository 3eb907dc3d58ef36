#pragma once
// The soil-test folder's section "GRNDTEST" of the project file: the management record's children,
// each data-sheet folder's record before the first "コメント" with its data sheets' records inside
// and, inside those, the records of their related exchange files; unrelated exchange files in
// "unreg", and the result lists' records in "test_stlist".

#include <list>

#include "core/rules/iassistfilecreater.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

class XcsXmlDOMDocument;

namespace rules_soiltest_100 {

class AssistFileCreater : public brisco::IAssistFileCreater {
public:
    explicit AssistFileCreater(brisco::IRule* rule);
    ~AssistFileCreater() override;

    // The objects in the module's sequence order; the section root "GRNDTEST".
    XcsXmlNode action(std::list<brisco::IPelna*> objects, unsigned pelnaId) override;

protected:
    // Appends every result list's record of the tree to the section's first "test_stlist".
    virtual void appendStlist(XcsXmlDOMDocument* sectionDocument);
};

}  // namespace rules_soiltest_100
