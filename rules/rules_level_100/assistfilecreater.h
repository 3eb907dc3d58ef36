#pragma once
// The levelling section of the project file: the management record's children under the
// version's root ("SUIJUN" in 1.00, "SURV_DATA" later) with the result entries' records, each
// holding its result files' records (1.00 inside "測量成果情報" with their counts, later before
// the first "その他").

#include <list>

#include "core/rules/iassistfilecreater.h"
#include "interfaces/xmlshim/xcsxmlnode.h"

class XcsXmlDocument;

namespace rules_level_100 {

class AssistFileCreater : public brisco::IAssistFileCreater {
public:
    explicit AssistFileCreater(brisco::IRule* rule);
    ~AssistFileCreater() override;

    XcsXmlNode action(std::list<brisco::IPelna*> objects, unsigned pelnaId) override;

private:
    void appendOneHundred(std::list<brisco::IPelna*>& objects, XcsXmlDocument& document);
    void insertBeforeOther(std::list<brisco::IPelna*>& objects, XcsXmlDocument& document, XcsXmlNode other);
};

// The root of the section and of the management file in the version of the rule.
const char* sectionRootOf(brisco::IRule* rule);

}  // namespace rules_level_100
