#pragma once
#include "framework/controllers/assistfilecontroller.h"

namespace tarnel {

// The project-file controller of the design edition: its files end in ".qds".
class DesignAssistFileController : public veltro::AssistFileController {
public:
    explicit DesignAssistFileController(unsigned productId);
    ~DesignAssistFileController() override;

protected:
    std::string getDefaultExt() override;
    std::string getFileFilter() override;
    bool checkExt(std::string path) override;
};

}  // namespace tarnel
