#include "platform/qtdialogs.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace {

QString startPath(const Dialogs::FileRequest& request) {
    const QString folder = request.initialFolder.isEmpty() ? QDir::currentPath()
                                                           : request.initialFolder;
    if (request.fileName.isEmpty() || request.fileName.contains(QLatin1Char('*')))
        return folder;
    if (QDir::isAbsolutePath(request.fileName))
        return request.fileName;
    return QDir(folder).filePath(request.fileName);
}

std::optional<QString> run(QWidget* parent, const Dialogs::FileRequest& request, bool save) {
    QFileDialog dialog(parent, request.title, startPath(request), Dialogs::qtFilter(request.filter));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultExtension);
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
    case Icon::Information: box.setIcon(QMessageBox::Information); break;
    case Icon::Warning: box.setIcon(QMessageBox::Warning); break;
    case Icon::Critical: box.setIcon(QMessageBox::Critical); break;
    case Icon::Question: box.setIcon(QMessageBox::Question); break;
    }
    box.exec();
}

bool QtDialogs::ask(const QString& text, const QString& title) {
    return QMessageBox::question(parent_, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}
