/*
 * Serves the observers of XML data with clipboard text access, the repeat test of the selected
 * element and the input-rule query. The clipboard calls share one guard object that opens on
 * construction and closes in its destructor. The repeat test goes from the subject to its schema
 * master and then to the selected element's schema item; a missing link on that path answers
 * false.
 */
#include "framework/xmlinput/xmlobserver.h"

#include <cstdlib>
#include <cstring>

#include "core/masters/schemamasteroperator.h"
#include "core/masters/schemaversions.h"
#include "framework/kernel/commandparameter.h"
#include "framework/kernel/mainwindow.h"
#include "framework/xmlinput/pxdoperator.h"
#include "framework/xmlinput/xmlinputsubject.h"
#include "platform/mfc/clipboard.h"
#include "platform/win/globalmemory.h"
#include "platform/win/message.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {
using frameworkids::INPUT_RULE;

// Closes the clipboard on every way out.
struct OpenedClipboard {
    explicit OpenedClipboard(HWND owner) : open(::OpenClipboard(owner) != FALSE) {}
    ~OpenedClipboard()
    {
        if (open)
            ::CloseClipboard();
    }
    OpenedClipboard(const OpenedClipboard&) = delete;
    OpenedClipboard& operator=(const OpenedClipboard&) = delete;
    bool open;
};

}  // namespace

bool XMLObserver::clipboardHasText(HWND owner)
{
    OpenedClipboard clipboard(owner);
    return clipboard.open && ::IsClipboardFormatAvailable(CF_TEXT);
}

bool XMLObserver::putClipboardText(HWND owner, const std::string& text)
{
    OpenedClipboard clipboard(owner);
    if (!clipboard.open)
        return false;
    ::EmptyClipboard();
    // The extra byte holds the terminating null that CF_TEXT requires: "abc" takes a block of 4
    // bytes.
    HGLOBAL block = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, text.size() + 1);
    if (!block)
        return false;
    if (void* bytes = ::GlobalLock(block)) {
        std::memcpy(bytes, text.c_str(), text.size() + 1);
        ::GlobalUnlock(block);
    }
    // On success the system owns the block and it must not be freed here. On failure it is still
    // ours, and the former clipboard content is already gone.
    if (!::SetClipboardData(CF_TEXT, block)) {
        ::GlobalFree(block);
        return false;
    }
    return true;
}

bool XMLObserver::isShowElement(brisco::MasterData item)
{
    return isShownItem(item);
}

brisco::SchemaVersions* XMLObserver::viewSchemaMaster()
{
    auto* subject = dynamic_cast<XMLSubject*>(getSubject());
    return subject ? subject->getSchemaMaster() : nullptr;
}

bool XMLObserver::isRepeatElement()
{
    brisco::SchemaVersions* master = viewSchemaMaster();
    if (!master)
        return false;
    brisco::SchemaMasterOperator schema(master, false);
    if (!schema.initData())
        return false;
    brisco::MasterData item = schema.getElement(getSelElmentName());
    if (item.isNull())
        return false;
    // The parameter is text; atoi turns an empty or non-numeric one into 0, which counts as not
    // repeating.
    const int appearance = std::atoi(item.getParam(brisco::SchemaMasterOperator::SCM_APPEARANCE).toString().c_str());
    return appearance == 2 || appearance == 3;
}

bool XMLObserver::getInputForm(unsigned objectId, std::string elementName, CommandParameter* bag)
{
    if (!bag)
        return false;
    bag->setTarget(new unsigned(objectId));
    bag->setParameter("ElementName", new std::string(std::move(elementName)), nullptr);
    // SendMessage returns after the main window has handled the message, so the caller can read
    // the answers from the bag at once.
    return ::SendMessage(mainwindow::handle(), WM_USER, INPUT_RULE, reinterpret_cast<LPARAM>(bag)) != 0;
}

}  // namespace veltro
