#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/pelnamanager.h"
#include "platform/win/menu.h"
#include "platform/win/types.h"

class CReBar;
class CWnd;
class IconImageList;

namespace veltro {

class Subject;

// Signature of the export "createToolBar" of a library that registers toolbars.
using CreateToolBarFunc = CWnd* (*)(unsigned kind, unsigned id, CWnd* parent, Subject* subject);

// Manager 106: the menus and toolbars every module contributes, merged on
// demand, and the modules whose string tables serve command texts.
class ResourceManager : public brisco::PelnaManager {
public:
    static constexpr unsigned MANAGER_ID = 106;

    struct ResourceItem {
        unsigned domain = 0;  // menu domain or toolbar kind
        unsigned short id = 0;
        HINSTANCE module = nullptr;
    };

    explicit ResourceManager(brisco::MANAGER_TYPE type);
    ~ResourceManager() override;

    virtual bool setMenu(unsigned domain, unsigned short id, HINSTANCE module);
    virtual bool eraseMenu(unsigned domain, unsigned short id, HINSTANCE module);
    // A context menu made of every registration of the domain; the caller destroys it.
    virtual HMENU getMenu(unsigned domain);
    virtual HMENU getDomainMenu(unsigned domain);
    virtual HMENU getSubDomainMenu(unsigned domain, HMENU target, bool sorted);
    virtual HMENU getSubDomainMenu(unsigned domain, bool sorted);
    // The bars of a kind in the rebar of a view, in place of the bands it held.
    virtual bool getToolBar(unsigned kind, CWnd* parent, CReBar* rebar, Subject* subject);
    virtual bool setToolBar(unsigned kind, unsigned short id, HINSTANCE module);
    virtual bool createMainToolBar(unsigned kind);
    virtual IconImageList* getImageList();
    virtual unsigned getMenuItemID(unsigned menuId);
    virtual std::string getStringResource(unsigned id);
    virtual HINSTANCE getHandleByResourceID(unsigned id);
    virtual bool setResourceModule(HINSTANCE module);
    virtual bool changeAccelerator(HINSTANCE module, unsigned short id);

protected:
    virtual HMENU getDomainMenu(unsigned domain, HMENU target);
    virtual bool includeDomain(unsigned a, unsigned b);
    virtual bool hasMenuItem(HMENU menu, MENUITEMINFO& info);
    virtual HMENU getAppendTargetMenu(HMENU menu, unsigned itemId);
    virtual CWnd* createToolBarByLibrary(ResourceItem& item, CWnd* parent, Subject* subject);
    bool removeAllRebarBand(CReBar* rebar);

private:
    std::multimap<unsigned, ResourceItem> m_menus;
    std::multimap<unsigned, ResourceItem> m_toolBars;
    std::unique_ptr<IconImageList> m_imageList;
    std::map<unsigned, unsigned> m_mergedItems;
    std::vector<HINSTANCE> m_modules;
};

}  // namespace veltro
