#pragma once
// The BORING section of the project file (guideline 1.20): "DTD_version" of the management record
// on the root, each boring record before the first "コメント", its related logs and drawings
// before its first "ボーリングコメント", and the PIC and TEST records as in 1.00.

#include "rules/rules_boring_100/assistfilecreater.h"

namespace rules_boring_120 {

class AssistFileCreater : public rules_boring_100::AssistFileCreater {
public:
    explicit AssistFileCreater(brisco::IRule* rule);
    ~AssistFileCreater() override;

protected:
    void writeManagement(brisco::PelnaXmlData& record, XcsXmlDocument& document, Places& places) override;
    void writeBoring(brisco::PelnaXmlData& record, XcsXmlDocument& document, Places& places) override;
    void writeFile(brisco::IPelna* object, XcsXmlDocument& document, Places& places) override;
};

}  // namespace rules_boring_120
