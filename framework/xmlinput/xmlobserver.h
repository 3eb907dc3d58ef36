#pragma once
// The base of the observers that show XML data: the shown-element test, the
// repeat test of the selected row and the input-rule query of an element.

#include <list>
#include <string>

#include "core/masters/masterdata.h"
#include "framework/kernel/observer.h"
#include "framework/xmlinput/elementdatainfo.h"

class StringTokenizer;

namespace brisco {
class SchemaVersions;
}

namespace veltro {

class XMLObserver : public Observer {
public:
    virtual bool isPaste() = 0;
    virtual bool isCut() = 0;
    virtual bool isCopy() = 0;
    virtual bool isRepeatElement();
    virtual bool copy2Clipboard() = 0;
    virtual unsigned getPasteData(StringTokenizer& pasted, std::list<ElementDataInfo>& data) = 0;
    virtual unsigned getSelectData(std::list<ElementDataInfo>& data) = 0;
    virtual std::string getSelElmentName() = 0;
    virtual int getRepeatDataIndex() = 0;
    virtual int getRepeatParentDataIndex() = 0;
    virtual unsigned getSelPelnaObjectID() = 0;
    virtual unsigned getSelPelnaObjID() = 0;
    virtual bool isShowElement(brisco::MasterData item);

    // Asks the main window (32788) how the element may be entered; the answer
    // keys land in `bag`, which stays the caller's.
    static bool getInputForm(unsigned objectId, std::string elementName, CommandParameter* bag);
    // The clipboard opened on `owner`: whether it holds text; its text replaced (false when it cannot be opened).
    static bool clipboardHasText(HWND owner);
    static bool putClipboardText(HWND owner, const std::string& text);

protected:
    XMLObserver() = default;
    // The schema master of the view, from the subject; null when it has none.
    virtual brisco::SchemaVersions* viewSchemaMaster();
};

}  // namespace veltro
