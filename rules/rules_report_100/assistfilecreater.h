#pragma once
// Writes the REPORT folder's section "reportdata" of the project file: the
// base data, one record per report file with its related original files
// inside, and under "unreg" the original files related to none.

#include "core/rules/iassistfilecreater.h"

namespace rules_report_100 {

class AssistFileCreater : public brisco::IAssistFileCreater {
public:
    explicit AssistFileCreater(brisco::IRule* rule);
    AssistFileCreater(const AssistFileCreater&) = default;
    AssistFileCreater& operator=(const AssistFileCreater&) = default;
    ~AssistFileCreater() override;

    XcsXmlNode action(std::list<brisco::IPelna*> objects, unsigned pelnaId) override;
};

}  // namespace rules_report_100
