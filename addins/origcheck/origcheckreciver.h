#pragma once
// The run of command 25092: asks to start, checks each target document and
// shows the findings. Text and PDF files are read here; word-processor
// documents and workbooks need the document viewer object, and a document it
// cannot open is listed as not checkable.

#include <string>
#include <vector>

#include "framework/kernel/reciver.h"

namespace brisco {
class PelnaRealFile;
}

namespace OrgCheck {

class origcheckReciver : public veltro::Reciver {
public:
    origcheckReciver(veltro::MacroMement* records, veltro::CommandParameter* bag);

    bool action() override;

protected:
    virtual bool runOrgCheckType2();
    virtual bool GetTargetFiles(std::vector<brisco::PelnaRealFile*>& files);
};

}  // namespace OrgCheck
