#pragma once
// 24586 "テンプレート設定": the template dialog over a command stack of its own.
// OK writes which template applies to which record type and the template
// folder into the settings master and saves the templates; Cancel has the
// dialog's edits undone and writes nothing.

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"

namespace veltro {

class TemplateReciver : public Reciver {
public:
    using Reciver::Reciver;
    bool action() override;
};

using TemplateCommand = ReceiverCommand<TemplateReciver>;

}  // namespace veltro
