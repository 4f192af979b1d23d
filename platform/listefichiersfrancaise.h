#pragma once

#include <QLocale>
#include <QSortFilterProxyModel>

class QFileSystemModel;

// The list of Qt's own file dialog in French, whatever the session's language. Qt's file model
// writes sizes and dates in the session's locale, names a folder's type from a catalogue that
// Debian's French one lacks ("Folder"), and sorts with the collation of the program's default
// locale; none of it follows the locale of the dialog. This proxy stands between the model and
// the dialog's views and writes those columns with the locale it is given, and sorts folders
// first, then by the French collation ("Écritures" before "Zèbre"). The session's locale is left
// as it is for the rest of the program.
class ListeFichiersFrancaise : public QSortFilterProxyModel {
  public:
    // With `programmesSeuls`, the list shows folders and the files the user may run only.
    explicit ListeFichiersFrancaise(const QLocale& locale, bool programmesSeuls,
                                    QObject* parent = nullptr);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override;
    bool lessThan(const QModelIndex& gauche, const QModelIndex& droite) const override;

  private:
    const QFileSystemModel* fichiers() const;

    QLocale locale_;
    bool programmesSeuls_;
};
