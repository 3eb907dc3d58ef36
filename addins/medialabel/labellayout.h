#pragma once
// A label layout: the geometry of a sheet of labels and the controls placed on one label, read
// from and written to its layout file (INI form), and drawn on a device context. Lengths are in
// tenths of a millimetre (254 to the inch).

#include <map>
#include <string>
#include <vector>

#include "platform/mfc/cgeometry.h"
#include "platform/mfc/cstring.h"

class CDC;

namespace Label {

class CLabelLayoutCtrl {
public:
    enum Type { DataField = 0, FixedText = 1, FileName = 2 };

    int GetType() const { return m_type; }
    void SetType(int type) { m_type = type; }
    CRect GetRect() const { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }
    // Data field: the data key; fixed text: the text; file name: the file's absolute path.
    CString GetName() const { return m_name; }
    void SetName(const CString& name) { m_name = name; }
    // A data field's override value.
    CString GetText() const { return m_text; }
    void SetText(const CString& text) { m_text = text; }
    CString GetFont() const { return m_font; }
    void SetFont(const CString& font) { m_font = font; }
    int GetFontSize() const { return m_fontSize; }
    void SetFontSize(int points) { m_fontSize = points; }
    int GetBorder() const { return m_border; }
    void SetBorder(int border) { m_border = border; }
    // The text-drawing flags: 0 left, 1 centred, 2 right aligned.
    int GetFormat() const { return m_format; }
    void SetFormat(int format) { m_format = format; }

    // What the control shows: a data field's value (its text, else what its name stands for:
    // "Count", "Year4", "Year2", "YearJ", "Month", "Month2", "YearMonthJ" era, year and month),
    // else the name.
    CString GetDisplayText() const;

private:
    int m_type = DataField;
    CRect m_rect{0, 0, 0, 0};
    CString m_name;
    CString m_text;
    CString m_font = "ＭＳ 明朝";
    int m_fontSize = 12;
    int m_border = 0;
    int m_format = 0;
};

class CLabelLayout {
public:
    void SetData(const CString& key, const CString& value);
    CString GetData(const CString& key) const;

    // True when the file names at least one control; otherwise the layout is cleared.
    bool Load(const CString& path);
    // Answers whether the file was written.
    bool Save(const CString& path);
    // Removes the controls and zeroes the geometry; the file name and the data stay.
    void Clear();

    CString GetFileName() const { return m_fileName; }
    int GetControlCount() const { return static_cast<int>(m_controls.size()); }
    CLabelLayoutCtrl GetControl(int index) const { return m_controls.at(static_cast<std::size_t>(index)); }
    void SetControl(int index, const CLabelLayoutCtrl& control) { m_controls.at(static_cast<std::size_t>(index)) = control; }
    void AddControl(const CLabelLayoutCtrl& control) { m_controls.push_back(control); }
    // The text of the first control whose name equals `name` without regard to case; empty when none.
    CString GetControlText(const CString& name) const;

    CSize GetSize() const { return m_size; }
    void SetSize(const CSize& size) { m_size = size; }
    CRect GetMargin() const { return m_margin; }
    void SetMargin(const CRect& margin) { m_margin = margin; }
    int GetCols() const { return m_cols; }
    void SetCols(int cols) { m_cols = cols; }
    int GetRows() const { return m_rows; }
    void SetRows(int rows) { m_rows = rows; }
    int GetColSpace() const { return m_colSpace; }
    void SetColSpace(int space) { m_colSpace = space; }
    int GetRowSpace() const { return m_rowSpace; }
    void SetRowSpace(int space) { m_rowSpace = space; }

    // Draws one label with its top left at `origin` (device pixels) on a device of `perInch`
    // pixels per inch. The colour of data fields, the selected control (outlined whatever its
    // border) and its colour are for the layout dialog's preview.
    void DrawLabel(CDC& dc, CPoint origin, CSize perInch, int selected = -1, COLORREF dataColour = 0,
                   COLORREF selectedColour = 0) const;
    // The rectangle of a control in device pixels, from `origin`.
    static CRect DeviceRect(const CLabelLayoutCtrl& control, CPoint origin, CSize perInch);

    // Asks for the PDF file the sheet is printed into, then prints it.
    void Print();
    // One page of labels into the PDF file; false when the document can't be started. Nothing
    // happens (true) while no file was ever loaded.
    bool PrintTo(const std::string& pdfPath);

private:
    CSize m_size{0, 0};
    CRect m_margin{0, 0, 0, 0};
    int m_cols = 1;
    int m_colSpace = 0;
    int m_rows = 0;
    int m_rowSpace = 0;
    CString m_fileName;
    std::vector<CLabelLayoutCtrl> m_controls;
    std::map<std::string, std::string> m_data;
};

// Tenths of a millimetre in device pixels, in 64 bits and bounded, as a broken file may hold any number.
int pixels(long perInch, long tenths);

// The number of labels that fit along one side of the sheet: `available` device pixels, labels of
// `size` with `gap` between them and `before`/`after` margins; at least 1, at most `most`.
int labelsAlong(int available, int size, int gap, int before, int after, int most);

// Resolves a path stored relative to `folder` ("./name", "../name"); 0 when it climbs above the root.
int GetAbsolutePath(const std::string& folder, const std::string& path, std::string& out);
// The path relative to `folder`, starting with "./"; a path that is already relative comes back as it is.
int GetRelativePath(const std::string& folder, const std::string& path, std::string& out);

}  // namespace Label
