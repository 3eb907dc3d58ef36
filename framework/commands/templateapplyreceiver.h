#pragma once
// 32826: a newly registered object's record filled from the template that the template settings
// master applies to its record type, as one undoable "データ更新" step.

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

class TemplateApplyReceiver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;

protected:
    // The XML file type below a folder type: the first type after the folder's entry in the
    // object-type master with XML data; 0 when none.
    virtual unsigned getXmlPelnaID(unsigned folderPelnaID);
};

using TemplateApplyCommand = ReceiverCommand<TemplateApplyReceiver>;

}  // namespace veltro
