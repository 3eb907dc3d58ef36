#pragma once
// The run of command 25092: asks to start, checks each target document and
// shows the findings, with a progress window whose Cancel stops the run (looked at between
// two pages while a document is checked). Text and PDF files are read here; word-processor
// documents and workbooks need the document viewer object, and a document it
// cannot open is listed as not checkable.

#include <string>
#include <vector>

#include "framework/kernel/reciver.h"

namespace brisco {
class PelnaRealFile;
}

namespace OrgCheck {

class CProgressWnd;
class OrgCheckInfoManager;

class origcheckReciver : public veltro::Reciver {
public:
    origcheckReciver(veltro::MacroMement* records, veltro::CommandParameter* bag);

    bool action() override;

protected:
    virtual bool runOrgCheckType2();
    virtual bool GetTargetFiles(std::vector<brisco::PelnaRealFile*>& files);
    // Checks one document into the findings, off the user-interface thread while the run's
    // progress window shows; false when the user confirmed a cancel meanwhile.
    virtual bool checkFile(const std::string& name, const std::string& path, OrgCheckInfoManager& results);
    // Whether the user pressed Cancel in the progress window and confirmed it.
    virtual bool doCancel(CProgressWnd& progress);
    // The steps of one document on the progress bar.
    virtual int GetMeterCount() { return 4; }

private:
    CProgressWnd* m_progress = nullptr;
};

}  // namespace OrgCheck
