/*
 * Runs a drag of files as local-file URLs and turns Qt's result back into a DROPEFFECT. A function
 * set with SetFileDragLoop takes the place of Qt's drag and gets the same data. For drops,
 * CBrowserDropTarget passes the events on to its three callbacks, and an unset callback refuses.
 */
#include "cad/browser/filedrag.h"

#include <QDrag>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include <memory>

#include "platform/mfc/cwnd.h"
#include "platform/mfc/widgetpeer.h"

namespace {

std::function<DROPEFFECT(const QMimeData*, DROPEFFECT)>& dragLoop() {
  // Allocated once and never deleted, so it can still be used while other static objects are being
  // destroyed.
  static auto* loop = new std::function<DROPEFFECT(const QMimeData*, DROPEFFECT)>;
  return *loop;
}

}  // namespace

DROPEFFECT DragFiles(CWnd* source, const std::vector<std::string>& paths, DROPEFFECT allowed) {
  if (paths.empty() || !source) return DROPEFFECT_NONE;
  DROPEFFECT effect = DROPEFFECT_NONE;
  // The lambda captures by reference, so effect is read after it has run; each early return inside
  // leaves DROPEFFECT_NONE or the loop's answer.
  pelna::mfc::runOnGui([&] {
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const std::string& path : paths) urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
    data->setUrls(urls);
    if (dragLoop()) {
      effect = dragLoop()(data.get(), allowed);
      return;
    }
    QWidget* widget = pelna::mfc::widgetOf(source->GetSafeHwnd());
    if (!widget) return;
    Qt::DropActions actions;
    if (allowed & DROPEFFECT_COPY) actions |= Qt::CopyAction;
    if (allowed & DROPEFFECT_MOVE) actions |= Qt::MoveAction;
    if (allowed & DROPEFFECT_LINK) actions |= Qt::LinkAction;
    auto* drag = new QDrag(widget);
    // QDrag takes over the data here; until then the unique_ptr frees it on the early returns.
    drag->setMimeData(data.release());
    // Move is the proposed action when the user holds no modifier key.
    const Qt::DropAction done = drag->exec(actions, Qt::MoveAction);
    effect = done == Qt::MoveAction ? DROPEFFECT_MOVE
             : done == Qt::CopyAction ? DROPEFFECT_COPY
             : done == Qt::LinkAction ? DROPEFFECT_LINK
                                      : DROPEFFECT_NONE;
  });
  return effect;
}

void SetFileDragLoop(std::function<DROPEFFECT(const QMimeData* data, DROPEFFECT allowed)> loop) {
  dragLoop() = std::move(loop);
}

DROPEFFECT CBrowserDropTarget::OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) {
  return OnDragOver(window, data, keyState, point);
}

DROPEFFECT CBrowserDropTarget::OnDragOver(CWnd*, COleDataObject* data, DWORD keyState, CPoint point) {
  return over ? over(data, keyState, point) : DROPEFFECT_NONE;
}

void CBrowserDropTarget::OnDragLeave(CWnd*) {
  if (leave) leave();
}

BOOL CBrowserDropTarget::OnDrop(CWnd*, COleDataObject* data, DROPEFFECT effect, CPoint point) {
  return drop ? drop(data, effect, point) : FALSE;
}
