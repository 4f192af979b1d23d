#include "platform/qtdialogs.h"

#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QSortFilterProxyModel>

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

// Folders and the files the user may run. The file model's own permission filter cannot say
// "executable only", so the dialog's list goes through this.
class ProgramsOnly : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

  protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (!files)
            return true;
        const QModelIndex index = files->index(row, 0, parent);
        return files->isDir(index) || files->fileInfo(index).isExecutable();
    }
};

std::optional<QString> run(QWidget* parent, const Dialogs::FileRequest& request, bool save) {
    const QString filter = Dialogs::qtFilter(request.filter);
    QFileDialog dialog(parent, request.title, startPath(request), filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (!save && asksForProgram(request.filter)) {
        // The caption stays "Exécutable (*.exe)" while the list shows every executable file:
        // Qt matches the last parentheses, which the hidden details leave out of the caption.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setNameFilter(filter + QStringLiteral(" (*)"));
        dialog.setProxyModel(new ProgramsOnly(&dialog));
    } else {
        dialog.setDefaultSuffix(request.defaultExtension);
    }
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
    box.exec();
}

bool QtDialogs::ask(const QString& text, const QString& title) {
    return QMessageBox::question(parent_, title, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

bool QtDialogs::askDefaultNo(const QString& text, const QString& title) {
    return QMessageBox::question(parent_, title, text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}
