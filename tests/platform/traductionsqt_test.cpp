#include "platform/qtdialogs.h"
#include "platform/traductionsqt.h"
#include "support/tempenv.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The caption of the button `role` of the modal dialog that `ouvre` shows, once it is up; the
// dialog is then cancelled.
template <typename Ouvre> QString bouton(QDialogButtonBox::StandardButton role, Ouvre ouvre) {
    QString texte;
    QTimer::singleShot(0, [&] {
        QWidget* dialogue = QApplication::activeModalWidget();
        if (!dialogue)
            return;
        for (auto* boite : dialogue->findChildren<QDialogButtonBox*>()) {
            if (QPushButton* b = boite->button(role))
                texte = b->text().remove(QLatin1Char('&'));
        }
        static_cast<QDialog*>(dialogue)->reject();
    });
    ouvre();
    return texte;
}

QString annulerDuDialogueFichier(const QString& dossier) {
    QtDialogs dialogues;
    return bouton(QDialogButtonBox::Cancel, [&] {
        dialogues.openFile({QStringLiteral("Ouvrir"), QStringLiteral("Fiche client (*.vcf) |*.vcf"),
                            QStringLiteral("vcf"), QString(), dossier});
    });
}

QString ouiDeLaQuestion() {
    QtDialogs dialogues;
    return bouton(QDialogButtonBox::Yes, [&] {
        dialogues.ask(QStringLiteral("Supprimer ?"), QStringLiteral("Construction menus"));
    });
}

} // namespace

// The session may speak any language: the programs' dialogs speak French all the same.
TEST(TraductionsQt, LesBoutonsDeQtSontEnFrancaisQuelleQueSoitLaLangue) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    TempEnv env;
    // Without the catalogues Qt speaks English: the check below would see a difference.
    EXPECT_EQ(annulerDuDialogueFichier(env.path()), QStringLiteral("Cancel"));
    EXPECT_EQ(ouiDeLaQuestion(), QStringLiteral("Yes"));
    {
        const TraductionsQt traductions;
        ASSERT_TRUE(traductions.base()) << "qt6-translations-l10n is not installed";
        EXPECT_EQ(annulerDuDialogueFichier(env.path()), QStringLiteral("Annuler"));
        EXPECT_EQ(ouiDeLaQuestion(), QStringLiteral("Oui"));
        // The web page's menu, from the web engine's catalogue or, where the system has none,
        // from the program's own words.
        for (const char* mot : {"Back", "Forward", "Reload", "Copy"})
            EXPECT_NE(QCoreApplication::translate("RenderViewContextMenuQt", mot),
                      QString::fromLatin1(mot));
        // Other texts are left to the other catalogues.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QStringLiteral("Annuler"));
    }
    // Gone with the object that installed them.
    EXPECT_EQ(ouiDeLaQuestion(), QStringLiteral("Yes"));
}
