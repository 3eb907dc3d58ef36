#pragma once
// The add-in object of survimport.so: it copies and loads the exchange definition (master 401)
// and registers command 25157 with its controller, the Tools-menu item and the toolbar button.

#include <string>

#include "core/runtime/iaddin.h"

class CWnd;

namespace survimport {

class SurveyDataExchangeController;

class survimport : public brisco::IAddIn {
public:
    static survimport* getInstance();
    survimport();
    ~survimport() override;

    const std::string& getName() override;
    const std::string& getComment() override;
    unsigned getVersion() override { return 1; }
    unsigned getProductID() const override { return m_productId; }
    void setProductID(unsigned productId) override { m_productId = productId; }
    HINSTANCE getModuleHandle() override;
    // Throws brisco::PelnaCoreException when a manager it needs is missing.
    bool load(unsigned productId) override;
    bool unload() const override;
    bool canUnload() const override { return true; }
    bool loadAtStartup() const override { return true; }

    // The product's master folder joined with the name; a name with a drive stays as it is.
    virtual std::string getMasterFullPath(const std::string& name) const;
    virtual bool loadMaster();
    virtual bool registerController();
    virtual bool removeController();
    virtual bool removeMenuTemplate() const;
    virtual bool registerExtCommand();

    // The folder the last import read, offered to the next folder choice; never stored.
    std::string getPath() const { return m_path; }
    void setPath(std::string path) { m_path = std::move(path); }

    // The second line of the module's message `id`; "" when it has none.
    std::string getStringResource(unsigned id) const;

protected:
    bool checkProduct(unsigned productId) const override;
    bool checkCoreVersion() const override { return true; }

private:
    unsigned m_productId = 0;
    std::string m_path;
    // The manager's once appended: it deletes what is still registered when it goes.
    SurveyDataExchangeController* m_controller = nullptr;
};

// Merges MENU 25076 and registers the toolbar the main window asks for (createImportToolBar).
bool registerMenuTemplate(survimport* addIn);
CWnd* createImportToolBar(CWnd* parent);

// The spec tag of the current setting for the object type (1001 index data, 6000 survey data);
// "" when the spec-definition master cannot be read or has no such row.
std::string currentSpecTag(unsigned pelnaId);

}  // namespace survimport
