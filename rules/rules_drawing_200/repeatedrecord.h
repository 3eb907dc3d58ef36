#pragma once
// A drawing record of DRAWING.XML 2.00 stored into the record's data: a run of equally named
// siblings whose schema item may repeat ("出現回数" 2 or 3) is one repeated element.

class XcsXmlNode;

namespace brisco {
class PelnaXmlData;
}

namespace rules_drawing_200 {

// False when the record's schema master cannot be opened.
bool copyRepeatedRecord(const XcsXmlNode& record, brisco::PelnaXmlData& data);

}  // namespace rules_drawing_200
