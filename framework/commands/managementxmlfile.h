#pragma once
// The management XML file of an object's guideline, made as the delivery
// image would hold it, for the previews.

#include <string>

namespace brisco {
class IPelna;
}

namespace veltro {

// The object whose type selects the guideline module: the index file itself,
// else the folder that holds the object.
brisco::IPelna* guidelineObjectOf(brisco::IPelna* object);

// Writes the file at `path` in Shift-JIS (`shiftJis`) or UTF-16, referring to
// the style sheet and the DTD as asked; false when the module cannot make it.
// The records get their delivery names first, as for the image.
bool writeManagementXml(brisco::IPelna* object, const std::string& path, bool shiftJis, bool withStyleSheet,
                        bool withDtd);

}  // namespace veltro
