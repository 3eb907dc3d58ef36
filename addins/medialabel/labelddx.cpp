/*
 * Moves dialog fields to and from doubles, integers and a combo box's selection. Each exchange
 * function serves both directions: m_bSaveAndValidate false fills the field, true reads it back.
 */
#include "addins/medialabel/labelddx.h"

#include <cstdio>
#include <cstdlib>

#include "platform/mfc/ccombobox.h"
#include "platform/mfc/cwnd.h"

namespace Label {

void ddxMillimetres(CDataExchange* exchange, int id, double& value)
{
    CString text;
    if (!exchange->m_bSaveAndValidate) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.1f", value);
        text = buffer;
    }
    DDX_Text(exchange, id, text);
    if (exchange->m_bSaveAndValidate)
        value = std::strtod(text.GetString(), nullptr);
}

void ddxNumber(CDataExchange* exchange, int id, int& value)
{
    CString text;
    if (!exchange->m_bSaveAndValidate)
        text = std::to_string(value).c_str();
    DDX_Text(exchange, id, text);
    if (exchange->m_bSaveAndValidate)
        value = std::atoi(text.GetString());
}

void ddxComboIndex(CDataExchange* exchange, int id, int& index)
{
    CWnd* combo = exchange->m_pDlgWnd->GetDlgItem(id);
    if (!combo)
        return;
    // With nothing selected the combo box answers CB_ERR, so index becomes -1; sending -1 back
    // clears the selection.
    if (exchange->m_bSaveAndValidate)
        index = static_cast<int>(combo->SendMessage(CB_GETCURSEL));
    else
        combo->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(index));
}

int tenths(double millimetres)
{
    // The decimal entered is exact in tenths: round off the binary error before truncating.
    const double scaled = millimetres * 10;
    // A product of 40.999999999999 gives 41, while 4.19 gives 41.9 and truncates to 41. The nudge
    // follows the sign so negatives behave alike.
    return static_cast<int>(scaled + (scaled >= 0 ? 1e-9 : -1e-9));
}

}  // namespace Label
