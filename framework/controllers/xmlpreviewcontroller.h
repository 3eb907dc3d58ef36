#pragma once
#include "framework/kernel/controller.h"

namespace veltro {

// The tool buttons of a preview showing a management XML file: plain XML or
// through its style sheet, save and reload; each becomes a notification for the
// object shown, which the preview's observer carries out.
class XmlPreViewController : public Controller {
public:
    explicit XmlPreViewController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    bool processDefaultCommond(unsigned id);
    bool onPreviewByXSL();
    bool onPreviewByXML();
    bool onSaveXML();
    bool onReload();
    bool onUpdateXSL(CCmdUI* cmdUI);
    bool onUpdateXML(CCmdUI* cmdUI);

private:
    bool styleSheetShown();
};

}  // namespace veltro
