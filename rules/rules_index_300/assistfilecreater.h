#pragma once
// The 3.00 index section of the project file: the index record as it is, its version unchanged.

#include "rules/rules_index_100/assistfilecreater.h"

namespace rules_index_300 {

class AssistFileCreater : public rules_index_100::AssistFileCreater {
public:
    using rules_index_100::AssistFileCreater::AssistFileCreater;

    XcsXmlNode action(std::list<brisco::IPelna*> objects, unsigned pelnaId) override;
};

}  // namespace rules_index_300
