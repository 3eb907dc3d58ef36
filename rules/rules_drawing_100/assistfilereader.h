#pragma once
// Reads the section "drawingdata" of a project file back: the base and software data into the
// DRAWING.XML record, every drawing registered again from the path its record holds first and
// given its record values.

#include <string>

#include "core/rules/iassistfilereader.h"

namespace brisco {
class IPelna;
class PelnaXmlData;
}

namespace rules_drawing_100 {

class AssistFileReader : public brisco::IAssistFileReader {
public:
    explicit AssistFileReader(brisco::IRule* rule);
    AssistFileReader(const AssistFileReader&) = default;
    AssistFileReader& operator=(const AssistFileReader&) = default;
    ~AssistFileReader() override;

    bool action(XcsXmlNode& node, bool overwrite) override;

protected:
    // Stores a base or software block into the DRAWING.XML record; moves node to the next sibling.
    virtual bool setDrawingBaseData(XcsXmlNode& node, bool overwrite);
    // Fills the record of object `id` from one drawing record; moves node to the next sibling.
    virtual bool setDrawingFileData(unsigned& id, XcsXmlNode& node);
    // Registers the drawing of one record and fills it; moves node to the next sibling.
    virtual bool setDrawingFileData(XcsXmlNode& node);
    virtual bool doDrawingFileRegister(brisco::IPelna* folder, std::string path, unsigned& id);
    // A run of equally named sibling elements stored as one repeated element.
    virtual bool setRepeatData(brisco::PelnaXmlData* xml, XcsXmlNode& node);
    // Moves node to its next sibling, or to its parent's; false.
    virtual bool checkEnd(XcsXmlNode& node);
    // True when node has no next sibling; else moves to it.
    virtual bool checkEndDraw(XcsXmlNode& node);

private:
    brisco::IPelna* firstOfType(unsigned pelnaId);
};

}  // namespace rules_drawing_100
