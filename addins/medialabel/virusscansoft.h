#pragma once
// The virus scanner of the label data ("ウイルス対策ソフト名", "ウイルス定義"). The scanners the
// label knows are programs of another platform, which can't be installed here: name and
// definition date are always empty.

#include "platform/mfc/cstring.h"

namespace Label {

class CVirusScanSoft {
public:
    CString GetSoftName() const { return m_name; }
    CString GetDefDate() const { return m_date; }

private:
    CString m_name;
    CString m_date;
};

}  // namespace Label
