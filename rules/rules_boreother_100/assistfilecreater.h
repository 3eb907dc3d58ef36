#pragma once
// The section "OTHERFILES" of a project file: the management record's version and children,
// then a copy of each other file's record before the first "コメント".

#include <list>

#include "core/rules/iassistfilecreater.h"

namespace rules_boreother_100 {

class AssistFileCreater : public brisco::IAssistFileCreater {
public:
    explicit AssistFileCreater(brisco::IRule* rule);
    ~AssistFileCreater() override;

    // Throws brisco::PelnaCoreException for an object of another folder.
    XcsXmlNode action(std::list<brisco::IPelna*> objects, unsigned pelnaId) override;
};

}  // namespace rules_boreother_100
