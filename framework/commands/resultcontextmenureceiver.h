#pragma once
// Command 28676: the context menu of a result tab. The two search tabs show
// only the commands that apply to them; the log tab has a popup of its own.

#include "framework/kernel/receivercommand.h"
#include "framework/kernel/reciver.h"
#include "platform/win/menu.h"

namespace veltro {

class ResultContextMenuReceiver : public Reciver {
public:
    // Tab types: the order in which the result bar adds its tabs.
    enum TabType : unsigned { FILE_SEARCH = 0, DATA_SEARCH = 1, CHECK = 2, LOG = 3 };

    ResultContextMenuReceiver(MacroMement* records, CommandParameter* bag) : Reciver(records, bag) {}

    bool action() override;
    virtual bool checkMenu(HMENU menu, unsigned tabType);
    // No separator first, after another one or last.
    virtual bool checkSeparator(HMENU popup);
    virtual bool showPopupMenu(HMENU menu, POINT point, unsigned tabType);
};

using ResultContextMenuCommand = ReceiverCommand<ResultContextMenuReceiver>;

}  // namespace veltro
