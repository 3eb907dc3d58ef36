#pragma once
// Dialog 130 "読込フォルダの選択": for a partial read of a delivery image, the management files
// found beside the chosen file, one check-box line each, and whether their attribute data
// overwrite the project's or fill only what is empty. On OK the read request lists the ticked
// files and the files of the guideline kinds that depend on them.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/masters/imageloadmasteroperator.h"
#include "core/masters/masterdata.h"
#include "core/rules/readfileinfo.h"
#include "platform/mfc/cdialog.h"
#include "platform/mfc/clistbox.h"

namespace veltro {

class InsertFromDlg : public CDialog {
public:
    static constexpr UINT IDD = 130;
    static constexpr int IDC_LIST_SELECTFOLDER = 1032;
    static constexpr int IDC_RADIO_INSERT1 = 1010;
    static constexpr int IDC_RADIO_INSERT2 = 1011;

    explicit InsertFromDlg(CWnd* parent = nullptr);
    ~InsertFromDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // The chosen file on the medium.
    std::string m_path;
    // mode: the kind of the chosen file (1: a management file chosen by itself); flag: overwrite all.
    brisco::READIMAGE_INFO m_info;

protected:
    using Entry = std::pair<unsigned, std::string>;

    bool initselectList();
    bool initOptionRadio();
    bool listupSelectFolder();
    std::string getFolderPath() const;
    unsigned getDependencyParent(brisco::MasterData& entry);
    bool isSingleLoad(brisco::MasterData& entry);
    std::string getSpecTag(unsigned id);
    int getIndexByPelnaID(unsigned id, std::string spec);

    void OnSelchangeListSelectfolder();
    void OnRadioInsert1();
    void OnRadioInsert2();

    CCheckListBox m_list;

private:
    // The dependent's file of the image-load entry, in its folder beside the parent's file,
    // joins the request when it is there and not yet in it.
    void appendBeside(const std::string& parentFile, unsigned id, const brisco::MasterData& load);
    // The files of the guideline kinds below each requested file (the survey kinds below
    // SURVEY.XML), which the master names by their dependency on its type.
    void appendKindsBelow(brisco::ImageLoadMasterOperator& loads);

    // The (id, path) of each line; the lines' item data point here.
    std::vector<std::unique_ptr<Entry>> m_entries;
};

}  // namespace veltro
