#pragma once
// The BORING section of the project file in guideline 1.30 (and the later boring-log guidelines,
// which create this class): that of 1.20 without PIC and TEST records, which belong to folders
// of their own from this guideline on.

#include "rules/rules_boring_120/assistfilecreater.h"

namespace rules_boring_130 {

class AssistFileCreater : public rules_boring_120::AssistFileCreater {
public:
    using rules_boring_120::AssistFileCreater::AssistFileCreater;

protected:
    void writeFile(brisco::IPelna* object, XcsXmlDocument& document, Places& places) override;
    void writeFolderRecords(XcsXmlDocument& document) override;
};

}  // namespace rules_boring_130
