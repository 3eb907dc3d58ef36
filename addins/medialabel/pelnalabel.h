#pragma once
// The label holder of one run of command 25080: the layout, its data, the label dialog and the
// print when the dialog ends with "印刷".

#include <memory>
#include <string>

#include "platform/mfc/cstring.h"

namespace Label {

class CLabelLayout;

class CPelnaLabel {
public:
    explicit CPelnaLabel(unsigned productId);
    ~CPelnaLabel();
    CPelnaLabel(const CPelnaLabel&) = delete;
    CPelnaLabel& operator=(const CPelnaLabel&) = delete;

    void SetData(const CString& key, const CString& value);
    // Runs the label dialog with the add-in's resources; prints unless it was cancelled.
    void Show(const CString& prefix);
    CLabelLayout& layout() { return *m_layout; }

private:
    unsigned m_productId;
    std::unique_ptr<CLabelLayout> m_layout;
};

}  // namespace Label
