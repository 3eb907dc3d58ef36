#pragma once
// Reads the section "drawingdata" of guideline 2.00 back: as in 1.00, with a run of a repeatable
// element of a drawing stored as one repeated element.

#include "rules/rules_drawing_100/assistfilereader.h"

namespace rules_drawing_200 {

class AssistFileReader : public rules_drawing_100::AssistFileReader {
public:
    using rules_drawing_100::AssistFileReader::AssistFileReader;

protected:
    bool setDrawingFileData(unsigned& id, XcsXmlNode& node) override;
    using rules_drawing_100::AssistFileReader::setDrawingFileData;
};

}  // namespace rules_drawing_200
