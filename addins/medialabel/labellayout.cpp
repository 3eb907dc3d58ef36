/*
 * Reads a label sheet's geometry and controls from an INI profile, writes them back, and draws
 * them on a device context or a printed page. SetData has to come before Load, because Load copies
 * matching data into each data field's text, which GetDisplayText prefers to the built-in meaning
 * of the name. File-name controls hold absolute paths in memory and paths relative to the layout's
 * folder on disk. PrintTo works out the grid and calls DrawLabel once per cell; lengths stay in
 * tenths of a millimetre until then.
 */
#include "addins/medialabel/labellayout.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "addins/medialabel/erayear.h"
#include "platform/mfc/cdc.h"
#include "platform/mfc/cfiledialog.h"
#include "platform/mfc/cgdiobject.h"
#include "platform/mfc/gdi.h"
#include "platform/text/cp932.h"
#include "platform/win/profile.h"

namespace Label {

namespace {

const char* const LAYOUT = "Layout";

// More controls than any label holds: a count above it marks a broken file rather than a
// layout to read (each control would be made, whether its section exists or not).
constexpr int MOST_CONTROLS = 1000;
// Values are read as up to 259 bytes, cut at a character.
constexpr std::size_t VALUE_BYTES = 259;

std::string readValue(const pelna::ProfileFile& profile, const std::string& section, const char* key, const char* fallback)
{
    std::string value = profile.value(section, key).value_or(fallback);
    if (value.size() > VALUE_BYTES) {
        std::size_t length = VALUE_BYTES;
        // value[length] is the first byte dropped; if it is a UTF-8 continuation byte, the cut
        // would split a character, so it moves back. In a text of three-byte characters byte 259
        // is the second of its character, so the cut moves to 258, after 86 whole characters.
        while (length > 0 && (static_cast<unsigned char>(value[length]) & 0xC0) == 0x80)
            --length;
        value.resize(length);
    }
    return value;
}

// The numbers of a comma-separated list; a missing one reads as 0.
std::vector<long> numbers(const std::string& text, std::size_t count)
{
    std::vector<long> values(count, 0);
    std::size_t start = 0;
    // "12,,5" with a count of 4 gives 12, 0, 5, 0. After a trailing comma start equals the size,
    // which substr still accepts; numbers beyond the count are ignored.
    for (std::size_t i = 0; i < count && start <= text.size(); ++i) {
        const std::size_t comma = text.find(',', start);
        values[i] = std::atol(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start).c_str());
        if (comma == std::string::npos)
            break;
        start = comma + 1;
    }
    return values;
}

int number(const std::string& text)
{
    return static_cast<int>(std::atol(text.c_str()));
}

std::string format(const char* pattern, long a, long b = 0, long c = 0, long d = 0)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, a, b, c, d);
    return buffer;
}

std::string timeText(const char* pattern)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, pattern, &local);
    return buffer;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

bool startsWith(const std::string& text, const std::string& start)
{
    return text.compare(0, start.size(), start) == 0;
}

}  // namespace

int pixels(long perInch, long tenths)
{
    // Multiplies before dividing, or small lengths would vanish: 300 pixels per inch and 100
    // tenths give 30000 / 254 = 118, where 100 / 254 alone is 0.
    const long long value = static_cast<long long>(perInch) * tenths / 254;
    return static_cast<int>(std::clamp<long long>(value, -100000000LL, 100000000LL));
}

CString CLabelLayoutCtrl::GetDisplayText() const
{
    if (m_type != DataField)
        return m_name;
    if (!m_text.IsEmpty())
        return m_text;
    const std::string name = m_name.GetString();
    if (name == "Count")
        return "1";
    if (name == "Year4")
        return timeText("%Y").c_str();
    if (name == "Year2")
        return timeText("%y").c_str();
    if (name == "YearJ")
        return std::to_string(eraYearToday().year).c_str();
    // The year and month as the text file writes them, so the label and its file agree.
    if (name == "YearMonthJ")
        return eraYearMonth().c_str();
    // The round trip through atoi drops the leading zero: March is "3" here and "03" for "Month2".
    if (name == "Month")
        return std::to_string(std::atoi(timeText("%m").c_str())).c_str();
    if (name == "Month2")
        return timeText("%m").c_str();
    // A data field with no value and no built-in meaning shows its own key.
    return m_name;
}

void CLabelLayout::SetData(const CString& key, const CString& value)
{
    m_data[key.GetString()] = value.GetString();
}

CString CLabelLayout::GetData(const CString& key) const
{
    const auto found = m_data.find(key.GetString());
    return found == m_data.end() ? CString() : CString(found->second.c_str());
}

