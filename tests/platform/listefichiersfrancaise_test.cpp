// Qt's file dialog in an English session: its list writes sizes, dates and the folders' type in
// French and sorts in the French order, while the session's locale stays the program's for the
// rest (the stopwatch's month follows it). Run with an English locale in its environment.
#include "platform/qtdialogs.h"
#include "support/tempenv.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QListView>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

// The dialog's list as shown in its details view: one line a row, its four columns.
QStringList lignes(QFileDialog& dialogue) {
    auto* vue = dialogue.findChild<QTreeView*>(QStringLiteral("treeView"));
    QStringList resultat;
    if (!vue)
        return resultat;
    const QModelIndex racine = vue->rootIndex();
    for (int rangee = 0; rangee < vue->model()->rowCount(racine); ++rangee) {
        QStringList colonnes;
        for (int colonne = 0; colonne < 4; ++colonne)
            colonnes << vue->model()->index(rangee, colonne, racine).data().toString();
        resultat << colonnes.join(QStringLiteral(" | "));
    }
    return resultat;
}

void ecrit(const QString& chemin, const QByteArray& octets) {
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly));
    fichier.write(octets);
}

} // namespace

TEST(ListeFichiersFrancaise, TheDialogsListSpeaksFrenchInAnEnglishSession) {
    ASSERT_EQ(QLocale::system().language(), QLocale::English) << "run with LANG=en_US.UTF-8";
    TempEnv env;
    ASSERT_TRUE(env.makeFolder(QStringLiteral("Zèbres")));
    ASSERT_TRUE(env.makeFolder(QStringLiteral("Écrits")));
    ecrit(env.file(QStringLiteral("Zèbre.txt")), QByteArray(54, 'z'));
    ecrit(env.file(QStringLiteral("Écritures.txt")), QByteArray(3 * 1024, 'e'));
    ecrit(env.file(QStringLiteral("agenda.txt")), "a");
    const QLocale francais(QLocale::French, QLocale::France);
    const auto date = [&](const char* nom) {
        return francais.toString(QFileInfo(env.file(QString::fromUtf8(nom))).lastModified(),
                                 QLocale::ShortFormat);
    };

    QStringList vu;
    QTimer::singleShot(0, [&] {
        auto* dialogue = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogue, nullptr);
        // Every row there, each with its size once the model has read it.
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                vu = lignes(*dialogue);
                return vu.size() == 5 && !vu.last().contains(QStringLiteral("|  |"));
            },
            10000));
        dialogue->reject();
    });
    QtDialogs dialogues;
    dialogues.openFile({QStringLiteral("Ouvrir"), QStringLiteral("Textes|*.txt"),
                        QStringLiteral("txt"), QString(), env.path()});

    const QStringList attendu = {
        QStringLiteral("Écrits |  | Dossier | ") + date("Écrits"),
        QStringLiteral("Zèbres |  | Dossier | ") + date("Zèbres"),
        QStringLiteral("agenda.txt | 1 octets | ") + vu.value(2).section(" | ", 2, 2) + " | " +
            date("agenda.txt"),
        QStringLiteral("Écritures.txt | 3,00 Kio | ") + vu.value(3).section(" | ", 2, 2) + " | " +
            date("Écritures.txt"),
        QStringLiteral("Zèbre.txt | 54 octets | ") + vu.value(4).section(" | ", 2, 2) + " | " +
            date("Zèbre.txt"),
    };
    EXPECT_EQ(vu.join('\n').toStdString(), attendu.join('\n').toStdString());
    // The session's locale is left to the rest of the program.
    EXPECT_EQ(QLocale::system().language(), QLocale::English);
    EXPECT_EQ(QLocale().language(), QLocale::English);
}
