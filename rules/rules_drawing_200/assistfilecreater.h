#pragma once
// The section "drawingdata" of guideline 2.00: the management record's "DTD_version" on the
// section and its software data alone (there is no base data), then the drawings as in 1.00.

#include "rules/rules_drawing_100/assistfilecreater.h"

namespace rules_drawing_200 {

class AssistFileCreater : public rules_drawing_100::AssistFileCreater {
public:
    using rules_drawing_100::AssistFileCreater::AssistFileCreater;

protected:
    // The software data alone, as the record holds it.
    void appendControlBlocks(XcsXmlNode& section, XcsXmlDocument& document, brisco::PelnaXmlData& record) override;
};

}  // namespace rules_drawing_200
