/*
 * Reads one drawing's node into the record of the given id.
 */
#include "rules/rules_drawing_200/assistfilereader.h"

#include "core/runtime/pelnaxmldata.h"
#include "interfaces/xmlshim/xcsxmlnode.h"
#include "rules/rules_drawing_200/repeatedrecord.h"

namespace rules_drawing_200 {

bool AssistFileReader::setDrawingFileData(unsigned& id, XcsXmlNode& node)
{
    brisco::PelnaXmlData* record = getPelnaXmlData(id);
    const bool read = record && copyRepeatedRecord(node, *record);
    // Moves on even when the copy failed or no record was found.
    node = node.getNextSibling();
    return read;
}

}  // namespace rules_drawing_200
