#pragma once
// The option of the survey-register add-in: it registers the wizard command 34305 and the
// controller that turns each action of the wizard's sheet and pages into a notification of the
// wizard's model.

#include <memory>
#include <string>

#include "framework/kernel/controller.h"
#include "framework/kernel/icommand.h"
#include "addins/survtally/ioption.h"

namespace veltro {
class CommandUtils;
}

namespace SurveyOp01 {

class SurveyOption01Controller;

class SurveyOption01 : public survtally::IOption {
public:
    static SurveyOption01* getInstance();
    SurveyOption01();
    ~SurveyOption01() override;

    const std::string& getName() override { return m_name; }
    const std::string& getComment() override { return m_comment; }
    unsigned getVersion() override { return 1; }
    unsigned getProductID() override { return m_productId; }
    void setProductID(unsigned productId) override { m_productId = productId; }
    HINSTANCE getModuleHandle() override;
    bool load(unsigned productId) override;
    bool unload() override { return true; }
    // Opens the wizard through the main window (34305) and unregisters the controller after.
    bool DoModal() override;
    bool checkProduct(unsigned productId) override { return productId >= 1000 && productId < 2000; }
    bool checkAddinVersion() override { return true; }
    // Throws brisco::PelnaCoreException when manager 101 or 104 is missing.
    bool registerController() override;
    bool removeController() override;

    void setExtensionCommand(unsigned id, veltro::CommandUtils* utils);
    SurveyOption01Controller* controller() const { return m_controller.get(); }

private:
    std::string m_name = "SurveyOption01";
    std::string m_comment = "測量オプションウィザード";
    unsigned m_productId = 0;
    std::unique_ptr<SurveyOption01Controller> m_controller;
};

class SwzSheetOpenCommand : public veltro::ICommand {
public:
    explicit SwzSheetOpenCommand(veltro::COMMAND_TYPE type) : ICommand(type) {}
    veltro::Reciver* createReceiver() override;
};

class SurveyOption01Controller : public veltro::Controller {
public:
    explicit SurveyOption01Controller(unsigned productId) : Controller(productId) {}
    int OnCommand(unsigned id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI*) override { return 0; }

    // 34305: the wizard command, run nested (the wizard is modal inside it).
    virtual bool openWizardCommand();
    // Every other id: a notification of the model with the sender's parameter or a new one.
    virtual bool sendSheetCommand(unsigned id, veltro::CommandParameter* senders);
};

}  // namespace SurveyOp01
