#pragma once
// The survey-register add-in as far as this system needs it: the Tools-menu item 34304
// "測量オプション" that opens the options of ADDIN/OPTION for the running product.

#include <memory>
#include <string>

#include "core/runtime/iaddin.h"
#include "framework/kernel/controller.h"

namespace survtally {

class OptionHost;

inline constexpr unsigned OPTION_COMMAND = 34304;
inline constexpr unsigned short TOOLS_MENU = 25076;

class SurveyTally : public brisco::IAddIn {
public:
    static SurveyTally* getInstance();
    SurveyTally();
    ~SurveyTally() override;

    const std::string& getName() override { return m_name; }
    const std::string& getComment() override { return m_comment; }
    unsigned getVersion() override { return 1; }
    unsigned getProductID() const override { return m_productId; }
    void setProductID(unsigned productId) override { m_productId = productId; }
    HINSTANCE getModuleHandle() override;
    // Registers the controller of 34304 and the Tools-menu item; throws brisco::PelnaCoreException
    // when manager 104 or 106 is missing.
    bool load(unsigned productId) override;
    bool unload() const override { return true; }
    bool canUnload() const override { return true; }
    bool loadAtStartup() const override { return true; }
    OptionHost& host();

protected:
    bool checkProduct(unsigned productId) const override { return productId >= 1000 && productId < 2000; }
    bool checkCoreVersion() const override { return true; }

private:
    std::string m_name = "survtally";
    std::string m_comment = "測量登録";
    unsigned m_productId = 0;
    std::unique_ptr<OptionHost> m_host;
};

class SurveyTallyController : public veltro::Controller {
public:
    explicit SurveyTallyController(unsigned productId) : Controller(productId) {}
    // 34304: each option of the folder is loaded for the product and opened in turn.
    int OnCommand(unsigned id, void* extra) override;
    // 34304 is enabled while a project is open.
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
};

}  // namespace survtally
