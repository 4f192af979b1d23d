#include "tools/vueweb.h"

#include "tools/pageweb.h"

#include <QContextMenuEvent>
#include <QMenu>

namespace {

// Entries that would lead nowhere: the browser keeps no downloads (pages, links, images, media),
// has no developer tools, and has no other window or tab to open a link in (a click opens it
// here).
constexpr QWebEnginePage::WebAction kSansSuite[] = {
    QWebEnginePage::SavePage,
    QWebEnginePage::ViewSource,
    QWebEnginePage::InspectElement,
    QWebEnginePage::DownloadLinkToDisk,
    QWebEnginePage::DownloadImageToDisk,
    QWebEnginePage::DownloadMediaToDisk,
    QWebEnginePage::OpenLinkInNewWindow,
    QWebEnginePage::OpenLinkInNewTab,
    QWebEnginePage::OpenLinkInNewBackgroundTab,
};

// What the removals leave of the separators: none first or last, never two together.
void rangeSeparateurs(QMenu& menu) {
    QAction* precedente = nullptr;
    for (QAction* action : menu.actions()) {
        if (action->isSeparator() && (!precedente || precedente->isSeparator()))
            menu.removeAction(action);
        else
            precedente = action;
    }
    if (precedente && precedente->isSeparator())
        menu.removeAction(precedente);
}

} // namespace

VueWeb::VueWeb(QWidget* parent) : QWebEngineView(parent) {
    setPage(new PageWeb(this));
}

void VueWeb::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu(); // deletes itself once closed
    for (QWebEnginePage::WebAction action : kSansSuite)
        menu->removeAction(page()->action(action));
    rangeSeparateurs(*menu);
    if (menu->isEmpty()) {
        delete menu;
        return;
    }
    menu->popup(event->globalPos());
}
