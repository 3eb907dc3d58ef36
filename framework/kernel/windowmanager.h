/*
 * Declares the registry of open view windows: the base keeps the entries and does the lookups,
 * while a derived class supplies the pure virtual parts, among them showWnd() and createView().
 * One window is described by a WindowType, which serves both as list entry and as search key.
 * Which fields count depends on the lookup: type and id, or type and observer.
 */
#pragma once
#include <list>
#include <string>

#include "core/runtime/pelnamanager.h"
#include "platform/win/types.h"

class CFrameWnd;
class CWnd;

namespace veltro {

class Observer;

// Manager 105: the open view windows with the type and observer each was made
// for. The edition derives from it and creates the windows.
class WindowManager : public brisco::PelnaManager {
public:
    static constexpr unsigned MANAGER_ID = 105;

    // A default-made value, with a null window, is what the getWnd() overloads that return an
    // entry answer when nothing matches.
    struct WindowType {
        unsigned type = 0;
        CWnd* window = nullptr;
        Observer* observer = nullptr;
        unsigned id = 0;
    };

    ~WindowManager() override;

    virtual CWnd* showWnd(unsigned type, Observer* observer, unsigned id) = 0;
    virtual CWnd* showPreviewWnd(unsigned type, Observer* observer, std::string path, unsigned id);
    virtual CWnd* createXMLView(unsigned type, Observer* observer, unsigned id);
    virtual CWnd* createPDFView(unsigned type, Observer* observer, unsigned id);
    virtual CWnd* createDXFView(unsigned type, Observer* observer, unsigned id);
    virtual CWnd* createSTEPView(unsigned type, Observer* observer, unsigned id);
    virtual CWnd* createCSVView(unsigned type, Observer* observer, unsigned id);
    virtual CWnd* createETCView(unsigned type, Observer* observer, unsigned id);
    virtual bool destroyWnd(CWnd* window);
    virtual bool destroyAllWnd() = 0;
    virtual CWnd* getWnd(unsigned type, unsigned id);
    virtual WindowType getWnd(HWND window);
    virtual WindowType getWnd(CWnd* window);
    virtual CWnd* getWnd(WindowType key);
    // This is the list itself, not a copy: changes by the caller act at once on the lookups and on
    // what deleteListData() deletes.
    virtual std::list<WindowType>& getWndList() { return m_windows; }
    virtual Observer* getMainTreeObserver() = 0;
    virtual Observer* getResultBarObserver() = 0;

protected:
    explicit WindowManager(brisco::MANAGER_TYPE type);

    virtual bool deleteListData();
    virtual bool isWnd(WindowType key);
    virtual bool isWnd(CWnd* window);
    virtual CFrameWnd* getMainFrame() = 0;
    virtual CWnd* createView(unsigned type, Observer* observer, unsigned id) = 0;
    virtual CWnd* createViewFileList(unsigned type, Observer* observer, unsigned id) = 0;
    virtual CWnd* createViewRelatePreviewSplit(unsigned type, Observer* observer, unsigned id) = 0;
    virtual CWnd* createTreeControlBar(unsigned type, Observer* observer, unsigned id) = 0;
    virtual CWnd* createResultControlBar(unsigned type, Observer* observer, unsigned id) = 0;
    virtual bool isCreateWindow(WindowType key);

    // The two windows the edition keeps apart from the list.
    CWnd*& extraWindow(unsigned index) { return m_extra[index]; }

private:
    // deleteListData() deletes the windows in this list, so a listed window must not be deleted
    // elsewhere while its entry remains.
    std::list<WindowType> m_windows;
    CWnd* m_extra[2] = {nullptr, nullptr};
};

}  // namespace veltro
