/*
 * Keeps one layout through a label run: SetData fills it, then Show lends it to the modal dialog
 * and prints it unless the answer was cancel.
 */
#include "addins/medialabel/pelnalabel.h"

#include "addins/frame/addinframe.h"
#include "addins/medialabel/labellayout.h"
#include "addins/medialabel/labelmakedlg.h"
#include "addins/medialabel/medialabel.h"

namespace Label {

CPelnaLabel::CPelnaLabel(unsigned productId) : m_productId(productId), m_layout(std::make_unique<CLabelLayout>()) {}

CPelnaLabel::~CPelnaLabel() = default;

void CPelnaLabel::SetData(const CString& key, const CString& value)
{
    m_layout->SetData(key, value);
}

void CPelnaLabel::Show(const CString& prefix)
{
    INT_PTR answer = IDCANCEL;
    {
        // The inner block destroys the dialog and ends the resource scope before printing starts.
        const addinframe::ResourceScope resources(medialabel::getInstance()->getModuleHandle());
        CLabelMakeDlg dialog(prefix, nullptr);
        dialog.setProduct(m_productId);
        dialog.setLayout(m_layout.get());
        answer = dialog.DoModal();
    }
    if (answer != IDCANCEL)
        m_layout->Print();
}

}  // namespace Label
