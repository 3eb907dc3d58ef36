#pragma once
// Section documents of a version conversion: one record of a management file as the schema
// master of its version builds it, filled with the record's values, converted as a whole by
// the core and read back by the image reader of the project's version.

#include <memory>
#include <string>

#include "core/masters/imaster.h"

class XcsXmlDOMDocument;
class XcsXmlNode;

namespace brisco {

class SchemaMaster;

// A document holding the empty skeleton of one section of the schema; null when the schema has
// no such section.
std::unique_ptr<MasterDocument> newSectionDocument(SchemaMaster& schema, unsigned section);

// The element after `node` among its siblings; null when none follows.
XcsXmlNode nextElement(const XcsXmlNode& node);

// The text of `first` and of each following sibling element that holds one, stored under the
// element's name; a run of elements of one name keeps each of its values.
void fillSectionFrom(XcsXmlNode first, XcsXmlDOMDocument& document);

// Copies the children of `section` to the end of `into`, as a reader of converted sections puts
// the management record's values together with its records; answers the first copy named `mark`
// (compared as the guidelines compare names), null when there is none. The records go before it,
// so that a run of `mark` (the maker tags that end the record) stays whole.
XcsXmlNode appendSectionChildren(const XcsXmlNode& section, XcsXmlNode into, const std::string& mark);

// Stores the text of the element `at` under its name, together with the texts of the elements
// of that name that follow it as one run, and leaves `at` on the run's last element. False, with
// nothing stored, when `at` holds no text.
bool storeSectionValue(XcsXmlNode& at, XcsXmlDOMDocument& document);

}  // namespace brisco
