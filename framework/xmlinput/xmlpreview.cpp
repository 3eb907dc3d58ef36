/*
 * Registers the base preview for dynamic creation; its showView draws nothing and answers false.
 */
#include "framework/xmlinput/xmlpreview.h"

namespace veltro {

IMPLEMENT_DYNCREATE(CXmlPreview, CHtmlView)

CXmlPreview::CXmlPreview() = default;
CXmlPreview::~CXmlPreview() = default;

bool CXmlPreview::showView()
{
    return false;
}

}  // namespace veltro
