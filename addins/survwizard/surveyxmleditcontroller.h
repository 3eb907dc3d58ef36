#pragma once
// The wizard's edit controller: copy, cut and paste of the application (24677-24679) in the
// attribute grids of the wizard's pages, each cut or paste one undoable step of the wizard's own
// command stack. It acts only while the focus lies inside the wizard, whose sheet observer it
// targets; the cells come from the grid page on show.

#include "framework/controllers/xmleditcontroller.h"

namespace SurveyOp01 {

class SurveyXMLEditController : public veltro::XMLEditController {
public:
    explicit SurveyXMLEditController(unsigned productId) : XMLEditController(productId) {}
    veltro::Controller* clone() override { return new SurveyXMLEditController(getProductID()); }
};

}  // namespace SurveyOp01
