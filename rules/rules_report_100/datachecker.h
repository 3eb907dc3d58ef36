#pragma once
// The data check of the REPORT folder: the core's checks of REPORT.XML, the
// report and original files and the user files kept there, and the PDF
// properties of report files the user asked for at the start of the run.

#include <map>
#include <string>

#include "core/rules/idatachecker.h"

namespace rules_report_100 {

class DataChecker : public brisco::IDataChecker {
public:
    explicit DataChecker(brisco::IRule* rule);
    ~DataChecker() override;

    bool checkData() override;
    bool checkNextData() override;
    KeyMap& getSerialMap(unsigned typeId) override;
    KeyMap& getFileMap(unsigned typeId) override;
    KeyMap& getFileNameMap(unsigned typeId) override;

protected:
    // A file on a medium that is not in the drive: the user may insert it.
    virtual bool checkMediaFileExist(brisco::IPelna* object);
    // Findings of the objects after the current one, up to the first that has some.
    virtual bool check();
    virtual bool checkPDFFormat(brisco::IPelna* object);
    virtual bool setUserFile();
    // Asks for the PDF options when a PDF report file exists and a setting is kept.
    virtual bool getPdfCheckState();
    // The current file is at most the size limit.
    virtual bool checkPdfSize();
    // The file opens and does not begin as a PDF does.
    static bool readsButIsNoPdf(const std::string& path);

private:
    void postHeading();
    bool anyPdfReport();

    KeyMap m_reportNames;
    KeyMap m_reportFiles;
    KeyMap m_orgNames;
    KeyMap m_orgFiles;
    int m_checkBookmarks = 0;
    int m_checkZoom = 0;
    int m_checkThumbnails = 0;
    int m_checkSecurity = 0;
    // In MB; -1: no size check.
    int m_sizeLimit = -1;
    bool m_pdfCheck = false;
    // The serial check is never run here; the interface still asks for a map.
    KeyMap m_noMap;
};

}  // namespace rules_report_100
