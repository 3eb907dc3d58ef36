#pragma once
// The cadastral kind's project-file section "SURV_DATA", also its management file in the image:
// the kind management record's content, with one "地籍調査成果情報" per result-information
// record before its first "その他", each holding its result files' "成果ファイル情報".

#include <list>

#include "core/rules/iassistfilecreater.h"
#include "interfaces/xmlshim/xcsxmldocument.h"

namespace rules_cadastre_hnb_200 {

class AssistFileCreater : public brisco::IAssistFileCreater {
public:
    explicit AssistFileCreater(brisco::IRule* rule);
    ~AssistFileCreater() override;

    // The objects as the kind's sequence operator lists them; the type is not used.
    XcsXmlNode action(std::list<brisco::IPelna*> objects, unsigned pelnaId) override;

protected:
    // The record root of the object at `position` of the list, imported and appended to parent.
    void importNode(XcsXmlDocument& document, XcsXmlNode& parent, std::list<brisco::IPelna*>::iterator position);
};

}  // namespace rules_cadastre_hnb_200
