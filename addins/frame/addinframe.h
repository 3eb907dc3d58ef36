#pragma once
// The add-in object of the simple load form: it registers one command id, one
// controller and the module's MENU 25076 (the Tools-menu items).

#include <memory>
#include <string>

#include "core/runtime/iaddin.h"

namespace veltro {
class Controller;
}

namespace addinframe {

// The menu resource every add-in contributes to the Tools menu.
constexpr unsigned short TOOLS_MENU = 25076;

class SimpleAddIn : public brisco::IAddIn {
public:
    const std::string& getName() override { return m_name; }
    const std::string& getComment() override { return m_comment; }
    unsigned getVersion() override { return 1; }
    unsigned getProductID() const override { return m_productId; }
    void setProductID(unsigned productId) override { m_productId = productId; }
    HINSTANCE getModuleHandle() override { return m_module; }
    // Throws brisco::PelnaCoreException when manager 101, 104 or 106 is missing.
    bool load(unsigned productId) override;
    bool unload() const override { return true; }
    bool canUnload() const override { return true; }
    bool loadAtStartup() const override { return true; }

protected:
    SimpleAddIn(std::string name, std::string comment, unsigned commandId, HINSTANCE module);
    bool checkProduct(unsigned) const override { return true; }
    bool checkCoreVersion() const override { return true; }
    virtual veltro::Controller* createController(unsigned productId) = 0;
    virtual bool registerMenuTemplate();
    // The flag of the command's registration with the command utilities.
    void setCommandFlag(bool flag) { m_commandFlag = flag; }

private:
    std::string m_name;
    std::string m_comment;
    unsigned m_commandId;
    bool m_commandFlag = false;
    HINSTANCE m_module;
    unsigned m_productId = 0;
};

// The add-in's singleton: made on the first call, deleted when the library is unloaded.
template <class T>
T* singleton()
{
    static const std::unique_ptr<T> instance(new T);
    return instance.get();
}

// The MFC resource handle switched to an add-in's module while its dialogs show.
class ResourceScope {
public:
    explicit ResourceScope(HINSTANCE module);
    ~ResourceScope();
    ResourceScope(const ResourceScope&) = delete;
    ResourceScope& operator=(const ResourceScope&) = delete;

private:
    HINSTANCE m_saved;
};

// The exports "createResouce" and "runtest" of an add-in forward to these.
bool forwardCreateResouce(unsigned productId);
int forwardRuntest(const char* library);

}  // namespace addinframe
