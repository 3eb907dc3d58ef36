#pragma once
// 32878: the command line of the start. A line is run as the start-up command; an empty one shows
// the start-up guide when the environment master's option (その他オプション, データ "2") is set,
// and the guide's cleared check box clears that option. Before the first, the start finishes or
// takes back the commit of every image run that a kill left unfinished, says what it did, and
// removes the temporary files those runs left.

#include "framework/kernel/controller.h"

namespace veltro {

class StartingController : public Controller {
public:
    explicit StartingController(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI*) override { return 0; }

protected:
    virtual bool onStarting(void* extra);
    virtual bool isShowDialog();
    virtual bool saveHideDialog();
    void recoverKilledImages();

private:
    bool m_recovered = false;
};

}  // namespace veltro
