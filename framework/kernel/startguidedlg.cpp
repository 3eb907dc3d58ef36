/*
 * Builds the start dialog from code: a template registered while statics are initialised, three
 * pictures drawn with QPainter on first use, and the handlers that turn a button into a command
 * id. OnInitDialog registers the pictures, ties the button objects to their controls and sets
 * fonts and focus. A click and the Enter key meet in choose(), which stores the check box and the
 * command before it ends the dialog. Closing by OnCancel stores the check box alone, so the chosen
 * command stays 0.
 */
#include "framework/kernel/startguidedlg.h"

#include <memory>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "framework/kernel/frameworkmodule.h"
#include "platform/mfc/controlstyles.h"
#include "platform/mfc/dialogtemplate.h"
#include "platform/win/message.h"
#include "platform/win/module.h"
#include "platform/win/resource.h"
#include "framework/kernel/frameworkids.h"

namespace veltro {

namespace {

using frameworkids::NEW_PROJECT;
using frameworkids::OPEN;
constexpr unsigned READ_MEDIA = 24584;
// The same ids name the pictures in registerPictures() and in the SetBitmap calls of OnInitDialog,
// so a new picture needs both places.
constexpr unsigned NEW_BITMAP = 175;
constexpr unsigned OPEN_BITMAP = 174;
constexpr unsigned READ_BITMAP = 176;
// Side of a picture in pixels. The coordinates in picture() are written for this square and do not
// scale with it.
constexpr int PICTURE = 32;

// The lambda runs once, during static initialisation, and the finished template is held under the
// dialog's IDD.
const pelna::DialogResources startguideDialogs(PELNA_THIS_MODULE(), {
    {StartGuideDlg::IDD, [] {
         pelna::DialogTemplate dialog;
         dialog.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT | DS_MODALFRAME;
         dialog.cx = 267;
         dialog.cy = 219;
         dialog.caption = "Pelnaアシストの開始";
         dialog.fontName = "ＭＳ Ｐゴシック";
         dialog.pointSize = 9;
         const DWORD child = WS_CHILD | WS_VISIBLE;
         const DWORD picture = child | WS_TABSTOP | BS_OWNERDRAW;
         // The order of the items is also the tab order: new, open, read, check box, close. Texts
         // with id -1 are not looked up later; the three captions have ids because OnInitDialog
         // changes their font.
         dialog.items = {
             {WC_STATIC, "これから行なう作業のボタンを押して下さい。", -1, child | SS_LEFT, 0, 15, 10, 128, 8},
             {WC_BUTTON, "", StartGuideDlg::IDC_NEW, picture, 0, 14, 28, 30, 34},
             {WC_STATIC, "媒体イメージの新規作成", StartGuideDlg::IDC_NEW_TEXT, child | SS_LEFT, 0, 58, 31, 101, 13},
             {WC_STATIC, "[新規作成]コマンドを実行し、最初から媒体イメージを作成します。", -1, child | SS_LEFT, 0, 58,
              51, 191, 8},
             {WC_BUTTON, "", StartGuideDlg::IDC_OPEN, picture, 0, 15, 79, 30, 34},
             {WC_STATIC, "途中まで作成したデータを開く", StartGuideDlg::IDC_OPEN_TEXT, child | SS_LEFT, 0, 56, 83, 143, 8},
             {WC_STATIC, "[中間ファイルを開く]コマンドで、作業途中の中間ファイルを開きます。", -1, child | SS_LEFT, 0,
              56, 103, 200, 8},
             {WC_BUTTON, "", StartGuideDlg::IDC_READ, picture, 0, 15, 132, 30, 34},
             {WC_STATIC, "媒体イメージの読込", StartGuideDlg::IDC_READ_TEXT, child | SS_LEFT, 0, 56, 135, 156, 8},
             {WC_STATIC, "[媒体読込]コマンドを実行し、作成済みの媒体イメージを開きます。", -1, child | SS_LEFT, 0, 56,
              156, 192, 8},
             {WC_BUTTON, "次回の起動時もこのダイアログを表示する。", StartGuideDlg::IDC_SHOW_NEXT,
              child | WS_TABSTOP | BS_AUTOCHECKBOX, 0, 18, 180, 142, 10},
             {WC_STATIC, "（この設定は起動後、環境設定でも変更可能です）", -1, child | SS_LEFT, 0, 28, 195, 146, 8},
             {WC_BUTTON, "閉じる", IDCANCEL, child | WS_TABSTOP | BS_PUSHBUTTON, 0, 200, 191, 50, 16},
         };
         return dialog;
     }()},
});

// The pictures of the three tasks, drawn once: a new sheet, an opened folder, a disc.
QImage picture(unsigned id)
{
    QImage image(PICTURE, PICTURE, QImage::Format_ARGB32);
    // A QImage made from a size starts with undefined pixels, so the whole square is filled before
    // anything is drawn.
    image.fill(QColor(192, 192, 192));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    if (id == NEW_BITMAP) {
        QPainterPath sheet;
        sheet.moveTo(7, 3);
        sheet.lineTo(20, 3);
        sheet.lineTo(26, 9);
        sheet.lineTo(26, 29);
        sheet.lineTo(7, 29);
        sheet.closeSubpath();
        painter.fillPath(sheet, Qt::white);
        painter.drawPath(sheet);
        painter.drawLine(20, 3, 20, 9);
        painter.drawLine(20, 9, 26, 9);
        // A green plus centred on (16, 19), each arm 6 pixels long, drawn after the sheet so that
        // it lies on top.
        painter.setPen(QPen(QColor(0, 128, 0), 3));
        painter.drawLine(16, 13, 16, 25);
        painter.drawLine(10, 19, 22, 19);
    } else if (id == OPEN_BITMAP) {
        painter.setBrush(QColor(255, 204, 0));
        painter.drawRect(3, 10, 22, 16);
        painter.drawRect(3, 7, 9, 3);
        painter.setBrush(QColor(255, 230, 120));
        // The lighter front flap is drawn last and covers the lower part of the folder's back.
        painter.drawPolygon(QPolygonF({QPointF(7, 14), QPointF(29, 14), QPointF(25, 26), QPointF(3, 26)}));
    } else {
        painter.setBrush(QColor(200, 220, 255));
        painter.drawEllipse(QPointF(16, 16), 13, 13);
        // The hub has the grey of the background, which makes it look like a hole through the
        // disc.
        painter.setBrush(QColor(192, 192, 192));
        painter.drawEllipse(QPointF(16, 16), 3, 3);
        // Without this the ring of radius 8 would be filled and would paint over the hub.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(120, 140, 200), 1));
        painter.drawEllipse(QPointF(16, 16), 8, 8);
    }
    return image;
}

// Made on first use: pictures need the application's graphics, which a static cannot rely on.
void registerPictures()
{
    // Kept until the program ends, so a second dialog finds the pictures registered and returns at
    // once.
    static std::unique_ptr<pelna::ResourceRegistration> pictures;
    if (pictures)
        return;
    std::vector<pelna::ResourceRegistration::Entry> entries;
    for (unsigned id : {NEW_BITMAP, OPEN_BITMAP, READ_BITMAP})
        entries.emplace_back(id, std::make_shared<const QImage>(picture(id)));
    pictures = std::make_unique<pelna::ResourceRegistration>(frameworkModule(), RT_BITMAP, std::move(entries));
}

}  // namespace

StartGuideDlg::StartGuideDlg(CWnd* parent)
    : CDialog(IDD, parent)
{
}

StartGuideDlg::~StartGuideDlg() = default;

// The controls already exist here, made from the template, so they can be subclassed and given
// fonts.
BOOL StartGuideDlg::OnInitDialog()
{
    // Must come before the SetBitmap calls, which name the pictures by the ids registered here.
    registerPictures();
    m_new.SubclassDlgItem(IDC_NEW, this);
    m_open.SubclassDlgItem(IDC_OPEN, this);
    m_read.SubclassDlgItem(IDC_READ, this);
    m_new.SetBitmap(NEW_BITMAP, PICTURE, PICTURE);
    m_open.SetBitmap(OPEN_BITMAP, PICTURE, PICTURE);
    m_read.SetBitmap(READ_BITMAP, PICTURE, PICTURE);
    // Starts from zeros: if the stock font cannot be read, bold and underline are still set and
    // the system picks the rest.
    LOGFONT font{};
    if (CFont* gui = CFont::FromHandle(static_cast<HFONT>(::GetStockObject(DEFAULT_GUI_FONT))))
        gui->GetLogFont(&font);
    font.lfWeight = FW_BOLD;
    font.lfUnderline = TRUE;
    // The font is a member because a control does not own the font it is given; it has to outlive
    // the captions. If it cannot be made, they keep the font of the template.
    if (m_captionFont.CreateFontIndirect(&font)) {
        for (int id : {IDC_NEW_TEXT, IDC_OPEN_TEXT, IDC_READ_TEXT}) {
            if (CWnd* caption = GetDlgItem(id))
                caption->SetFont(&m_captionFont);
        }
    }
    CDialog::OnInitDialog();
    // The box starts ticked at each opening, whatever was chosen before.
    CheckDlgButton(IDC_SHOW_NEXT, BST_CHECKED);
    m_new.SetFocus();
    // FALSE tells the dialog manager that the focus is already set; TRUE would let it choose the
    // control itself.
    return FALSE;
}

void StartGuideDlg::choose(int button)
{
    // Read while the control still exists, since showNextTime() is asked after the window has
    // gone.
    m_showNext = IsDlgButtonChecked(IDC_SHOW_NEXT) == BST_CHECKED;
    // Whatever is neither new nor open counts as read, so callers must pass one of the three
    // button ids: IDC_OPEN gives OPEN, IDC_READ gives READ_MEDIA.
    m_chosen = button == IDC_NEW ? NEW_PROJECT : button == IDC_OPEN ? OPEN : READ_MEDIA;
    EndDialog(IDOK);
}

BOOL StartGuideDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the control's id, the high word its notification. Other ids, the close
    // button's IDCANCEL among them, go on to the base class.
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == BN_CLICKED && (id == IDC_NEW || id == IDC_OPEN || id == IDC_READ)) {
        choose(id);
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Reached from the close button and from Enter on the check box; the tick is kept here too, so
// closing without a task still records it.
void StartGuideDlg::OnCancel()
{
    m_showNext = IsDlgButtonChecked(IDC_SHOW_NEXT) == BST_CHECKED;
    CDialog::OnCancel();
}

BOOL StartGuideDlg::PreTranslateMessage(MSG* message)
{
    if (message->message == WM_KEYDOWN) {
        // TRUE swallows the key before it is dispatched, so Escape does not close the dialog.
        if (message->wParam == VK_ESCAPE)
            return TRUE;
        if (message->wParam == VK_RETURN) {
            // The key goes to the control that has the focus.
            const int id = ::GetDlgCtrlID(message->hwnd);
            // Enter on a picture button acts as a click on it, without relying on a default
            // button, which owner-drawn buttons cannot be.
            if (id == IDC_NEW || id == IDC_OPEN || id == IDC_READ) {
                choose(id);
                return TRUE;
            }
            // Enter on the check box closes the dialog and leaves the tick as it stands. On the
            // close button the key takes the base class's way.
            if (id == IDC_SHOW_NEXT) {
                OnCancel();
                return TRUE;
            }
        }
    }
    return CDialog::PreTranslateMessage(message);
}

}  // namespace veltro