void CLabelLayout::Clear()
{
    m_controls.clear();
    m_size = CSize(0, 0);
    m_margin = CRect(0, 0, 0, 0);
    m_cols = m_rows = m_colSpace = m_rowSpace = 0;
}

bool CLabelLayout::Load(const CString& path)
{
    // The loop below appends to m_controls, so without this a second load would put the new
    // controls after the old ones.
    if (!m_fileName.IsEmpty())
        Clear();
    // Clear leaves the name alone, so it stays set after a failed load; Print and PrintTo test
    // just this name.
    m_fileName = path;
    const std::string file = path.GetString();
    // Read once: the file is parsed for every value otherwise.
    const pelna::ProfileFile profile(file);
    const auto size = numbers(readValue(profile, LAYOUT, "Size", "0,0"), 2);
    m_size = CSize(static_cast<int>(size[0]), static_cast<int>(size[1]));
    const auto margin = numbers(readValue(profile, LAYOUT, "Margin", "0,0,0,0"), 4);
    m_margin = CRect(static_cast<int>(margin[0]), static_cast<int>(margin[1]), static_cast<int>(margin[2]),
                     static_cast<int>(margin[3]));
    m_cols = number(readValue(profile, LAYOUT, "Cols", "1"));
    m_rows = number(readValue(profile, LAYOUT, "Rows", "1"));
    const auto space = numbers(readValue(profile, LAYOUT, "Space", "0,0"), 2);
    // The row gap comes first in "Space", unlike the order of the Cols and Rows keys; Save writes
    // it the same way.
    m_rowSpace = static_cast<int>(space[0]);
    m_colSpace = static_cast<int>(space[1]);
    const int count = number(readValue(profile, LAYOUT, "Control", "0"));
    // The geometry is already filled in by now, so a refused file needs Clear to take it out
    // again.
    if (count <= 0 || count > MOST_CONTROLS) {
        Clear();
        return false;
    }
    const std::string folder = folderOf(file);
    for (int i = 1; i <= count; ++i) {
        const std::string section = "Control" + std::to_string(i);
        CLabelLayoutCtrl control;
        const int type = number(readValue(profile, section, "Type", "0"));
        control.SetType(type == CLabelLayoutCtrl::FixedText || type == CLabelLayoutCtrl::FileName ? type : 0);
        const auto rect = numbers(readValue(profile, section, "Rect", "0,0,0,0"), 4);
        control.SetRect(CRect(static_cast<int>(rect[0]), static_cast<int>(rect[1]), static_cast<int>(rect[2]),
                              static_cast<int>(rect[3])));
        std::string name = readValue(profile, section, "Name", "");
        if (control.GetType() == CLabelLayoutCtrl::FileName) {
            // A name that can't be resolved stays as stored, so that the label shows what is wrong.
            std::string absolute;
            if (GetAbsolutePath(folder, name, absolute))
                name = absolute;
        }
        control.SetName(name.c_str());
        control.SetText(readValue(profile, section, "Text", "").c_str());
        control.SetFont(readValue(profile, section, "Font", "ＭＳ 明朝").c_str());
        control.SetFontSize(number(readValue(profile, section, "Size", "12")));
        // The fallbacks differ from the class's initial values: a missing Border or Format key
        // gives 1, where a newly constructed control has 0.
        control.SetBorder(number(readValue(profile, section, "Border", "1")));
        control.SetFormat(number(readValue(profile, section, "Format", "1")));
        if (control.GetType() == CLabelLayoutCtrl::DataField) {
            // Data set for this key replaces the text from the file; a missing key or an empty
            // value leaves the file's text in place.
            const CString value = GetData(control.GetName());
            if (!value.IsEmpty())
                control.SetText(value);
        }
        m_controls.push_back(control);
    }
    return true;
}

