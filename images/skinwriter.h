#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Writes the default skin folder "skins/DEFAUT" and the tool icons folder "icones" below a
// program folder, from the built-in pictures. The skin's "couleur.txt" marks the skin as
// installed, so it is written last and only when every other file was written: a run that stops
// half-way leaves the skin missing and the next start of the program asks for it again.
class SkinWriter {
  public:
    explicit SkinWriter(QString programFolder);

    // True when every file was written; otherwise error() tells which file failed.
    bool write();
    QString error() const { return error_; }

  private:
    bool writeBytes(const QString& path, const QByteArray& bytes);
    bool writeBmp(const QString& path, const QImage& image);
    bool makeFolder(const QString& path);

    QString folder_;
    QString error_;
};
