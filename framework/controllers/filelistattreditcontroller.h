#pragma once
// The file list's copy of one file's attribute data (32796, chosen in the
// attribute copy dialog) and its paste into the selected files (32797): the
// repeated parents of each target brought to the source's number first, then
// every copied value written, all as one undo step.

#include <list>
#include <string>

#include "framework/kernel/controller.h"
#include "framework/xmlinput/elementdatainfo.h"

namespace brisco {
class IPelna;
class PelnaXmlData;
}  // namespace brisco

namespace veltro {

class MacroCommand;

class FileListAttrEditController : public Controller {
public:
    explicit FileListAttrEditController(unsigned productId) : Controller(productId) {}

    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    virtual bool onCopyAttr();
    virtual bool onPasteAttr();
    virtual bool onUpdateCopyAttr(CCmdUI* cmdUI);
    virtual bool onUpdatePasteAttr(CCmdUI* cmdUI);
    virtual bool appendAttrEditCommand(unsigned targetId, std::list<ElementDataInfo>& cells, MacroCommand* macro);
    virtual bool appendRepeatUpdateCommand(std::list<unsigned> targetIds, MacroCommand* macro);
    virtual brisco::PelnaXmlData* getXmlData(brisco::IPelna* object);
    virtual brisco::PelnaXmlData* getXmlData(unsigned objectId);
    virtual bool appendParentNodeCommand(unsigned targetId, unsigned count, unsigned commandId,
                                         std::string repeatParent, MacroCommand* macro);
    virtual bool appendRepeatDataCommand(std::string elementName, brisco::PelnaXmlData* source,
                                         brisco::PelnaXmlData* target, MacroCommand* macro);
    virtual bool isContain(std::list<std::string>& names, std::string name);
};

}  // namespace veltro
