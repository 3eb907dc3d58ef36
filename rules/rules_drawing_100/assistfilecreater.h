#pragma once
// Writes the DRAWING folder's section "drawingdata" of the project file, which is also the
// content of DRAWING.XML: the base and software data, then one record per drawing.

#include "core/rules/iassistfilecreater.h"

class XcsXmlDocument;

namespace brisco {
class PelnaXmlData;
}

namespace rules_drawing_100 {

class AssistFileCreater : public brisco::IAssistFileCreater {
public:
    explicit AssistFileCreater(brisco::IRule* rule);
    AssistFileCreater(const AssistFileCreater&) = default;
    AssistFileCreater& operator=(const AssistFileCreater&) = default;
    ~AssistFileCreater() override;

    XcsXmlNode action(std::list<brisco::IPelna*> objects, unsigned pelnaId) override;

protected:
    // The blocks of the DRAWING.XML record in the section: the base data and the software data,
    // the software data with this program's version.
    virtual void appendControlBlocks(XcsXmlNode& section, XcsXmlDocument& document, brisco::PelnaXmlData& record);
};

}  // namespace rules_drawing_100
