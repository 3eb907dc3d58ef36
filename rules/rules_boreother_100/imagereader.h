#pragma once
// Reads the folder of other files BORING\OTHRS of a delivery image back (guideline 1.00): the
// software data and comments of OTHRFLS.XML into its record, each file registered from beside it
// (or as a whole read found it) and filled from its record; a whole read gives each file its
// medium's number. For a newer guideline OTHRFLS.XML is split into the base part and one section
// per file.

#include "rules/rules_boring_100/folderwalkreader.h"

namespace rules_boreother_100 {

class ImageReader : public rules_boring_100::FolderWalkReader {
public:
    explicit ImageReader(brisco::IRule* rule);

protected:
    // A later edition's reader with its own schema version.
    ImageReader(brisco::IRule* rule, const rules_boring_100::FolderReading& reading);

    bool readSection(XcsXmlNode& section, bool overwrite) override;
};

}  // namespace rules_boreother_100
