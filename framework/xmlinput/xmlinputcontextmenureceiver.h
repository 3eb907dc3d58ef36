#pragma once
#include "framework/kernel/appreceivers.h"

namespace veltro {

// The grid's context menu (28675) for the record of the clicked row: a
// virtual file keeps only the edit commands, a management file the edit
// commands and the preview.
class XMLInputContextMenuReceiver : public ContextMenuReceiver {
public:
    using ContextMenuReceiver::ContextMenuReceiver;

    bool checkMenu(brisco::IPelna* object, HMENU menu) override;
    unsigned getCommandID() override { return 28675; }
    virtual bool checkSeparator(HMENU menu);
};

using XMLInputContextMenuCommand = AppCommand<XMLInputContextMenuReceiver>;

}  // namespace veltro
