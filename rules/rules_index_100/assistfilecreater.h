#pragma once
#include "core/rules/iassistfilecreater.h"

namespace rules_index_100 {

// The index section of the project file is the index record itself ("gyomudata").
class AssistFileCreater : public brisco::IAssistFileCreater {
public:
    explicit AssistFileCreater(brisco::IRule* rule);
    ~AssistFileCreater() override;

    // `objects` starts with the index object.
    XcsXmlNode action(std::list<brisco::IPelna*> objects, unsigned pelnaId) override;
};

}  // namespace rules_index_100
