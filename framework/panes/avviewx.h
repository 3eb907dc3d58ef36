#pragma once
#include <memory>
#include <string>

#include "framework/panes/dxfdrawinglibrary.h"
#include "framework/panes/fittedfilecontrol.h"

namespace veltro {

// The DXF viewer control of the drawing preview: the drawing of one file, fitted to the control,
// drawn by the drawing model's DXF reader from one reading of the file.
class CAvViewX : public FittedFileControl {
public:
    // Draws with the reader in the program's folder.
    CAvViewX();
    explicit CAvViewX(DxfDrawingLibrary& reader);
    ~CAvViewX() override;

    // Fails, with the last error saying why, when the reader cannot be loaded.
    BOOL Create(LPCSTR className, LPCSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                void* context = nullptr) override;

protected:
    bool read(const std::string& path, std::string& reason) override;
    QImage draw(int width, int height, std::string& reason) override;
    void forget() override;

private:
    DxfDrawingLibrary* m_reader;
    std::unique_ptr<DxfDrawingLibrary::Drawing> m_drawing;
};

}  // namespace veltro