bool CLabelLayout::Save(const CString& path)
{
    const std::string file = path.GetString();
    pelna::ProfileFile profile(file);
    if (!profile.readable())
        return false;
    profile.setValue(LAYOUT, "Size", format("%ld,%ld", m_size.cx, m_size.cy));
    profile.setValue(LAYOUT, "Margin", format("%ld,%ld,%ld,%ld", m_margin.left, m_margin.top, m_margin.right, m_margin.bottom));
    profile.setValue(LAYOUT, "Cols", format("%ld", m_cols));
    profile.setValue(LAYOUT, "Rows", format("%ld", m_rows));
    profile.setValue(LAYOUT, "Space", format("%ld,%ld", m_rowSpace, m_colSpace));
    profile.setValue(LAYOUT, "Control", format("%ld", GetControlCount()));
    const std::string folder = folderOf(file);
    for (int i = 0; i < GetControlCount(); ++i) {
        const CLabelLayoutCtrl& control = m_controls[static_cast<std::size_t>(i)];
        const std::string section = "Control" + std::to_string(i + 1);
        std::string name = control.GetName().GetString();
        // Turns the path back into the relative form Load resolves, so the layout and its files
        // can move together. Only the local copy changes; the control keeps its absolute path.
        if (control.GetType() == CLabelLayoutCtrl::FileName) {
            std::string relative;
            if (GetRelativePath(folder, name, relative))
                name = relative;
        }
        const CRect rect = control.GetRect();
        profile.setValue(section, "Type", format("%ld", control.GetType()));
        profile.setValue(section, "Rect", format("%ld,%ld,%ld,%ld", rect.left, rect.top, rect.right, rect.bottom));
        profile.setValue(section, "Name", name);
        profile.setValue(section, "Text", control.GetText().GetString());
        profile.setValue(section, "Font", control.GetFont().GetString());
        profile.setValue(section, "Size", format("%ld", control.GetFontSize()));
        profile.setValue(section, "Border", format("%ld", control.GetBorder()));
        profile.setValue(section, "Format", format("%ld", control.GetFormat()));
    }
    return profile.save();
}

CString CLabelLayout::GetControlText(const CString& name) const
{
    // This is the stored text, not the displayed one: a "Year4" field without an override gives an
    // empty string here.
    for (const CLabelLayoutCtrl& control : m_controls)
        if (cp932::equalsNoCase(control.GetName().GetString(), name.GetString()))
            return control.GetText();
    return {};
}

CRect CLabelLayout::DeviceRect(const CLabelLayoutCtrl& control, CPoint origin, CSize perInch)
{
    const CRect rect = control.GetRect();
    // Each edge is converted from its own coordinate, so controls that share an edge in tenths
    // meet on the same pixel; converting widths instead would let rounding open gaps.
    CRect device(pixels(perInch.cx, rect.left), pixels(perInch.cy, rect.top), pixels(perInch.cx, rect.right),
                 pixels(perInch.cy, rect.bottom));
    device.OffsetRect(origin.x, origin.y);
    return device;
}

void CLabelLayout::DrawLabel(CDC& dc, CPoint origin, CSize perInch, int selected, COLORREF dataColour,
                             COLORREF selectedColour) const
{
    for (int i = 0; i < GetControlCount(); ++i) {
        const CLabelLayoutCtrl& control = m_controls[static_cast<std::size_t>(i)];
        // The context's own font, colours and pen come back before this control's font goes.
        const int saved = dc.SaveDC();
        CFont font;
        // Points to pixels, bounded: a broken file may hold any size.
        const long long height = std::clamp<long long>(static_cast<long long>(control.GetFontSize()) * perInch.cy / 72, 1, 100000);
        // A negative height asks GDI for the character height without internal leading: 12 points
        // at 600 pixels per inch give 12 * 600 / 72 = 100, passed as -100. If creation fails, the
        // context's current font is used.
        if (font.CreateFont(-static_cast<int>(height), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                            DEFAULT_CHARSET, 0, 0, 0, 0, control.GetFont().GetString()))
            dc.SelectObject(&font);
        COLORREF colour = 0;
        if (i == selected)
            colour = selectedColour;
        else if (control.GetType() == CLabelLayoutCtrl::DataField)
            colour = dataColour;
        dc.SetTextColor(colour);
        dc.SetBkMode(TRANSPARENT);
        const CRect rect = DeviceRect(control, origin, perInch);
        CRect text = rect;
        text.DeflateRect(1, 1);
        const CString shown = control.GetDisplayText();
        dc.DrawText(shown, &text, static_cast<UINT>(control.GetFormat()));
        CPen pen(PS_SOLID, 1, i == selected ? selectedColour : RGB(0, 0, 0));
        if (control.GetBorder() || i == selected) {
            dc.SelectObject(&pen);
            // LineTo leaves out its end point, and the next line starts there, so the four lines
            // close the outline.
            dc.MoveTo(rect.left, rect.top);
            dc.LineTo(rect.right, rect.top);
            dc.LineTo(rect.right, rect.bottom);
            dc.LineTo(rect.left, rect.bottom);
            dc.LineTo(rect.left, rect.top);
        }
        dc.RestoreDC(saved);
    }
}

