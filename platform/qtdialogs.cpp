#include "platform/qtdialogs.h"

#include "platform/listefichiersfrancaise.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>

#include <algorithm>

namespace {

QString startPath(const Dialogs::FileRequest& request) {
    const QString folder =
        request.initialFolder.isEmpty() ? QDir::currentPath() : request.initialFolder;
    if (request.fileName.isEmpty() || request.fileName.contains(QLatin1Char('*')))
        return folder;
    if (QDir::isAbsolutePath(request.fileName))
        return request.fileName;
    return QDir(folder).filePath(request.fileName);
}

// A filter whose only pattern is "*.exe" asks for a program: Linux programs have no extension.
bool asksForProgram(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    if (parts.size() != 2)
        return false;
    return parts[1].trimmed().compare(QStringLiteral("*.exe"), Qt::CaseInsensitive) == 0;
}

std::optional<QString> run(QWidget* parent, const Dialogs::FileRequest& request, bool save) {
    const QString filter = Dialogs::qtFilter(request.filter);
    QFileDialog dialog(parent, request.title, startPath(request), filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const bool program = !save && asksForProgram(request.filter);
    if (program) {
        // The caption stays "Exécutable (*.exe)" while the list shows every executable file:
        // Qt matches the last parentheses, which the hidden details leave out of the caption.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilter(filter + QStringLiteral(" (*)"));
    } else {
        dialog.setDefaultSuffix(request.defaultExtension);
    }
    // Qt's own dialog (a desktop's dialog speaks the session's language throughout): its words
    // come from the French catalogue, its sizes, dates and order from a French list.
    const QLocale french(QLocale::French, QLocale::France);
    dialog.setLocale(french);
    dialog.setProxyModel(new ListeFichiersFrancaise(french, program, &dialog));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

std::optional<QString> QtDialogs::openFile(const FileRequest& request) {
    return run(parent_, request, false);
}

std::optional<QString> QtDialogs::saveFile(const FileRequest& request) {
    return run(parent_, request, true);
}

std::optional<QColor> QtDialogs::chooseColour(const QColor& current) {
    const QColor chosen = QColorDialog::getColor(current, parent_);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

void QtDialogs::message(const QString& text, const QString& title, Icon icon) {
    QMessageBox box(parent_);
    box.setWindowTitle(title);
    box.setText(text);
    switch (icon) {
    case Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Icon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Icon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case Icon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    showBox(box);
}

bool QtDialogs::ask(const QString& text, const QString& title) {
    return question(text, title, QMessageBox::Yes);
}

bool QtDialogs::askDefaultNo(const QString& text, const QString& title) {
    return question(text, title, QMessageBox::No);
}

bool QtDialogs::question(const QString& text, const QString& title, int defaultButton) {
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                    parent_);
    box.setDefaultButton(static_cast<QMessageBox::StandardButton>(defaultButton));
    return showBox(box) == QMessageBox::Yes;
}

int QtDialogs::showBox(QMessageBox& box) {
    // The window manager writes the title in its bar, beside its buttons, and cuts what does
    // not fit there ("Constru… menus"). Qt widens a box for its title by a margin too small for
    // a bar's bold face and buttons: the box keeps room for the title in bold and for four
    // square buttons (the window's icon, minimise, maximise, close) with space around them.
    QFont bold = box.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    int width = metrics.horizontalAdvance(box.windowTitle()) + 4 * 2 * metrics.height();
    if (const QScreen* screen = box.screen())
        width = std::min(width, screen->availableGeometry().width() * 3 / 4);
    // Added last: the box builds its grid again when its icon or buttons change.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box.exec();
}
