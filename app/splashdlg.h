#pragma once
#include <memory>

#include "platform/mfc/cdc.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/cgdiobject.h"

// Registers bitmap 141 of the program.
void registerSplashBitmap();

// The splash window shown while the core starts: bitmap 141 of the program.
class CSplashDlg : public CDialog {
public:
    static constexpr UINT TEMPLATE = 139;
    static constexpr UINT SPLASH_BITMAP = 141;

    CSplashDlg() = default;
    ~CSplashDlg() override;

    BOOL Create(CWnd* parent);
    BOOL OnInitDialog() override;

protected:
    void OnPaint() override;
    void OnDestroy() override;

private:
    CBitmap m_bitmap;
    std::unique_ptr<CDC> m_memory;
    CBitmap* m_previous = nullptr;
};
