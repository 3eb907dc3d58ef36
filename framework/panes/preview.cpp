/*
 * Supplies do-nothing defaults for preview views: both operations report false and drawing paints
 * nothing.
 */
#include "framework/panes/preview.h"

namespace veltro {

IMPLEMENT_DYNCREATE(CPreview, CView)

CPreview::CPreview() = default;
CPreview::~CPreview() = default;

bool CPreview::showView()
{
    return false;
}

bool CPreview::updateAll()
{
    return false;
}

void CPreview::OnDraw(CDC*) {}

}  // namespace veltro
