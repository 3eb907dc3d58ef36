#pragma once
// The 2.00 section reader: the maker tags in place of the software information, the import into
// the open project (its mode, the entries of an older class master converted first, overwritten
// values logged), and a file already registered under the result passed over with a log line.

#include "rules/surveykind/assistfilereader.h"

class XcsXmlNodeList;

namespace rules_control_200 {

class AssistFileReader : public surveykind::AssistFileReader {
public:
    using surveykind::AssistFileReader::AssistFileReader;

    bool actionTaking(XcsXmlNode& root, int mode) override;
    // Applies and consumes the "TEMPSURVEY" conversions of the kind to the result entries.
    virtual bool exchangeTag(XcsXmlNodeList& entries);

protected:
    bool readChild(XcsXmlNode& child, bool overwrite) override;
    bool setBaseInfo(const XcsXmlNode& node, bool overwrite) override;
    bool copyValues(const XcsXmlNode& node, brisco::PelnaXmlData* record, bool overwrite, bool recursive) override;
    bool acceptsFile(brisco::IPelna* resultEntry, const std::string& path) override;
    void setLogOutput(brisco::PelnaXmlData* record, const std::string& element) override;

    // The id of a real file below the result entry (and after it) registered from the path, case
    // ignored; 0 when there is none.
    unsigned IsExistFile(brisco::IPelna* resultEntry, std::string path);
};

}  // namespace rules_control_200