int labelsAlong(int available, int size, int gap, int before, int after, int most)
{
    // Takes out the margins and the first label; each further label needs its size plus a gap.
    // With 1000 available, size 300, gap 20 and margins of 50, free is 600 and step 320, so 600 /
    // 320 + 1 = 2 labels.
    const long long free = static_cast<long long>(available) - size - before - after;
    const long long step = static_cast<long long>(size) + gap;
    // The test on step also keeps a zero size and gap from dividing by zero. The cap comes last,
    // so a most of 0 gives 0.
    const long long count = free > 0 && step > 0 ? free / step + 1 : 1;
    return static_cast<int>(std::min<long long>(count, most));
}

void CLabelLayout::Print()
{
    if (m_fileName.IsEmpty())
        return;
    // Printer contexts print into PDF files here: the print dialog asks for the file.
    CFileDialog dialog(FALSE, ".pdf", "ラベル印刷.pdf", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "PDFファイル (*.pdf)|*.pdf||");
    if (dialog.DoModal() != IDOK)
        return;
    PrintTo(dialog.GetPathName().GetString());
}

bool CLabelLayout::PrintTo(const std::string& pdfPath)
{
    if (m_fileName.IsEmpty())
        return true;
    CDC dc;
    if (!dc.CreateDC(nullptr, nullptr, pdfPath.c_str(), nullptr))
        return false;
    const int px = dc.GetDeviceCaps(LOGPIXELSX);
    const int py = dc.GetDeviceCaps(LOGPIXELSY);
    const int left = pixels(px, m_margin.left), top = pixels(py, m_margin.top);
    const int right = pixels(px, m_margin.right), bottom = pixels(py, m_margin.bottom);
    const int width = pixels(px, m_size.cx), height = pixels(py, m_size.cy);
    const int colGap = pixels(px, m_colSpace), rowGap = pixels(py, m_rowSpace);
    const int rows = labelsAlong(dc.GetDeviceCaps(VERTRES), height, rowGap, top, bottom, m_rows);
    const int cols = labelsAlong(dc.GetDeviceCaps(HORZRES), width, colGap, left, right, m_cols);
    if (dc.StartDoc("ラベル印刷") <= 0)
        return false;
    dc.StartPage();
    // Cells advance by label size plus gap from the top left margin. DrawLabel restores the
    // context after each control, so no cell inherits another's font or colours.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c)
            DrawLabel(dc, CPoint(left + c * (width + colGap), top + r * (height + rowGap)), CSize(px, py));
    dc.EndPage();
    return dc.EndDoc() > 0;
}

int GetAbsolutePath(const std::string& folderIn, const std::string& pathIn, std::string& out)
{
    std::string folder = folderIn;
    // With a trailing slash left on, the first "../" would remove only that slash and not the last
    // folder.
    if (!folder.empty() && folder.back() == '/')
        folder.pop_back();
    // Layout files written elsewhere may hold backslashes.
    std::string path = pathIn;
    // Done before the prefix tests below, which look for forward slashes only: "..\x.txt" has to
    // count as a climb.
    for (char& c : path)
        if (c == '\\')
            c = '/';
    if (startsWith(path, "/")) {
        out = path;
        return 1;
    }
    if (startsWith(path, "./"))
        path.erase(0, 2);
    // Each leading "../" drops one folder from the end: "/a/b" with "../x.txt" becomes "/a" and
    // "x.txt", giving "/a/x.txt".
    while (startsWith(path, "../")) {
        const std::size_t slash = folder.rfind('/');
        // A folder of one component, such as "/a", isn't climbed out of. out stays untouched on
        // this exit, and Load then keeps the stored name.
        if (slash == std::string::npos || slash == 0)
            return 0;
        folder.erase(slash);
        path.erase(0, 3);
    }
    out = folder + "/" + path;
    return 1;
}

int GetRelativePath(const std::string& folderIn, const std::string& path, std::string& out)
{
    if (!startsWith(path, "/")) {
        out = path;
        return 1;
    }
    std::string folder = folderIn;
    // The closing slash makes every component end in one, so "ab/" can't match the start of
    // "abc/".
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    std::string rest = path;
    std::size_t slash;
    // Strips the leading components both share, then writes one "../" for each folder left over.
    // From "/home/a" to "/home/b/x.txt", "/" and "home/" go, "a/" remains, and the result is
    // "./../b/x.txt", which GetAbsolutePath resolves back to the same path.
    while ((slash = folder.find('/')) != std::string::npos) {
        const std::string component = folder.substr(0, slash + 1);
        if (!startsWith(rest, component))
            break;
        folder.erase(0, component.size());
        rest.erase(0, component.size());
    }
    out = "./";
    for (char c : folder)
        if (c == '/')
            out += "../";
    out += rest;
    return 1;
}

}  // namespace Label
