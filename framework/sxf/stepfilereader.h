#pragma once
// SXF drawings (P21 and SFC) that refer to raster or attribute files: the drawing is
// rewritten into a temporary copy naming each referenced file by its delivery name,
// recorded with the referenced files on the drawing's role 0x10000 for the image thread.

#include <map>
#include <string>

namespace brisco {
class IPelna;
class PelnaHasCadRefFile;
}  // namespace brisco

namespace veltro {

class STEPFileReader {
public:
    explicit STEPFileReader(brisco::IPelna* drawing);
    STEPFileReader(const STEPFileReader&) = default;
    STEPFileReader& operator=(const STEPFileReader&) = default;

    // Whether the drawing (P21 or SFC) refers to a raster ("$$RASTER$$", level 2) or an
    // attribute file ("$$ATRU$$", level 3); when it does, the drawing gets a new empty role 0x10000.
    virtual bool isIncludeRefFile();
    // Every raster file (TIF or JPG) the drawing refers to takes the drawing's delivery name
    // with the raster's own extension; the last one is recorded. False when the drawing or the copy cannot be
    // read or written.
    virtual bool write();
    virtual ~STEPFileReader();
    // Each raster file (TIF or JPG) the drawing refers to takes the drawing's delivery name
    // with the raster's number (1 to 9, then A to Z, in the order of first reference) in the
    // place of its eighth character and the raster's own extension: D0PL0011.TIF, D0PL0012.JPG
    // for drawing D0PL001Z. False for a drawing of more rasters than numbers.
    virtual bool writeMulti();
    // Warns, under the log title, of each raster file the drawing refers to that is not beside it
    // (as a drawing read from a medium may); the number of files missing.
    int reportMissingRasters(const std::string& title);

    // The attribute file beside the drawing (its extension `suffix`, with the point) with the
    // drawing's file name replaced by its delivery name, recorded as a temporary file of the role.
    bool searchSXFAttributeFile(brisco::IPelna* drawing, const std::string& suffix);
    // Replaces `from` by `to` in the delivery name before writeMulti names a raster file.
    int setExchangeNameTIF(const std::string& from, const std::string& to);
    int getSXFLevel() const;
    bool IsExtOK() const;

protected:
    // A new empty file in the temporary folder; "" when none could be made.
    std::string getTempFilePath();
    // Hands a warning to the log tab.
    virtual void outputWarning(const std::string& message);
    // Hands a warning to the log tab under the title.
    virtual void outputWarning(const std::string& title, const std::string& message);

private:
    bool rewrite(bool multi);
    brisco::PelnaHasCadRefFile* role() const;

    brisco::IPelna* m_drawing;
    int m_level = 0;  // 0 until a marker has been found
    bool m_extOK = false;
    std::map<std::string, std::string> m_exchangeNames;
};

}  // namespace veltro
